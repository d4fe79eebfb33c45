/*
 * Moves an element's pose from where it stood at the start to the tween's goals. The scheduler
 * calls start once, then update as time passes, and uses yieldTo to settle which of two tweens
 * drives a property. The table of properties pairs each goal with its pose value, so update and
 * yieldTo treat all six alike.
 */
#include "platform/tweens/motion.h"

#include <array>
#include <cmath>

namespace zandrel {
namespace {

struct Property {
    std::optional<double> Tween::*goal;
    double Pose::*value;
};

constexpr std::array<Property, 6> properties{{{&Tween::x, &Pose::x},
                                              {&Tween::y, &Pose::y},
                                              {&Tween::scaleX, &Pose::scaleX},
                                              {&Tween::scaleY, &Pose::scaleY},
                                              {&Tween::rotation, &Pose::rotation},
                                              {&Tween::alpha, &Pose::alpha}}};

}  // namespace

std::chrono::milliseconds Motion::start(std::chrono::milliseconds now) {
    if (element_) from_ = element_->pose();
    start_ = now;
    // At least one millisecond, because update divides by the duration.
    tween_.duration = std::max(tween_.duration, std::chrono::milliseconds(1));
    return now + tween_.duration;
}

void Motion::update(std::chrono::milliseconds now) const {
    if (!element_ || !start_) return;
    const double part =
        eased(tween_.ease, std::chrono::duration<double, std::milli>(now - *start_) / tween_.duration);
    // Begins with the present pose, not the one at the start, so that properties without a goal
    // keep what other tweens or code have set.
    Pose pose = element_->pose();
    for (const auto [goal, value] : properties) {
        if (const std::optional<double>& end = tween_.*goal)
            pose.*value = std::lerp(from_.*value, *end, part);
    }
    element_->setPose(pose);
}

// If this moves x and y, a newer x tween takes x and the answer is false; a later y tween takes
// the rest and the answer is true. A motion that had no goals to begin with never yields, so it
// still completes.
bool Motion::yieldTo(const Motion& newer) {
    if (!started() || element() != newer.element()) return false;
    bool yielded = false;
    bool keeps = false;
    for (const Property& property : properties) {
        std::optional<double>& mine = tween_.*property.goal;
        if (mine && newer.tween_.*property.goal) {
            mine.reset();
            yielded = true;
        }
        keeps = keeps || mine.has_value();
    }
    return yielded && !keeps;
}

}  // namespace zandrel
