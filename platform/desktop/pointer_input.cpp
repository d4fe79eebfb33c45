/*
 * Lets one source at a time hold the stage's pointer, from its press to its release or cancel().
 */
#include "platform/desktop/pointer_input.h"

namespace zandrel {

void PointerInput::press(Source source, Point at) {
    if (holder_ && holder_ != source) return;
    cancel();  // its last release may have got lost
    holder_ = source;
    stage_.press(at);
}

void PointerInput::move(Source source, Point to) {
    // With no holder the mouse still moves the pointer, which allows hovering.
    if (holder_.value_or(mouse) == source) stage_.move(to);
}

void PointerInput::release(Source source, Point at) {
    if (holder_ != source) return;
    if (!stageBounds.contains(at)) return cancel();
    holder_.reset();
    stage_.release(at);
}

void PointerInput::cancel() {
    if (!holder_) return;
    holder_.reset();
    stage_.cancelPointer();
}

}  // namespace zandrel
