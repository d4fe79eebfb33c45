/*
 * Keeps an image of the stage up to date by repainting the box in which it differs from the last
 * call. Painter::paint collects the stage's sprites in a SpriteList, compares them with those of
 * the call before, and has a Planner turn the ones that matter into strokes. Threads then paint
 * the strokes band by band through pixman. Strokes point into the painter's sprite list and its
 * picture cache, so neither may change until painting is done.
 */
#include "platform/drawing/painter.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "platform/drawing/picture_cache.h"
#include "platform/parallel.h"

namespace zandrel {
namespace {

using Surface = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

constexpr std::uint32_t black = 0xFF000000;

// Collects sprites in drawing order, the rearmost first. It drops those that cannot be painted:
// empty ones, those whose map is flattened to nothing and so has no inverse, and those placed at
// infinity or NaN.
class SpriteList : public Canvas {
public:
    void draw(Sprite sprite) override {
        const Matrix& map = sprite.brush.toStage;
        if (sprite.bounds.empty() || !std::isnormal(map.determinant())) return;
        const Rect box = map(sprite.bounds);
        // An infinity or NaN in either edge carries over into the sum, so one test covers both.
        if (std::isfinite(box.right() + box.bottom())) sprites.push_back(std::move(sprite));
    }

    std::vector<Sprite> sprites;
};

// The box on the stage outside which a sprite changes nothing.
Rect reachOf(const Sprite& sprite) {
    // The margin is in the sprite's own units and is added before the map: a blur of 10 widens the
    // bounds by 24 on each side.
    const double blur = sprite.brush.halo ? 2 * sprite.brush.halo->blur + 4 : 0;
    return sprite.brush.toStage(sprite.bounds.grown(blur));
}

// The box on the stage within which two screens differ.
Rect difference(std::span<const Sprite> before, std::span<const Sprite> after) {
    // Dropping the common tail first keeps a sprite that appears or goes from shifting all that
    // follow it. From A B C to A X B C, B and C are dropped here, A is skipped below, and the
    // reach of X remains.
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    Rect box;
    for (std::size_t index = 0; index < std::max(before.size(), after.size()); ++index) {
        if (index < before.size() && index < after.size() && before[index] == after[index]) continue;
        // The old place counts as well as the new one, or a sprite that moved would leave its
        // trace behind.
        if (index < before.size()) box = box.united(reachOf(before[index]));
        if (index < after.size()) box = box.united(reachOf(after[index]));
    }
    return box;
}

// Rounds the edges and not the size, so that boxes which touch still touch afterwards. A box from
// 0.4 to 10.7 becomes 0 to 11, and its neighbour starts at 11 too.
Rect rounded(const Rect& box) {
    const Point corner{std::round(box.x), std::round(box.y)};
    return {corner.x, corner.y, std::round(box.right()) - corner.x, std::round(box.bottom()) - corner.y};
}

// Expects a box in whole pixels, as a fraction would be cut off.
PixelBox pixelsOf(const Rect& box) {
    if (box.empty()) return {};
    return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
            static_cast<int>(box.height)};
}

// True for a map that stretches, mirrors or moves, but does not turn or slant.
bool upright(const Matrix& map) {
    return map.b == 0 && map.c == 0;
}

// An upright picture ends sharply on whole pixels, so that neighbours meet without a seam.
bool sharpEdged(const Sprite& sprite) {
    return upright(sprite.brush.toStage) && !sprite.source && !sprite.brush.halo;
}

// pixman writes only to a destination, though it takes every image's pixels as writable.
Surface surfaceOf(const Image& image) {
    // The surface borrows the pixels, so the image must outlive it and must not be resized
    // meanwhile. The last argument is the length of a row in bytes.
    return {pixman_image_create_bits(PIXMAN_a8r8g8b8, image.width, image.height,
                                     const_cast<std::uint32_t*>(image.pixels.data()), image.width * 4),
            pixman_image_unref};
}

Surface solid(std::uint32_t colour, double alpha) {
    const auto channel = [&](std::uint32_t value) {
        // pixman takes 16 bits a channel, multiplied by alpha: 0xFF times 257 is 0xFFFF, and half
        // of that at alpha 0.5. The top byte of the colour is ignored; the opacity comes from
        // alpha alone.
        return static_cast<std::uint16_t>((value & 0xFFU) * 257 * std::clamp(alpha, 0.0, 1.0));
    };
    const pixman_color_t fill{channel(colour >> 16U), channel(colour >> 8U), channel(colour), channel(0xFF)};
    return {pixman_image_create_solid_fill(&fill), pixman_image_unref};
}

// A sprite that is ready to be painted, by any thread.
struct Stroke {
    // Both are borrowed, the sprite from the list given to the planner and the texture from the
    // picture cache.
    const Sprite* sprite = nullptr;
    const Texture* texture = nullptr;
    // Leads from a pixel of the painted image back to a place in the texture, which is the
    // direction pixman asks for.
    pixman_transform toTexels{};
    Rect box;  // in whole pixels

