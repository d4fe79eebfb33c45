// A vertical scroll bar, bound to art with the child clips `track` and `thumb`.
#pragma once

#include <functional>

#include "platform/timeline/clip.h"

namespace zandrel {

// The thumb can be dragged along the track, and a press on the track brings it there. The bar may
// outlive its art, and the art the bar.
class ScrollBar {
public:
    // `onScroll` is told every position the player moves to, from 0 (top) to 1 (bottom).
    ScrollBar(Stage& stage, Clip& art, std::function<void(double fraction)> onScroll);
    ~ScrollBar();
    ScrollBar(const ScrollBar&) = delete;
    ScrollBar& operator=(const ScrollBar&) = delete;

    double fraction() const { return fraction_; }
    void setFraction(double fraction);  // moves the thumb and tells nobody

private:
    Rect travel() const;
    void grab(const PointerEvent& event);
    void follow();

    Handle<Clip> art_;
    Handle<Clip> track_;
    Handle<Clip> thumb_;
    std::function<void(double)> onScroll_;
    double fraction_ = 0;
};

}  // namespace zandrel
