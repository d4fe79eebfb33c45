/*
 * Turns a premultiplied bitmap into WebP bytes with libwebp. The pixels are changed in place
 * first: an opaque picture gets full alpha, another gets straight colours, which are then spread
 * into neighbouring clear pixels, so the spreading must come second. The encoder reads those same
 * pixels and passes its output in pieces to a callback, which gathers them in the returned bytes.
 */
#include "tools/bake/core/webp.h"

#include <webp/encode.h>

#include <stdexcept>

#include "tools/bake/core/owned.h"

namespace zandrel::bake {
namespace {

constexpr std::uint32_t alphaMask = 0xFF000000;

// A channel of 64 under alpha 128 becomes (64 * 255 + 64) / 128 = 128; adding half of alpha rounds
// to the nearest. Without the cap, a channel greater than its alpha would spill into the next one.
std::uint32_t unpremultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    std::uint32_t straight = pixel & alphaMask;
    for (const int shift : {0, 8, 16})
        straight |= std::min(255U, (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha) << shift;
    return straight;
}

// Gives clear pixels the colour of a painted neighbour, so that a scaled picture gets no dark fringe.
void bleedEdges(Bitmap& bitmap) {
    const auto count = std::ssize(bitmap.pixels);
    for (std::ptrdiff_t index = 0; index < count; ++index) {
        if ((bitmap.pixels[index] & alphaMask) != 0) continue;
        for (const std::ptrdiff_t other :
             {index - 1, index + 1, index - bitmap.width, index + bitmap.width}) {
            // A filled pixel keeps alpha 0, so it never becomes a source itself and the colour
            // spreads by one step.
            if (other >= 0 && other < count && (bitmap.pixels[other] & alphaMask) != 0)
                bitmap.pixels[index] = bitmap.pixels[other] & ~alphaMask;
        }
    }
}

int appendTo(const std::uint8_t* data, std::size_t size, const WebPPicture* picture) {
    auto& file = *static_cast<Bytes*>(picture->custom_ptr);
    file.insert(file.end(), data, data + size);
    return 1;
}

}  // namespace

Bytes encodeWebp(Bitmap bitmap, const PictureOptions& options) {
    for (std::uint32_t& pixel : bitmap.pixels)
        pixel = options.opaque ? pixel | alphaMask : unpremultiplied(pixel);
    if (!options.opaque) bleedEdges(bitmap);

    // The two highest methods take several times as long for a few per cent of size. Sharp colour edges
    // are slow too, and matter most on small things.
    constexpr std::size_t smallPicture = 250'000;
    const bool lossless = options.quality >= losslessQuality;
    WebPConfig config;
    WebPPicture picture;
    if (WebPConfigInit(&config) == 0 || WebPPictureInit(&picture) == 0)
        throw std::runtime_error("libwebp is not the version this program was built with");
    config.method = 4;
    config.sns_strength = 80;
    config.lossless = static_cast<int>(lossless);
    // Without `exact`, lossless coding may drop the colours under clear pixels, and the work of
    // bleedEdges with them.
    config.exact = config.lossless;
    // In lossless mode this number sets the effort, not the fidelity.
    config.quality = lossless ? 30 : static_cast<float>(options.quality);
    config.alpha_quality = options.hardEdged ? 30 : 73;  // 8 and 40 levels
    config.use_sharp_yuv = static_cast<int>(bitmap.pixels.size() < smallPicture);

    Bytes file;
    // Frees what the encoder allocates; the pixels stay the bitmap's.
    const Owned<WebPPicture, WebPPictureFree> workingPlanes(&picture);
    picture.use_argb = 1;
    picture.width = picture.argb_stride = bitmap.width;
    picture.height = bitmap.height;
    picture.argb = bitmap.pixels.data();
    picture.writer = appendTo;
    picture.custom_ptr = &file;
    if (WebPEncode(&config, &picture) == 0)
        throw std::runtime_error("cannot encode a picture of " + std::to_string(bitmap.width) + " by " +
                                 std::to_string(bitmap.height));
    return file;
}

}  // namespace zandrel::bake
