/*
 * Passes each request to the stage's scheduler with this object's address as the owner, so
 * cancelling here reaches only work that was added through this same object.
 */
#include "platform/timers/timers.h"

#include "platform/timeline/stage.h"

namespace zandrel {

Timers::Timers(Stage& stage) : scheduler_(stage.scheduler_) {}

// The scheduler is held by reference, so the stage must outlive this object.
Timers::~Timers() {
    cancelAll();
}

Timers::Id Timers::after(std::chrono::milliseconds delay, Action action) {
    return scheduler_.after(this, delay, std::move(action));
}

Timers::Id Timers::every(std::chrono::milliseconds period, Action action) {
    return scheduler_.every(this, period, std::move(action));
}

Timers::Id Timers::eachFrame(Action action) {
    return scheduler_.eachFrame(this, std::move(action));
}

Timers::Id Timers::tween(Element& element, Tween tween) {
    return scheduler_.tween(this, element, std::move(tween));
}

void Timers::cancel(Id id) {
    scheduler_.cancel(this, id);
}

void Timers::cancelAll() {
    scheduler_.cancelAll(this);
}

}  // namespace zandrel
