/*
 * Turns pointer positions, presses and releases into events for clips, and moves the dragged clip
 * along. An event goes to the target first and then up through its parents. The pressed and
 * dragged clips are held by handles, which come up empty once a clip is discarded.
 */
#include "platform/timeline/pointer_router.h"

#include <algorithm>
#include <utility>

namespace zandrel {

void PointerRouter::move(Point to) {
    position_ = to;
    Clip* dragged = drag_.clip.get();
    if (dragged == nullptr) return;

    // A clip at x 100 grabbed at 110 has a grip of -10, so a pointer at 150 puts it at 140.
    Point place = dragged->fromStageToHolder(to) + drag_.grip;
    if (const std::optional<Rect>& box = drag_.within) {
        place = {std::max(box->x, std::min(place.x, box->right())),
                 std::max(box->y, std::min(place.y, box->bottom()))};
    }
    if (place == dragged->position()) return;
    dragged->moveTo(place);
    // The callback is copied because it may end the drag, which would destroy the stored one while
    // it runs.
    if (const auto onMove = drag_.onMove) onMove();
}

void PointerRouter::press(Clip* target) {
    pressed_ = {};
    if (target == nullptr) return;
    pressed_ = *target;
    bubble(Pointer::press, *target);
}

// Press and drag are both cleared before handlers hear of the release. It is a click only on the
// pressed clip, and after a drag only if that clip is the dragged one or lies within it.
Handle<Clip> PointerRouter::release(Clip* target) {
    Handle<Clip> pressed = std::exchange(pressed_, {});
    const Handle<Clip> dragged = std::exchange(drag_, {}).clip;
    if (target == nullptr) return {};
    const bool clicks = pressed.get() == target && (!dragged || target->isWithin(*dragged));
    bubble(Pointer::release, *target);
    return clicks ? pressed : Handle<Clip>{};
}

void PointerRouter::click(Clip& target) {
    bubble(Pointer::click, target);
}

void PointerRouter::cancel() {
    drag_ = {};
    if (const Handle<Clip> pressed = std::exchange(pressed_, {})) bubble(Pointer::cancel, *pressed);
}

void PointerRouter::startDrag(Clip& clip, std::optional<Rect> within, std::function<void()> onMove) {
    drag_ = {clip, clip.position() - clip.fromStageToHolder(position_), within, std::move(onMove)};
}

void PointerRouter::stopDrag(const Clip& clip) {
    if (drag_.clip.get() == &clip) drag_ = {};
}

// The way up is fixed first, since a handler may take the target off the stage.
void PointerRouter::bubble(Pointer kind, Clip& target) const {
    // Plain pointers suffice, as removed clips stay alive until the event has returned.
    std::vector<Clip*> way;
    for (Clip* clip = &target; clip != nullptr; clip = clip->parent()) way.push_back(clip);
    for (Clip* clip : way) clip->dispatch(kind, {target, position_});
}

}  // namespace zandrel
