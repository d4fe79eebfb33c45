/*
 * Decodes WebP pictures and derives others from them: cut-outs, halved copies and halos; it also
 * writes PNG files. Decoding takes two steps, imageForWebp for the size and the memory, then
 * decodeWebpInto for the pixels, and decodeWebp runs both. Both halos go through shapeOf and
 * blurred, where a pixel is a plain number from 0 to 255, and the last step moves that number up
 * into the alpha byte. The functions share no state.
 */
#include "platform/drawing/image.h"

#include <png.h>
#include <webp/decode.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace zandrel {
namespace {

// Picks blue and red out of a pixel, or green and alpha once it is shifted down by 8. The empty
// byte above each channel leaves room for sums.
constexpr std::uint32_t everyOtherByte = 0x00FF00FF;

// Blurs each row of an image of plain alpha values, and turns rows into columns for the next pass.
Image blurredAndTurned(const Image& image, int radius) {
    // Width and height are swapped because each row is written out as a column.
    Image result(image.height, image.width);
    const auto span = static_cast<std::uint32_t>(2 * radius + 1);
    for (int y = 0; y < image.height; ++y) {
        const auto value = [&](int x) { return x >= 0 && x < image.width ? image.at(x, y) : 0; };
        std::uint32_t sum = 0;
        for (int x = -radius; x < image.width; ++x) {
            // The sum slides along the row: one value enters and one leaves, so the cost does not
            // grow with the radius. Starting at -radius fills the window before the first result.
            // With radius 1, the row 0 0 255 255 becomes 0 85 170 170, as what lies beyond the
            // ends counts as 0. The unsigned difference may wrap, but the sum comes out right.
            sum += value(x + radius) - value(x - radius - 1);
            if (x >= 0) result.at(y, x) = sum / span;
        }
    }
    return result;
}

// Plain alpha values, with room on every side for the blur.
Image shapeOf(const Image& image, int radius) {
    // Two passes in each direction spread the shape by twice the radius, which is just the room
    // added on each side.
    Image shape =
        cropped(image, {-2 * radius, -2 * radius, image.width + 4 * radius, image.height + 4 * radius});
    for (std::uint32_t& pixel : shape.pixels) pixel >>= 24U;
    return shape;
}

Image blurred(Image shape, int radius) {
    // The number of passes must be even, or the picture would come out turned. Four passes blur
    // rows and columns twice each.
    for (int pass = 0; pass < 4; ++pass) shape = blurredAndTurned(shape, radius);
    return shape;
}

}  // namespace

Image decodeWebp(std::span<const std::uint8_t> file) {
    Image image = imageForWebp(file);
    if (!decodeWebpInto(image, file)) return {};
    return image;
}

Image imageForWebp(std::span<const std::uint8_t> file) {
    constexpr int mostPixels = 4096 * 4096;
    Image image;
    // The product is taken in 64 bits, since two large sides could overflow an int. Exactly 4096 *
    // 4096 pixels still pass.
    if (WebPGetInfo(file.data(), file.size(), &image.width, &image.height) == 0 ||
        std::int64_t{image.width} * image.height > mostPixels) {
        return {};
    }
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    return image;
}

bool decodeWebpInto(Image& image, std::span<const std::uint8_t> file) {
    WebPDecoderConfig config;
    // An image that imageForWebp gave up on has no pixels and ends here.
    if (image.pixels.empty() || WebPInitDecoderConfig(&config) == 0) return false;
    // Both modes multiply the colour by alpha; the byte order is chosen so that a pixel reads as
    // 0xAARRGGBB in a native integer.
    config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
    // The decoder writes straight into the image's own pixels, so it has no buffer to be freed.
    // After a failure they may be unset or half written.
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(image.pixels.data()), image.width * 4,
                            image.pixels.size() * 4};
    return WebPDecode(file.data(), file.size(), &config) == VP8_STATUS_OK;
}

bool isOpaqueWebp(std::span<const std::uint8_t> file) {
    WebPBitstreamFeatures features;
    // A file whose features cannot be read counts as not opaque.
    return WebPGetFeatures(file.data(), file.size(), &features) == VP8_STATUS_OK && features.has_alpha == 0;
}

Image cropped(const Image& image, const PixelBox& box) {
    Image result(box.width, box.height);
    // The loops run over the overlap of box and image, so the box may start at negative
    // coordinates, as it does in shapeOf. The rest keeps the 0 it was made with.
    for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, image.height); ++y) {
        for (int x = std::max(box.x, 0); x < std::min(box.x + box.width, image.width); ++x) {
            result.at(x - box.x, y - box.y) = image.at(x, y);
        }
    }
    return result;
}

Image haloOf(const Image& image, int radius) {
    Image halo = blurred(shapeOf(image, radius), radius);
    // Blurring leaves half at the shape's edge, where a glow should be at its strongest.
    for (std::uint32_t& pixel : halo.pixels) pixel = std::min(2 * pixel, 255U) << 24U;
    return halo;
}

Image innerHaloOf(const Image& image, int radius) {
    Image shape = shapeOf(image, radius);
    // A picture's own soft shadow is no part of its shape.
    for (std::uint32_t& pixel : shape.pixels) pixel = pixel < 128 ? 0 : 2 * pixel - 255;
    // The shape is copied, as the next step still needs it unblurred.
    Image halo = blurred(shape, radius);
    std::ranges::transform(halo.pixels, shape.pixels, halo.pixels.begin(),
                           [](std::uint32_t covered, std::uint32_t alpha) {
                               // Deep inside, the blur leaves 255 and the rim is 0; at 204 it is
                               // 153, and at 170 or less it is full. Multiplying by the shape's
                               // alpha keeps the rim from spilling outside.
                               return (std::min(3 * (255 - covered), 255U) * alpha / 255) << 24U;
                           });
    return halo;
}

Image halved(const Image& image) {
    Image result((image.width + 1) / 2, (image.height + 1) / 2);
    for (int y = 0; y < result.height; ++y) {
        // With an odd size the last row or column is its own neighbour: of 5 columns, the third
        // result reads column 4 twice.
        const int below = std::min(2 * y + 1, image.height - 1);
        for (int x = 0; x < result.width; ++x) {
            const int right = std::min(2 * x + 1, image.width - 1);
            // Two channels are summed at a time; each starts at 2 so that the mean is rounded.
            std::uint32_t redBlue = 0x00020002;
            std::uint32_t alphaGreen = 0x00020002;
            for (const std::uint32_t pixel : {image.at(2 * x, 2 * y), image.at(right, 2 * y),
                                              image.at(2 * x, below), image.at(right, below)}) {
                redBlue += pixel & everyOtherByte;
                alphaGreen += (pixel >> 8U) & everyOtherByte;
            }
            result.at(x, y) =
                ((redBlue >> 2U) & everyOtherByte) | (((alphaGreen >> 2U) & everyOtherByte) << 8U);
        }
    }
    return result;
}

void writePng(const Image& image, const std::filesystem::path& file) {
    std::vector<std::uint8_t> colours;
    colours.reserve(image.pixels.size() * 3);
    for (const std::uint32_t pixel : image.pixels) {
        // Red, green, blue is the byte order of PNG_FORMAT_RGB. The colours are already multiplied
        // by alpha, so a translucent pixel looks as it would over black.
        for (const unsigned shift : {16U, 8U, 0U})
            colours.push_back(static_cast<std::uint8_t>(pixel >> shift));
    }
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGB};
    if (png_image_write_to_file(&png, file.c_str(), 0, colours.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + png.message);
    }
}

}  // namespace zandrel
