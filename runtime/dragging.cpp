/*
 * A press on a slot first ends any earlier drag, then either opens the item for examination or
 * lets the slot's clip follow the pointer. A release over the game clip tries the drop rules,
 * while a release or cancel that reaches the stage root just sends the clip back. globalMc_ is the
 * shared state: 0 means that nothing is dragged.
 */
#include "runtime/dragging.h"

#include <algorithm>
#include <utility>

#include "runtime/elements.h"

namespace zandrel {

Dragging::Dragging(PlayContext& play, Inventory& inventory, Navigation& navigation)
    : play_(play), inventory_(inventory), navigation_(navigation), drops_(play, inventory) {
    for (int number = 1; number <= inventorySlots; ++number) {
        inventory.slot(number).setMouseChildren(false);
        bindButton(&inventory.slot(number), Pointer::press, [this, number] { downFun(number); });
    }
    play.gameMc.on(Pointer::release, "upFun", [this](const PointerEvent&) { upFun(); });
    // A drag that ends anywhere else, such as outside the window or on a dialog, drops nothing.
    for (const Pointer kind : {Pointer::release, Pointer::cancel}) {
        // When upFun() has already run, globalMc_ is 0 and this moves nothing.
        play.stage.root().on(kind, "upFun1", [this](const PointerEvent&) { sendHome(); });
    }
}

void Dragging::stop() {
    sendHome();
    for (int number = 1; number <= inventorySlots; ++number) unbindButton(&inventory_.slot(number));
    play_.gameMc.off(Pointer::release, "upFun");
    leaveStage();
}

// The stage outlives a level that is destroyed without a teardown.
Dragging::~Dragging() {
    leaveStage();
}

void Dragging::leaveStage() {
    for (const Pointer kind : {Pointer::release, Pointer::cancel}) play_.stage.root().off(kind, "upFun1");
}

void Dragging::downFun(int slot) {
    // This also empties the text, so it has to come before the item's name is set.
    sendHome();
    const int item = inventory_.itemIn(slot);
    setText(play_.panel.findText("txtObject"), std::string(itemName(item)));

    const auto& examined = play_.rules.examineItems;
    if (const auto row = std::ranges::find(examined, item, &ExamineItem::item); row != examined.end()) {
        navigation_.examine(*row);
        return;
    }
    Clip& clip = inventory_.slot(slot);
    globalMc_ = slot;
    // Taken before the drag starts, since the clip's position then changes with the pointer.
    home_ = clip.position();
    clip.parent()->raiseChild(clip);
    clip.startDrag();
}

void Dragging::upFun() {
    if (globalMc_ == 0) return;
    // Item and box are read first, because sendHome() forgets the slot and moves its clip back.
    const int item = inventory_.itemIn(globalMc_);
    const Rect at = inventory_.slot(globalMc_).stageBounds();
    sendHome();
    drops_.drop(item, at);
}

void Dragging::sendHome() {
    setText(play_.panel.findText("txtObject"), "");
    if (globalMc_ == 0) return;
    Clip& clip = inventory_.slot(std::exchange(globalMc_, 0));
    clip.stopDrag();
    clip.moveTo(home_);
}

}  // namespace zandrel
