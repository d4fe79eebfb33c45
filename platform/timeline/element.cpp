/*
 * Places, draws and hit-tests what stands on the stage. Each element knows its holder, and
 * positions, visibility and stage bounds are worked out by climbing that chain, with no cached
 * result to refresh. Drawing and pointer tests go the other way, from the holder down through
 * matrix(). Setters return early when nothing differs and otherwise call changed(), which marks
 * the stage for redrawing.
 */
#include "platform/timeline/element.h"

#include "platform/timeline/canvas.h"
#include "platform/timeline/stage.h"

namespace zandrel {

Element::Element(Stage& stage, std::shared_ptr<const Package> package)
    : stage_(stage), package_(std::move(package)) {}

// Groups are stepped over, so the answer is the nearest clip even when the direct holder is a
// group.
Clip* Element::parent() const {
    for (Element* above = holder_; above != nullptr; above = above->holder_) {
        if (Clip* clip = above->asClip()) return clip;
    }
    return nullptr;
}

bool Element::isWithin(const Element& other) const {
    return this == &other || (holder_ != nullptr && holder_->isWithin(other));
}

void Element::setPose(const Pose& pose) {
    if (pose == pose_) return;
    pose_ = pose;
    changed();
}

void Element::moveTo(Point position) {
    Pose moved = pose_;
    moved.x = position.x;
    moved.y = position.y;
    setPose(moved);
}

// The climb must end at the stage's root, so a tree that hangs from nothing never shows.
bool Element::showing() const {
    return visible_ && (holder_ != nullptr ? holder_->showing() : this == &stage_.root());
}

void Element::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    changed();
}

bool Element::inert() const {
    return inert_ || (holder_ != nullptr && holder_->inert());
}

void Element::setGlow(std::optional<Glow> glow) {
    if (glow == glow_) return;
    glow_ = glow;
    changed();
}

// The holder is asked and not the element itself: after setVisible(false) the element no longer
// shows, yet the picture has changed.
void Element::changed() {
    if (holder_ == nullptr || holder_->showing()) stage_.changed_ = true;
}

Matrix Element::matrix() const {
    const bool onlyMoved = pose_.rotation == 0 && pose_.scaleX == 1 && pose_.scaleY == 1;
    return onlyMoved ? Matrix::translation(position()) : pose_.matrix(pivot_);
}

Matrix Element::toStage() const {
    return holder_ != nullptr ? holder_->toStage() * matrix() : matrix();
}

Rect Element::localBounds() const {
    return boundsUnder({});
}

Rect Element::stageBounds() const {
    return boundsUnder(toStage());
}

bool Element::hitTestObject(const Element& other) const {
    return stageBounds().overlaps(other.stageBounds());
}

// A holder squashed flat has no inverse; the element's present position is given instead, so a
// drag leaves it where it is.
Point Element::fromStageToHolder(Point onStage) const {
    const Matrix map = holder_ != nullptr ? holder_->toStage() : Matrix{};
    return map.determinant() != 0 ? map.inverse()(onStage) : position();
}

// The point in the element's own coordinates; nothing if the element is out of the pointer's reach.
std::optional<Point> Element::touchedAt(Point inHolder) const {
    if (!visible_ || inert_) return std::nullopt;
    const Matrix map = matrix();
    if (map.determinant() == 0) return std::nullopt;
    return map.inverse()(inHolder);
}

bool Element::covers(Point local) const {
    return localBounds().contains(local);
}

Clip* Element::targetAt(Point local, Clip* owner) {
    return owner != nullptr && covers(local) ? owner : nullptr;
}

void Element::draw(Canvas& canvas, Brush brush) const {
    if (!visible_ || pose_.alpha <= 0) return;
    brush.toStage = brush.toStage * matrix();
    brush.alpha *= std::min(pose_.alpha, 1.0);
    if (!glow_ || brush.halo) {
        drawContent(canvas, brush);
        return;
    }
    // The content is drawn twice. An outer halo goes beneath the art and an inner one on top of
    // it.
    const Brush halo{brush.toStage, brush.alpha * glow_->alpha, {{glow_->colour, glow_->blur, glow_->inner}}};
    drawContent(canvas, glow_->inner ? brush : halo);
    drawContent(canvas, glow_->inner ? halo : brush);
}

Picture::Picture(Stage& stage, std::shared_ptr<const Package> package, const PictureSymbol& symbol)
    : Element(stage, std::move(package)), symbol_(symbol) {}

void Picture::drawContent(Canvas& canvas, const Brush& brush) const {
    canvas.draw({.package = package(), .file = symbol_.file, .bounds = symbol_.bounds, .brush = brush});
}

namespace {

class Recorder : public Canvas {
public:
    void draw(Sprite sprite) override { sprites.push_back(std::move(sprite)); }

    std::vector<Sprite> sprites;
};

}  // namespace

// Drawing with a plain brush applies the element's own pose, opacity and glow but nothing of its
// holders'. A hidden element leaves no sprites.
Still::Still(Stage& stage, const Element& shown) : Element(stage, nullptr) {
    Recorder recorder;
    shown.draw(recorder, {});
    sprites_ = std::move(recorder.sprites);
}

Rect Still::boundsUnder(const Matrix& map) const {
    Rect bounds = map(Rect{});
    for (const Sprite& sprite : sprites_) bounds = bounds.united((map * sprite.brush.toStage)(sprite.bounds));
    return bounds;
}

void Still::drawContent(Canvas& canvas, const Brush& brush) const {
    for (Sprite sprite : sprites_) {
        sprite.brush.toStage = brush.toStage * sprite.brush.toStage;
        sprite.brush.alpha *= brush.alpha;
        // A halo recorded with the sprite wins over the one now handed down.
        if (!sprite.brush.halo) sprite.brush.halo = brush.halo;
        canvas.draw(std::move(sprite));
    }
}

}  // namespace zandrel
