#include "platform/drawing/painter.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/drawing/picture_cache.h"

namespace zandrel {
namespace {

using Surface = std::unique_ptr<pixman_image_t, decltype(&pixman_image_unref)>;

constexpr std::uint32_t black = 0xFF000000;

class SpriteList : public Canvas {
public:
    void draw(Sprite sprite) override {
        const Matrix& map = sprite.brush.toStage;
        if (sprite.bounds.empty() || !std::isnormal(map.determinant())) return;
        const Rect box = map(sprite.bounds);
        if (std::isfinite(box.right() + box.bottom())) sprites.push_back(std::move(sprite));
    }

    std::vector<Sprite> sprites;
};

// The box on the stage outside which a sprite changes nothing.
Rect reachOf(const Sprite& sprite) {
    const double blur = sprite.brush.halo ? 2 * sprite.brush.halo->blur + 4 : 0;
    return sprite.brush.toStage(sprite.bounds.grown(blur));
}

// The box on the stage within which two screens differ.
Rect difference(std::span<const Sprite> before, std::span<const Sprite> after) {
    while (!before.empty() && !after.empty() && before.back() == after.back()) {
        before = before.first(before.size() - 1);
        after = after.first(after.size() - 1);
    }
    Rect box;
    for (std::size_t index = 0; index < std::max(before.size(), after.size()); ++index) {
        if (index < before.size() && index < after.size() && before[index] == after[index]) continue;
        if (index < before.size()) box = box.united(reachOf(before[index]));
        if (index < after.size()) box = box.united(reachOf(after[index]));
    }
    return box;
}

Rect rounded(const Rect& box) {
    const Point corner{std::round(box.x), std::round(box.y)};
    return {corner.x, corner.y, std::round(box.right()) - corner.x, std::round(box.bottom()) - corner.y};
}

PixelBox pixelsOf(const Rect& box) {
    if (box.empty()) return {};
    return {static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.width),
            static_cast<int>(box.height)};
}

bool upright(const Matrix& map) {
    return map.b == 0 && map.c == 0;
}

// pixman writes only to a destination, though it takes every image's pixels as writable.
Surface surfaceOf(const Image& image) {
    return {pixman_image_create_bits(PIXMAN_a8r8g8b8, image.width, image.height,
                                     const_cast<std::uint32_t*>(image.pixels.data()), image.width * 4),
            pixman_image_unref};
}

Surface solid(std::uint32_t colour, double alpha) {
    const auto channel = [&](std::uint32_t value) {
        return static_cast<std::uint16_t>((value & 0xFFU) * 257 * std::clamp(alpha, 0.0, 1.0));
    };
    const pixman_color_t fill{channel(colour >> 16U), channel(colour >> 8U), channel(colour), channel(0xFF)};
    return {pixman_image_create_solid_fill(&fill), pixman_image_unref};
}

// One painting of one box of the image.
class Painting {
public:
    Painting(Image& image, PictureCache& pictures, const Matrix& stageToImage, const Rect& box)
        : image_(image),
          target_(surfaceOf(image)),
          pictures_(pictures),
          stageToImage_(stageToImage),
          box_(box) {}

    void paint(std::span<const Sprite> sprites) {
        // What lies under a backdrop is neither decoded nor drawn.
        std::vector<const Sprite*> needed;
        for (auto sprite = sprites.rbegin(); sprite != sprites.rend(); ++sprite) {
            if (stageToImage_(reachOf(*sprite)).overlaps(box_)) needed.push_back(&*sprite);
            if (spansTheBox(*sprite)) break;
        }
        pictures_.prepare(needed);
        auto first = sprites.end();
        while (first != sprites.begin() && !hidesAllBeneath(*--first)) {
        }
        const PixelBox box = pixelsOf(box_);
        for (int y = box.y; y < box.y + box.height; ++y) std::fill_n(&image_.at(box.x, y), box.width, black);
        std::for_each(first, sprites.end(), [this](const Sprite& sprite) { paint(sprite); });
    }

private:
    const Texture& textureFor(const Sprite& sprite) {
        const double area = std::abs((stageToImage_ * sprite.brush.toStage).determinant());
        return pictures_.textureFor(sprite, std::sqrt(area));
    }

