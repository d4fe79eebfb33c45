// Anything that stands on the stage: a clip, a picture or a text field.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/timeline/description.h"

namespace zandrel {

class Clip;

struct Glow {
    std::uint32_t colour = 0xFFFFFF;
    double alpha = 1;
    double blur = 10;
};

// A holder owns its elements. One that is removed stays alive until the running event has returned,
// so a reference is good for the length of a handler; whatever waits longer holds a Handle.
class Element : public std::enable_shared_from_this<Element> {
public:
    virtual ~Element();

    const std::string& name() const;
    void setName(std::string name);
    Clip* parent() const;  // null once removed

    const Pose& pose() const;
    void setPose(const Pose& pose);
    Point position() const;
    void moveTo(Point position);

    bool visible() const;
    void setVisible(bool visible);
    void setGlow(std::optional<Glow> glow);
    bool glows() const;

    Matrix toStage() const;                          // from the element's own coordinates
    Rect localBounds() const;                        // in its own coordinates
    Rect stageBounds() const;                        // the upright box around it, hidden or not
    bool hitTestObject(const Element& other) const;  // whether the two stage boxes overlap
};

// Names an element without keeping it; empty once the element has been discarded.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& element) : element_(std::static_pointer_cast<T>(element.shared_from_this())) {}

    T* get() const { return element_.lock().get(); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

private:
    std::weak_ptr<T> element_;
};

class TextField : public Element {
public:
    const std::string& text() const;
    void setText(std::string text);
};

}  // namespace zandrel
