// A tween under way on one element.
#pragma once

#include <chrono>

#include "platform/timeline/element.h"
#include "platform/timers/timers.h"

namespace zandrel {

class Motion {
public:
    Motion(Element& element, Tween tween) : element_(element), tween_(std::move(tween)) {}

    Element* element() const { return element_.get(); }  // null once it has been discarded
    bool started() const { return start_.has_value(); }

    // Sets out from where the element stands, and gives the time of arrival.
    std::chrono::milliseconds start(std::chrono::milliseconds now);
    void update(std::chrono::milliseconds now) const;

    // Gives up what a newer motion also moves; true if that leaves it nothing.
    bool yieldTo(const Motion& newer);

private:
    Handle<Element> element_;
    Tween tween_;
    Pose from_;
    std::optional<std::chrono::milliseconds> start_;
};

}  // namespace zandrel
