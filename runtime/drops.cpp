/*
 * A dropped item is tried against the single rules and then the multi-slot ones, and the first
 * that applies takes it. A rule applies only if its flags leave room for the item and its clip is
 * shown, on the right frame and under the item. The flags live in the play state, so a rule or
 * slot once used does not match again while its flag stays set.
 */
#include "runtime/drops.h"

#include <algorithm>

#include "runtime/elements.h"
#include "runtime/rules_lookup.h"

namespace zandrel {
namespace {

constexpr std::chrono::milliseconds completionDelay{10};

}  // namespace

void Drops::drop(int item, const Rect& at) {
    for (const DropRule& rule : play_.rules.drops) {
        if (apply(rule, item, at)) return;
    }
    for (const MultiDropRule& rule : play_.rules.multiDrops) {
        if (apply(rule, item, at)) return;
    }
}

// The clip, if it is in its own view, waits on that frame and lies under the item.
Clip* Drops::target(const std::string& name, int frame, const Rect& at) const {
    const PuzzleClip* row = findClip(play_.rules, name);
    Clip* clip = row && play_.shows(row->view) ? play_.gameMc.find(name) : nullptr;
    return clip && clip->currentFrame() == frame && clip->stageBounds().overlaps(at) ? clip : nullptr;
}

bool Drops::apply(const DropRule& rule, int item, const Rect& at) {
    if (rule.item != item || play_.state.value(rule.flag) != 0) return false;
    Clip* clip = target(rule.clip, rule.frame, at);
    if (!clip) return false;
    if (rule.kept) {
        inventory_.hide(item);
    } else {
        inventory_.visiblefalse(item);
    }
    play_.state.set(rule.flag, 1);
    play_.input.enablefalse();
    clip->gotoAndPlay(rule.frame + 1);
    return true;
}

bool Drops::apply(const MultiDropRule& rule, int item, const Rect& at) {
    const auto filled = [this](const MultiDropRule::Slot& slot) { return play_.state.value(slot.flag) != 0; };
    // The first free slot that accepts the item wins: if slots 0 and 1 both take it, the second
    // such drop fills slot 1.
    const auto slot = std::ranges::find_if(rule.slots, [&](const MultiDropRule::Slot& candidate) {
        return !filled(candidate) && std::ranges::count(candidate.items, item) > 0;
    });
    Clip* clip = target(rule.clip, 1, at);
    if (!clip || slot == rule.slots.end()) return false;

    inventory_.visiblefalse(item);
    play_.state.set(slot->flag, 1);
    // Slot 0 shows the element i1, slot 1 shows i2.
    setVisible(clip->findElement(numbered("i", static_cast<int>(slot - rule.slots.begin()) + 1)), true);
    // This reads the flag set just above, so the drop that fills the last slot also completes the
    // set.
    if (std::ranges::all_of(rule.slots, filled)) {
        play_.state.set(rule.completion, 1);
        play_.input.enablefalse();
        // The clip may be gone when the delay ends, so a handle is kept and tested.
        play_.timers.after(completionDelay, [waiting = Handle(*clip)] {
            if (waiting) waiting->gotoAndPlay(2);
        });
    }
    return true;
}

}  // namespace zandrel
