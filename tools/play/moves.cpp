/*
 * Lists script lines worth trying in the current view, from the level's rules and from what the
 * timeline shows. promisingMoves gathers pick-ups, puzzle steps and drops, and waysOut gathers
 * what leads to other views. Both only read the Device and play nothing. Each line is a full
 * command, built from the clip and item names in the rules.
 */
#include "tools/play/moves.h"

#include <algorithm>

#include "runtime/rules_lookup.h"
#include "tools/play/player.h"
#include "tools/play/routes.h"
#include "tools/play/words.h"

namespace zandrel::play {
namespace {

using Moves = std::vector<std::string>;

// The rules also list things that are already taken or not yet uncovered, so only an element on
// show gives a move.
void addTap(const Device& device, const std::string& path, Moves& moves) {
    const Element* element = device.timeline().findElement(path);
    if (element != nullptr && element->showing()) moves.push_back("tap " + path);
}

// `clip` is empty for steps that run on entering a view. An offer of item 7 is then "tap obj7",
// and "tap box.obj7" in a clip named box. Kinds of step not listed here add nothing.
void addMoveFor(const Device& device, const std::string& clip, const Step& step, Moves& moves) {
    if (std::holds_alternative<ClickMover>(step.action)) {
        moves.push_back("tap " + clip);
    } else if (std::holds_alternative<ClipMachine>(step.action)) {
        moves.emplace_back("solve");
    } else if (const auto* lock = std::get_if<DialLock>(&step.action)) {
        moves.push_back("dials " + clip + spaced(lock->answer));
    } else if (const auto* sequence = std::get_if<ButtonSequence>(&step.action)) {
        moves.push_back("buttons " + clip + spaced(sequence->order));
    } else if (const auto* offer = std::get_if<Offer>(&step.action)) {
        const std::string reward = "obj" + std::to_string(offer->item);
        addTap(device, clip.empty() ? reward : clip + "." + reward, moves);
    }
}

void addDrops(const Device& device, const std::string& clip, Moves& moves) {
    const std::vector<int> held = device.items();
    const auto add = [&](int item, const Key& flag) {
        // The drop is offered only while its flag reads exactly 0. A key that valueOf cannot read
        // gives no value, which does not equal 0, so its drop is left out.
        if (std::ranges::count(held, item) > 0 && device.valueOf(flag.name) == 0) {
            moves.push_back("drag " + std::to_string(item) + " " + clip);
        }
    };
    for (const DropRule& rule : device.rules().drops) {
        if (rule.clip == clip) add(rule.item, rule.flag);
    }
    for (const MultiDropRule& rule : device.rules().multiDrops) {
        if (rule.clip != clip) continue;
        for (const MultiDropRule::Slot& slot : rule.slots) {
            // Any of the slot's items will do, and the slot's one flag rules them all out once it
            // is set.
            for (const int item : slot.items) add(item, slot.flag);
        }
    }
}

}  // namespace

std::vector<std::string> promisingMoves(const Device& device) {
    const ViewDef* view = findView(device.rules(), device.view());
    // Outside the views that the rules know there is nothing to suggest.
    if (view == nullptr) return {};
    Moves moves;
    if (view->kind == ViewDef::Kind::special) moves.emplace_back("solve");
    for (const ViewPickUp& pickUp : view->pickUps) addTap(device, pickUp.element, moves);
    forEachStep(view->onEntry, [&](const Step& step) { addMoveFor(device, "", step, moves); });
    for (const PuzzleClip& clip : device.rules().clips) {
        if (clip.view != view->label) continue;
        // Steps depend on the frame the clip is on, so the list can change after each move. Lines
        // are not checked for repeats.
        for (const Step* step : stepsOnShow(device, clip)) addMoveFor(device, clip.name, *step, moves);
        addDrops(device, clip.name, moves);
    }
    return moves;
}

std::vector<std::string> waysOut(const Device& device) {
    const LevelRules& rules = device.rules();
    Moves ways;
    for (const Element* element : device.timeline().children()) {
        const std::string& name = element->name();
        // A child leads out if it is one of the two closing buttons, or if its name stands for a
        // room or is itself a view's label.
        const bool leadsOut = name == "downbtn" || name == "closeBtn" || !roomBehind(name).empty() ||
                              findView(rules, name) != nullptr;
        if (leadsOut && element->showing()) ways.push_back("tap " + name);
    }
    const ViewDef* view = findView(rules, device.view());
    // While an item is being examined, only the taps count, and no further item is offered.
    if (view == nullptr || view->kind == ViewDef::Kind::examine) return ways;
    const std::vector<int> held = device.items();
    for (const ExamineItem& row : rules.examineItems) {
        if (std::ranges::count(held, row.item) > 0) ways.push_back("examine " + std::to_string(row.item));
    }
    return ways;
}

}  // namespace zandrel::play