    bool hidesAllBeneath(const Sprite& sprite) { return spansTheBox(sprite) && textureFor(sprite).opaque; }

    bool spansTheBox(const Sprite& sprite) const {
        const Brush& brush = sprite.brush;
        return brush.alpha >= 1 && !brush.halo && upright(brush.toStage) &&
               rounded(stageToImage_(reachOf(sprite))).contains(box_);
    }

    void paint(const Sprite& sprite) {
        const Rect reach = stageToImage_(reachOf(sprite));
        // An upright picture ends sharply on whole pixels, so that neighbours meet without a seam.
        const bool sharpEdged = upright(sprite.brush.toStage) && !sprite.source && !sprite.brush.halo;
        const PixelBox box = pixelsOf(rounded(sharpEdged ? reach : reach.grown(1.5)).intersection(box_));
        if (box.empty()) return;
        const Texture& texture = textureFor(sprite);
        if (texture.image.pixels.empty()) return;

        const Rect texels{0, 0, 1.0 * texture.image.width, 1.0 * texture.image.height};
        const Rect covered = Matrix::stretching({0, 0, 1, 1}, sprite.bounds)(texture.extent);
        const Matrix back =
            (stageToImage_ * sprite.brush.toStage * Matrix::stretching(texels, covered)).inverse();
        const pixman_f_transform exact{{{back.a, back.c, back.tx}, {back.b, back.d, back.ty}, {0, 0, 1}}};
        pixman_transform transform;
        if (pixman_transform_from_pixman_f_transform(&transform, &exact) == 0) return;

        const Surface picture = surfaceOf(texture.image);
        pixman_image_set_transform(picture.get(), &transform);
        pixman_image_set_filter(picture.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
        pixman_image_set_repeat(picture.get(), sharpEdged ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);

        const double alpha = sprite.brush.alpha;
        if (const auto colour = sprite.brush.halo ? sprite.brush.halo->colour : sprite.colour) {
            blend(PIXMAN_OP_OVER, solid(*colour, alpha).get(), picture.get(), box);
        } else if (alpha < 1) {
            blend(PIXMAN_OP_OVER, picture.get(), solid(0, alpha).get(), box);
        } else {
            blend(texture.opaque && sharpEdged ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, picture.get(), nullptr, box);
        }
    }

    void blend(pixman_op_t how, pixman_image_t* source, pixman_image_t* mask, const PixelBox& box) {
        pixman_image_composite32(how, source, mask, target_.get(), box.x, box.y, box.x, box.y, box.x, box.y,
                                 box.width, box.height);
    }

    Image& image_;
    Surface target_;
    PictureCache& pictures_;
    Matrix stageToImage_;
    Rect box_;
};

}  // namespace

Painter::Painter() : pictures_(std::make_unique<PictureCache>()) {}

Painter::~Painter() = default;

PixelBox Painter::paint(Stage& stage, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    SpriteList screen;
    stage.draw(screen);

    Rect box{0, 0, 1.0 * width, 1.0 * height};
    const Matrix stageToImage = Matrix::scaling(width / stageBounds.width, height / stageBounds.height);
    if (width != image_.width || height != image_.height) {
        image_ = Image(width, height);
    } else {
        const Rect changed = difference(painted_, screen.sprites);
        box = changed.empty() ? Rect{} : rounded(stageToImage(changed).grown(2)).intersection(box);
    }
    painted_ = std::move(screen.sprites);
    if (box.empty()) return {};

    Painting(image_, *pictures_, stageToImage, box).paint(painted_);
    pictures_->trim();
    return pixelsOf(box);
}

}  // namespace zandrel
