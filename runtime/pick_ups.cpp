#include "runtime/pick_ups.h"

#include <algorithm>

#include "runtime/elements.h"

namespace zandrel {
namespace {

constexpr std::string_view flyingCopy = "_tween1";
constexpr std::chrono::milliseconds flightTime{800};
constexpr double landingScale = 0.5;

}  // namespace

PickUps::PickUps(PlayContext& play, Inventory& inventory) : play_(play), inventory_(inventory) {
    makeInert(play.gameMc.find(flyingCopy));
    setVisible(play.gameMc.find(flyingCopy), false);
}

void PickUps::offer(const Offer& offer, Clip* element) {
    if (play_.state.value(offer.counter) >= offer.hiddenFrom) {
        setVisible(element, false);
    } else {
        bindButton(element, Pointer::click, [this, &offer, element] { take(offer, *element); });
    }
}

void PickUps::take(const Offer& offer, Clip& element) {
    play_.sound.playsound("itemcollect");
    element.setVisible(false);
    unbindButton(&element);
    play_.input.enablefalse(InputLock::Reason::flight);

    const Matrix fromStage = play_.gameMc.toStage().inverse();
    const int freeSlot = std::min(static_cast<int>(inventory_.items().size()) + 1, inventorySlots);
    const Point from = fromStage(play_.stage.pointer());
    const Point to = fromStage(inventory_.slot(freeSlot).toStage()(Point{}));
    Clip& copy = play_.gameMc.child(flyingCopy);
    copy.gotoAndStop(offer.item);
    copy.setPose({.x = from.x, .y = from.y});
    copy.setVisible(true);
    play_.gameMc.raiseChild(copy);
    play_.timers.tween(
        copy, {.duration = flightTime, .x = to.x, .y = to.y, .scaleX = landingScale, .scaleY = landingScale});

    // Item and counter change together, so a game that ends in mid-flight offers the item again.
    play_.timers.after(flightTime, [this, &offer] {
        inventory_.add(offer.item);
        play_.state.set(offer.counter, play_.state.value(offer.counter) + 1);
        setVisible(play_.gameMc.find(flyingCopy), false);
        play_.input.enabletrue(InputLock::Reason::flight);
    });
}

}  // namespace zandrel
