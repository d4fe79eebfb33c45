// Anything that stands on the stage: a clip, a picture or a text field.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/timeline/canvas.h"
#include "platform/timeline/description.h"

namespace zandrel {

class Clip;
class Group;
class Stage;

struct Glow {
    std::uint32_t colour = 0xFFFFFF;
    double alpha = 1;
    double blur = 10;
    bool inner = false;  // drawn inside the shape instead of around it

    friend bool operator==(const Glow&, const Glow&) = default;
};

// A holder owns its elements. One that is removed stays alive until the running event has returned,
// so a reference is good for the length of a handler; whatever waits longer holds a Handle.
class Element : public std::enable_shared_from_this<Element> {
public:
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    Clip* parent() const;  // null once removed
    // It, or something that holds it, has been removed. Adding it to a clip brings it back.
    bool discarded() const { return discarded_; }
    bool isWithin(const Element& other) const;  // is it, or is held by it at any depth

    const Pose& pose() const { return pose_; }
    void setPose(const Pose& pose);
    Point position() const { return {pose_.x, pose_.y}; }
    void moveTo(Point position);

    bool visible() const { return visible_; }
    bool showing() const;  // on the stage, and neither it nor any holder is hidden
    void setVisible(bool visible);
    bool inert() const;  // the art keeps it, or something that holds it, away from the pointer
    void setGlow(std::optional<Glow> glow);
    bool glows() const { return glow_.has_value(); }

    Matrix toStage() const;                          // from the element's own coordinates
    Rect localBounds() const;                        // in its own coordinates
    Rect stageBounds() const;                        // the upright box around it, hidden or not
    bool hitTestObject(const Element& other) const;  // whether the two stage boxes overlap
    Point fromStageToHolder(Point onStage) const;    // into the coordinates that its position is in

protected:
    Element(Stage& stage, std::shared_ptr<const Package> package);

    Stage& stage() const { return stage_; }
    const std::shared_ptr<const Package>& package() const { return package_; }
    void changed();

private:
    friend class Group;
    friend class Stage;
    friend class Still;

    virtual Rect boundsUnder(const Matrix& map) const = 0;
    virtual void drawContent(Canvas& canvas, const Brush& brush) const = 0;
    virtual bool covers(Point local) const;
    // `owner` is the clip that a hit on mere scenery counts for, if any.
    virtual Clip* targetAt(Point local, Clip* owner);
    virtual void setDiscarded(bool discarded) { discarded_ = discarded; }
    virtual Group* asGroup() { return nullptr; }  // null for a clip too
    virtual Clip* asClip() { return nullptr; }

    Matrix matrix() const;
    std::optional<Point> touchedAt(Point inHolder) const;
    void draw(Canvas& canvas, Brush brush) const;

    Stage& stage_;
    std::shared_ptr<const Package> package_;
    Group* holder_ = nullptr;
    const Placement* placement_ = nullptr;  // null unless its holder's frames govern it
    std::string name_;
    Pose pose_;
    Point pivot_;
    std::optional<Glow> glow_;
    bool visible_ = true;
    bool inert_ = false;
    bool raised_ = false;  // above everything that its holder's frames bring
    bool gliding_ = false;
    bool discarded_ = false;
};

// Names an element without keeping it; empty once the element has been discarded.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& element) : element_(std::static_pointer_cast<T>(element.shared_from_this())) {}

    T* get() const {
        const auto element = element_.lock();
        return element && !element->discarded() ? element.get() : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    std::weak_ptr<T> element_;
};

class Picture : public Element {
public:
    Picture(Stage& stage, std::shared_ptr<const Package> package, const PictureSymbol& symbol);

private:
    Rect boundsUnder(const Matrix& map) const override { return map(symbol_.bounds); }
    void drawContent(Canvas& canvas, const Brush& brush) const override;

    const PictureSymbol& symbol_;
};

class TextField : public Element {
public:
    TextField(Stage& stage, std::shared_ptr<const Package> package, const TextSymbol& symbol);

    const std::string& text() const { return text_; }
    void setText(std::string text);

private:
    Rect boundsUnder(const Matrix& map) const override { return map(symbol_.box); }
    void drawContent(Canvas& canvas, const Brush& brush) const override;

    const TextSymbol& symbol_;
    std::string text_;
};

// What an element showed at one moment, kept as it was drawn then, in the coordinates of the element's
// holder. Nothing of it moves, runs or is named; like any picture, it is scenery for the clip that holds it.
class Still : public Element {
public:
    Still(Stage& stage, const Element& shown);

private:
    Rect boundsUnder(const Matrix& map) const override;
    void drawContent(Canvas& canvas, const Brush& brush) const override;

    std::vector<Sprite> sprites_;
};

}  // namespace zandrel