    void paint(pixman_image_t* target, const Rect& within) const {
        const PixelBox part = pixelsOf(box.intersection(within));
        if (part.empty()) return;
        // Each call wraps the texture anew, so threads share its pixels, which they just read, but
        // no pixman image, whose settings and reference count are not guarded.
        const Surface picture = surfaceOf(texture->image);
        pixman_image_set_transform(picture.get(), &toTexels);
        pixman_image_set_filter(picture.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        // Rounding may push the box slightly past a sharp picture, and there the edge pixels are
        // repeated. Other pictures blend into transparency at their edges instead.
        pixman_image_set_repeat(picture.get(), sharpEdged(*sprite) ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);

        const auto blend = [&](pixman_op_t how, pixman_image_t* source, pixman_image_t* mask) {
            // Source and mask start at the same coordinates as the target, because toTexels
            // expects positions in the whole image, not in the part. This lets any band paint its
            // share of a stroke.
            pixman_image_composite32(how, source, mask, target, part.x, part.y, part.x, part.y, part.x,
                                     part.y, part.width, part.height);
        };
        const Brush& brush = sprite->brush;
        if (const auto colour = brush.halo ? brush.halo->colour : sprite->colour) {
            // The picture serves as a mask here: its alpha shapes a plain colour, and its own
            // colours do not show.
            blend(PIXMAN_OP_OVER, solid(*colour, brush.alpha).get(), picture.get());
        } else if (brush.alpha < 1) {
            blend(PIXMAN_OP_OVER, picture.get(), solid(0, brush.alpha).get());
        } else {
            // Plain copying skips reading the target, but it would also copy transparency. It
            // therefore needs an opaque texture and sharp edges; soft ones would punch holes into
            // what lies below.
            blend(texture->opaque && sharpEdged(*sprite) ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, picture.get(),
                  nullptr);
        }
    }
};

// Works out what must be painted in one box of the image.
class Planner {
public:
    Planner(PictureCache& pictures, const Matrix& stageToImage, const Rect& box)
        : pictures_(pictures), stageToImage_(stageToImage), box_(box) {}

    // The sprites must outlive the strokes, which point at them.
    std::vector<Stroke> strokesFor(std::span<const Sprite> sprites) {
        // What lies under a backdrop is neither decoded nor drawn.
        auto sprite = sprites.end();
        // Walks from the frontmost sprite backwards and stops at the first that hides all below
        // it. If there is none, it ends at the first sprite and everything is considered.
        while (sprite != sprites.begin()) {
            if (boxOf(*--sprite).empty()) continue;
            const bool opaque = pictures_.request(*sprite).opaque;
            if (opaque && spansTheBox(*sprite)) break;
        }
        // Must come after all the requests and before any stroke, as textures are shrunk, cut and
        // blurred from decoded pixels.
        pictures_.decodeRequested();
        std::vector<Stroke> strokes;
        // Goes forwards again from the backdrop, so that later sprites are painted over earlier
        // ones.
        for (; sprite != sprites.end(); ++sprite) {
            if (const auto stroke = strokeFor(*sprite)) strokes.push_back(*stroke);
        }
        return strokes;
    }

private:
    bool spansTheBox(const Sprite& sprite) const {
        // A faded or turned picture, or a halo, lets what is below show through in places, even if
        // its file is opaque.
        const Brush& brush = sprite.brush;
        return brush.alpha >= 1 && !brush.halo && upright(brush.toStage) &&
               rounded(stageToImage_(reachOf(sprite))).contains(box_);
    }

    Rect boxOf(const Sprite& sprite) const {
        const Rect reach = stageToImage_(reachOf(sprite));
        // Soft edges reach a little past the exact bounds. A reach from 10.2 to 20.2 gives pixels
        // 10 to 20 with sharp edges, but 9 to 22 with soft ones.
        return rounded(sharpEdged(sprite) ? reach : reach.grown(1.5)).intersection(box_);
    }

