#include "runtime/inventory.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/elements.h"
#include "runtime/rules_lookup.h"

namespace zandrel {
namespace {

constexpr double unscrolledHeight = 800;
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
    return item >= 1 && item <= std::ssize(strInventoryObject) ? strInventoryObject[item - 1] : "";
}

Inventory::Inventory(PlayContext& play)
    : play_(play),
      strip_(play.gameMc.child("mcContent.mcContainer")),
      stripHeight_(strip_.localBounds().height * strip_.pose().scaleY) {
    for (const int item : play.state.items()) {
        if (handsOut(play.rules, item) && !holds(item)) items_.push_back(item);
    }
    rearrange();
    if (Clip* bar = play.panel.find("_mcScrollbar")) {
        scrollBar_.emplace(play.stage, *bar, [this](double fraction) { scrollTo(fraction); });
    }
}

bool Inventory::holds(int item) const {
    return std::ranges::find(items_, item) != items_.end();
}
int Inventory::itemIn(int slot) const {
    return slot <= std::ssize(items_) ? items_[slot - 1] : 0;
}
Clip& Inventory::slot(int number) const {
    return strip_.child(numbered("i", number));
}

void Inventory::add(int item) {
    if (!holds(item) && std::ssize(items_) < inventorySlots) items_.push_back(item);
    rearrange();
}

void Inventory::visiblefalse(int item) {
    hidden_.erase(item);
    if (std::erase(items_, item) > 0) rearrange();
}

void Inventory::hide(int item) {
    hidden_.insert(item);
    rearrange();
}

void Inventory::visibletrue(int item) {
    if (hidden_.erase(item) > 0) rearrange();
}

void Inventory::removeConsumed() {
    for (const ConsumedItem& row : play_.rules.consumedItems) {
        if (play_.state.value(row.counter) >= row.threshold) visiblefalse(row.item);
    }
}

void Inventory::rearrange() {
    for (int number = 1; number <= inventorySlots; ++number) {
        const int item = itemIn(number);
        slot(number).gotoAndStop(std::max(item, 1));
        slot(number).setVisible(item != 0 && !hidden_.contains(item));
    }
    play_.state.setItems(items_);
}

void Inventory::scrollTo(double fraction) {
    if (play_.stopped) return;
    const double offset = std::floor((stripHeight_ - unscrolledHeight) * fraction + 0.5);
    play_.timers.tween(strip_, {.duration = scrollTime, .y = -offset, .ease = Ease::expoOut});
}

}  // namespace zandrel
