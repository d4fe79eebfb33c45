/*
 * Keeps the ordered list of held items and draws it on a scrolling strip of slots. Methods that
 * change the list or the hidden set end in `rearrange`, which redraws all the slots, copies the
 * list into the level's state and refreshes the scroll buttons. Hidden items are kept in a set
 * apart, so they hold their place in the list. Scrolling, by the bar or by the two buttons, goes
 * through `update`, which moves the strip.
 */
#include "runtime/inventory.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/elements.h"
#include "runtime/rules_lookup.h"

namespace zandrel {
namespace {

constexpr int slotsPerStep = 3;
constexpr std::chrono::milliseconds scrollTime{500};

}  // namespace

std::string_view itemName(int item) {
    static constexpr std::array<std::string_view, 14> strInventoryObject{"Scissors",
                                                                         "Button",
                                                                         "Key",
                                                                         "Hammer",
                                                                         "Screwdriver Piece",
                                                                         "ScrewDriver Piece",
                                                                         "Button",
                                                                         "Key",
                                                                         "Symbol",
                                                                         "Symbol",
                                                                         "Symbol",
                                                                         "Symbol",
                                                                         "Key",
                                                                         "Screwdriver"};
    // Item 1 is at index 0, so 14 gives the last name, while 0 and 15 give an empty one.
    return item >= 1 && item <= std::ssize(strInventoryObject) ? strInventoryObject[item - 1] : "";
}

Inventory::Inventory(PlayContext& play)
    : play_(play),
      strip_(play.gameMc.child("mcContent.mcContainer")),
      stripHeight_(strip_.localBounds().height * strip_.pose().scaleY) {
    for (const int item : play.state.items()) {
        // The save is not checked when it is read, so repeated items are dropped here as well;
        // `rearrange` then writes the corrected list back to the state.
        if (handsOut(play.rules, item) && !holds(item)) items_.push_back(item);
    }
    rearrange();
    ScrollbarContentExampleView();
}

bool Inventory::holds(int item) const {
    return std::ranges::find(items_, item) != items_.end();
}
int Inventory::itemIn(int slot) const {
    // Only the upper end is checked: a slot number below 1 would index before the list.
    return slot <= std::ssize(items_) ? items_[slot - 1] : 0;
}
Clip& Inventory::slot(int number) const {
    return strip_.child(numbered("i", number));
}

int Inventory::checkEmpyplace() const {
    return std::min(static_cast<int>(items_.size()) + 1, inventorySlots);
}

void Inventory::add(int item) {
    // An item already held, or one that finds all the slots taken, is dropped without notice.
    if (!holds(item) && std::ssize(items_) < inventorySlots) items_.push_back(item);
    rearrange();
}

void Inventory::visiblefalse(int item) {
    // The hidden mark goes too, or the item would be invisible if it were added again.
    hidden_.erase(item);
    if (std::erase(items_, item) > 0) rearrange();
}

void Inventory::hide(int item) {
    // The item need not be held: the mark stays, and applies if the item is added later.
    hidden_.insert(item);
    rearrange();
}

void Inventory::visibletrue(int item) {
    if (hidden_.erase(item) > 0) rearrange();
}

void Inventory::inerwindowfun() {
    for (const ConsumedItem& row : play_.rules.consumedItems) {
        if (play_.state.value(row.counter) >= row.threshold) visiblefalse(row.item);
    }
}

void Inventory::rearrange() {
    for (int number = 1; number <= inventorySlots; ++number) {
        const int item = itemIn(number);
        // An item's number is also its frame in the slot. A free slot gives 0, which is no frame,
        // so it rests on frame 1 and is made invisible below.
        slot(number).gotoAndStop(std::max(item, 1));
        slot(number).setVisible(item != 0 && !hidden_.contains(item));
    }
    play_.state.setItems(items_);
    showScrollButtons();
}

// The bar is too narrow for a finger, so it has a button at either end of the strip as well.
void Inventory::ScrollbarContentExampleView() {
    Clip* bar = play_.panel.find("_mcScrollbar");
    if (!bar) return;
    scrollBar_.emplace(play_.stage, *bar, [this](double fraction) { update(fraction); });
    // The bar works in fractions of the whole range, so three slots are turned into one: with a
    // range of 600 and a pitch of 100, a step would be 0.5.
    const double step = slotsPerStep * slotPitch / scrollRange();
    const auto scrollBy = [this](double change) {
        scrollBar_->setFraction(scrollBar_->fraction() + change);
        update(scrollBar_->fraction());
    };
    bindButton(play_.gameMc.find("scrollUp"), Pointer::click, [scrollBy, step] { scrollBy(-step); });
    bindButton(play_.gameMc.find("scrollDown"), Pointer::click, [scrollBy, step] { scrollBy(step); });
}

double Inventory::scrollRange() const {
    return stripHeight_ - unscrolledHeight;
}

// Each shows only while there is something beyond it.
void Inventory::showScrollButtons() {
    setVisible(play_.gameMc.find("scrollUp"), scrolled_ > 0);
    // The first eight slots fill the stage's height, so with the strip at the top, eight items
    // need no button and nine do.
    setVisible(play_.gameMc.find("scrollDown"),
               static_cast<double>(items_.size()) * slotPitch - scrolled_ > stageBounds.height);
}

void Inventory::update(double fraction) {
    if (play_.stopped) return;
    // Rounds to a whole unit: a range of 601 at fraction 0.5 gives 300.5, and so 301. It is set
    // before the buttons are refreshed, so they follow the place the strip is heading for and not
    // where the tween has got to.
    scrolled_ = std::floor(scrollRange() * fraction + 0.5);
    showScrollButtons();
    play_.timers.tween(strip_, {.duration = scrollTime, .y = -scrolled_, .ease = Ease::expoOut});
}

}  // namespace zandrel
