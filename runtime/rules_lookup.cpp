/*
 * Linear searches over a level's rows, and a depth-first walk of its steps on which handsOut
 * builds. The finders return pointers into the rules they were given, so a result is good only
 * while those vectors live and are not reallocated.
 */
#include "runtime/rules_lookup.h"

#include <algorithm>

namespace zandrel {
namespace {

template <class Row>
const Row* findRow(const std::vector<Row>& rows, std::string Row::*column, std::string_view wanted) {
    // With duplicate names the first row wins.
    const auto found = std::ranges::find(rows, wanted, column);
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

const ViewDef* findView(const LevelRules& rules, std::string_view label) {
    return findRow(rules.views, &ViewDef::label, label);
}

const PuzzleClip* findClip(const LevelRules& rules, std::string_view name) {
    return findRow(rules.clips, &PuzzleClip::name, name);
}

const SpecialPuzzle* findSpecialPuzzle(const LevelRules& rules, std::string_view view) {
    return findRow(rules.specialPuzzles, &SpecialPuzzle::view, view);
}

// A branch step is visited before the steps of its cases, and every case is walked whatever its
// condition, since no play state is consulted here.
void forEachStep(const Steps& steps, const std::function<void(const Step&)>& visit) {
    for (const Step& step : steps) {
        visit(step);
        if (const auto* branch = std::get_if<Branch>(&step.action)) {
            for (const Branch::Case& option : branch->cases) forEachStep(option.steps, visit);
        }
    }
}

void forEachStep(const LevelRules& rules, const std::function<void(const Step&)>& visit) {
    for (const ViewDef& view : rules.views) forEachStep(view.onEntry, visit);
    for (const PuzzleClip& clip : rules.clips) {
        for (const FrameScript& script : clip.scripts) forEachStep(script.steps, visit);
    }
}

// An item can come from an Offer step or from a view's loose pick-ups, so both are searched. The
// visitor cannot stop the walk, hence the running "found ||".
bool handsOut(const LevelRules& rules, int item) {
    bool found = false;
    forEachStep(rules, [&](const Step& step) {
        const auto* offer = std::get_if<Offer>(&step.action);
        found = found || (offer && offer->item == item);
    });
    for (const ViewDef& view : rules.views) {
        for (const ViewPickUp& pickUp : view.pickUps) found = found || pickUp.offer.item == item;
    }
    return found;
}

}  // namespace zandrel