    // Gives nothing for a sprite outside the box, for one whose picture has no pixels, and for a
    // map that does not fit pixman's fixed-point numbers.
    std::optional<Stroke> strokeFor(const Sprite& sprite) {
        const Rect box = boxOf(sprite);
        if (box.empty()) return std::nullopt;
        const Matrix toImage = stageToImage_ * sprite.brush.toStage;
        // The root of the determinant is the mean scale, by which the cache picks a texture size:
        // stretching by 2 one way and 8 the other counts as 4.
        const Texture& texture = pictures_.textureFor(sprite, std::sqrt(std::abs(toImage.determinant())));
        if (texture.image.pixels.empty()) return std::nullopt;

        const Rect texels{0, 0, 1.0 * texture.image.width, 1.0 * texture.image.height};
        // The extent is given in fractions of the full picture and may go beyond it, as a halo's
        // does. With bounds of 100 by 50 at the origin, an extent from -0.1 to 1.1 both ways
        // covers -10 to 110 and -5 to 55.
        const Rect covered = Matrix::stretching({0, 0, 1, 1}, sprite.bounds)(texture.extent);
        const Matrix back = (toImage * Matrix::stretching(texels, covered)).inverse();
        const pixman_f_transform exact{{{back.a, back.c, back.tx}, {back.b, back.d, back.ty}, {0, 0, 1}}};
        pixman_transform toTexels;
        if (pixman_transform_from_pixman_f_transform(&toTexels, &exact) == 0) return std::nullopt;
        return Stroke{&sprite, &texture, toTexels, box};
    }

    PictureCache& pictures_;
    Matrix stageToImage_;
    Rect box_;
};

// A band is small enough to stay in a core's cache while stroke after stroke goes over it, and the cores
// share the bands out.
void paintInBands(Image& image, const Rect& box, std::span<const Stroke> strokes) {
    constexpr double pixelsInABand = 100'000;
    constexpr std::size_t mostThreads = 4;  // starting more costs what they would save
    // Whole rows keep two threads from painting the same pixel. A box of 1920 by 1200 gets bands
    // of 53 rows, 23 in all, the last with 34. The box must not be empty, since its width divides
    // here.
    const double height = std::ceil(pixelsInABand / box.width);
    const auto paintBand = [&](std::size_t index) {
        const Rect band =
            Rect{box.x, box.y + height * static_cast<double>(index), box.width, height}.intersection(box);
        const auto [x, y, columns, rows] = pixelsOf(band);
        // Wipes the last painting, which translucent sprites would otherwise blend with. The row
        // length is counted in pixels here, not in bytes.
        pixman_fill(image.pixels.data(), image.width, 32, x, y, columns, rows, black);
        const Surface target = surfaceOf(image);
        for (const Stroke& stroke : strokes) stroke.paint(target.get(), band);
    };
    inParallel(static_cast<std::size_t>(std::ceil(box.height / height)), paintBand, mostThreads);
}

}  // namespace

Painter::Painter() : pictures_(std::make_unique<PictureCache>()) {}

// Defined here because the header merely declares PictureCache, and deleting one needs the whole
// type.
Painter::~Painter() = default;

PixelBox Painter::paint(Stage& stage, int width, int height) {
    // Leaves image and sprite list untouched, so the next call still compares with what the image
    // shows.
    if (width <= 0 || height <= 0) return {};
    SpriteList screen;
    stage.draw(screen);

    Rect box{0, 0, 1.0 * width, 1.0 * height};
    const Matrix stageToImage = Matrix::scaling(width / stageBounds.width, height / stageBounds.height);
    if (width != image_.width || height != image_.height) {
        // A new image holds nothing worth keeping, so the box stays the whole image.
        image_ = Image(width, height);
    } else {
        const Rect changed = difference(painted_, screen.sprites);
        // Two pixels of margin take in the 1.5 that boxOf allows for soft edges.
        box = changed.empty() ? Rect{} : rounded(stageToImage(changed).grown(2)).intersection(box);
    }
    // Must come before the planning, as the strokes point into painted_.
    painted_ = std::move(screen.sprites);
    if (box.empty()) return {};

    paintInBands(image_, box, Planner(*pictures_, stageToImage, box).strokesFor(painted_));
    // Trimming may drop textures that strokes point at, so it waits until all bands are painted.
    pictures_->trim();
    return pixelsOf(box);
}

}  // namespace zandrel
