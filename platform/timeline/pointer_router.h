// Follows the one pointer: tells clips of presses, releases and clicks, and carries the dragged clip.
#pragma once

#include <functional>
#include <optional>

#include "platform/timeline/clip.h"

namespace zandrel {

class PointerRouter {
public:
    Point position() const { return position_; }

    // `target` is what the hit test finds at the pointer, if anything.
    void move(Point to);
    void press(Clip* target);
    // Gives the clip that the release makes a click on, which is told once the release has had its effect.
    Handle<Clip> release(Clip* target);
    void click(Clip& target);
    void cancel();

    void startDrag(Clip& clip, std::optional<Rect> within, std::function<void()> onMove);
    void stopDrag(const Clip& clip);

private:
    struct Drag {
        Handle<Clip> clip;
        Point grip;  // from the pointer to the clip's position
        std::optional<Rect> within;
        std::function<void()> onMove;
    };

    void bubble(Pointer kind, Clip& target) const;

    Point position_;
    Handle<Clip> pressed_;
    Drag drag_;
};

}  // namespace zandrel
