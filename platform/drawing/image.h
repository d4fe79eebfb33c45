// A picture in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace zandrel {

// Leaves the values that a vector grows by unset. Clearing a backdrop takes a fifth as long as decoding it.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    using std::allocator<T>::allocator;
    void construct(T* /*place*/) {}
};

struct Image {
    int width = 0;
    int height = 0;
    // 0xAARRGGBB with the colour multiplied by alpha, row after row
    std::vector<std::uint32_t, UnsetAllocator<std::uint32_t>> pixels;

    Image() = default;
    Image(int width, int height, std::uint32_t colour = 0)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, colour) {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const std::uint32_t& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    friend bool operator==(const Image&, const Image&) = default;
};

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
};

// An image without pixels for what is no WebP picture, or an unreasonably large one.
Image decodeWebp(std::span<const std::uint8_t> file);
// The same in two steps, for two threads. The image's pixels are unset until the second has succeeded.
Image imageForWebp(std::span<const std::uint8_t> file);
bool decodeWebpInto(Image& image, std::span<const std::uint8_t> file);
bool isOpaqueWebp(std::span<const std::uint8_t> file);

// The part of the box that lies outside the image is clear.
Image cropped(const Image& image, const PixelBox& box);

// The image's shape, spread and softened. It is larger by twice the radius on every side.
Image haloOf(const Image& image, int radius);

// The rim of the image's shape, fading inwards. It has the size of a halo.
Image innerHaloOf(const Image& image, int radius);

// Half as wide and high, rounded up; each pixel is the mean of four.
Image halved(const Image& image);

// Ignores alpha. Throws std::runtime_error if the file cannot be written.
void writePng(const Image& image, const std::filesystem::path& file);

}  // namespace zandrel
