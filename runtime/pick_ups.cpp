/*
 * Makes a loose item clickable and flies a copy of it to the inventory. object_takenfun reads the
 * counter and either hides the element or binds clickFunction, which locks the input, starts the
 * tween and sets a timer of equal length. That timer runs OncompleteFunction, which delivers the
 * item, stores the counter and unlocks the input.
 */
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

void PickUps::object_takenfun(const Offer& offer, Clip* element) {
    if (play_.state.value(offer.counter) >= offer.hiddenFrom) {
        setVisible(element, false);
    } else {
        // The offer is held by reference until the landing, so it must outlive this call. With
        // hiddenFrom 1, a counter of 0 binds the click and the 1 stored on landing hides the
        // element next time.
        bindButton(element, Pointer::click, [this, &offer, element, taken = play_.state.next(offer.counter)] {
            clickFunction(offer, taken, *element);
        });
    }
}

void PickUps::clickFunction(const Offer& offer, int taken, Clip& element) {
    play_.sound.playsound("itemcollect");
    element.setVisible(false);
    unbindButton(&element);
    play_.input.enablefalse(InputLock::Reason::flight);

    // The copy is a child of the timeline, so both ends of the flight are converted from stage to
    // timeline coordinates.
    const Matrix fromStage = play_.gameMc.toStage().inverse();

    const Point from = fromStage(play_.stage.pointer());
    const Point to = fromStage(inventory_.slot(inventory_.checkEmpyplace()).toStage()(Point{}));
    Clip& copy = play_.gameMc.child(flyingCopy);
    copy.gotoAndStop(offer.item);
    copy.setPose({.x = from.x, .y = from.y});
    copy.setVisible(true);
    play_.gameMc.raiseChild(copy);
    play_.timers.tween(
        copy, {.duration = flightTime, .x = to.x, .y = to.y, .scaleX = landingScale, .scaleY = landingScale});

    play_.timers.after(flightTime, [this, &offer, taken] { OncompleteFunction(offer, taken); });
}

// Item and counter change together, so a game that ends in mid-flight offers the item again.
void PickUps::OncompleteFunction(const Offer& offer, int taken) {
    inventory_.add(offer.item);
    play_.state.set(offer.counter, taken);
    setVisible(play_.gameMc.find(flyingCopy), false);
    play_.input.enabletrue(InputLock::Reason::flight);
}

}  // namespace zandrel
