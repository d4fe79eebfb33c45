/*
 * Examines a level's tables without running them and returns one string per complaint, so an empty
 * list means that none was found. faults walks the views, clips, drops, items and special puzzles
 * in turn, and std::visit hands each step to the check overload for its type. where_ names the row
 * in hand and is put into the complaints. Keys set and keys read are gathered on the way and
 * compared last, because a key may be read in a table that is walked before the one that sets it.
 */
#include "runtime/rules_check.h"

#include <algorithm>
#include <set>
#include <utility>

#include "runtime/machine.h"
#include "runtime/rules_lookup.h"
#include "runtime/state_keys.h"

namespace zandrel {
namespace {

// Frames are compared as written, so lastFrame matches only a script that is itself listed under
// lastFrame, not one listed under the number of the clip's actual last frame.
bool hasScriptOn(const PuzzleClip& clip, int frame) {
    return std::ranges::find(clip.scripts, frame, &FrameScript::frame) != clip.scripts.end();
}

// Good for a single run: the sets and the list only grow, and faults can be called only on an
// rvalue because it moves the list out.
class Checker {
public:
    explicit Checker(const LevelRules& rules) : rules_(rules) {}

    std::vector<std::string> faults() && {
        for (const ViewDef& view : rules_.views) checkView(view);
        for (const PuzzleClip& clip : rules_.clips) checkClip(clip);
        checkDrops();
        checkItemsAndSpecials();
        where_ = "as a whole";
        needView("main1");
        expect(ends_, "nothing ends the level");
        // Each key was stored with the place that reads it, so the complaint points to the reader.
        // A key read in two places and never set is reported twice.
        for (const auto& [name, where] : read_) {
            where_ = where;
            expect(written_.contains(name), "nothing ever sets " + name);
        }
        return std::move(faults_);
    }

private:
    void expect(bool sound, const std::string& complaint) {
        if (!sound)
            faults_.push_back("level " + std::to_string(rules_.number) + ", " + where_ + ": " + complaint);
    }
    void needView(const std::string& label) {
        expect(findView(rules_, label) != nullptr, "there is no view " + label);
    }
    void needItem(int item) {
        expect(handsOut(rules_, item), "nothing hands out item " + std::to_string(item));
    }
    // A key counts as set if some rule could set it; whether that rule is ever reached in play is
    // not examined.
    void writes(const Key& key) {
        expect(isCounterKey(key.name), "the save cannot hold " + key.name);
        written_.insert(key.name);
    }
    void reads(const Key& key) { read_.emplace(key.name, where_); }
    void reads(const Condition& condition) {
        for (const auto& term : condition.terms) {
            if (const auto* test = std::get_if<KeyTerm>(&term)) reads(test->key);
            if (const auto* shown = std::get_if<LabelTerm>(&term)) needView(shown->label);
        }
    }
    void checkMachine(const std::shared_ptr<const MachineRules>& machine) {
        expect(machine != nullptr, "the machine is missing");
        if (!machine) return;
        for (const Key& key : machine->keys()) writes(key);
    }

    void checkView(const ViewDef& view) {
        where_ = view.label;
        // Entry steps belong to no clip, so a GoTo among them is reported.
        clip_ = nullptr;
        // Compared by address: the lookup yields one row per label, so of two rows that share a
        // label, the one it does not yield is reported.
        expect(findView(rules_, view.label) == &view, "is there twice");
        if (view.kind == ViewDef::Kind::closeUp || view.kind == ViewDef::Kind::special)
            needView(view.backView);
        if (view.kind == ViewDef::Kind::special) {
            expect(findSpecialPuzzle(rules_, view.label) != nullptr, "has no special puzzle");
        }
        for (const std::string& name : view.clips)
            expect(findClip(rules_, name) != nullptr, "there is no clip " + name);
        for (const ViewPickUp& pickUp : view.pickUps) check(pickUp.offer);
        for (const HotspotRule& rule : view.hotspotRules) {
            reads(rule.condition);
            for (const std::string& element : rule.hidden) {
                // The name of such an element is also the label that a click on it walks to, so it
                // is checked as a view. Other names pass unchecked.
                if (element.starts_with("zoom")) needView(element);
            }
        }
        checkSteps(view.onEntry);
    }

    void checkClip(const PuzzleClip& clip) {
        where_ = clip.name;
        clip_ = &clip;
        expect(findClip(rules_, clip.name) == &clip, "is there twice");
        const ViewDef* view = findView(rules_, clip.view);
        expect(view && std::ranges::count(view->clips, clip.name) == 1,
               "is not bound by its view " + clip.view);
        expect(hasScriptOn(clip, lastFrame), "has no script on its last frame");
        for (const FrameScript& script : clip.scripts) checkSteps(script.steps);
    }

    void checkDrops() {
        std::set<std::string> flags;
        const auto checkDrop = [&](const std::string& name, int frame, const Key& flag) {
            where_ = "drop on " + name;
            const PuzzleClip* clip = findClip(rules_, name);
            expect(clip && hasScriptOn(*clip, frame), "no such clip waits on frame " + std::to_string(frame));
            // Single drops and multi-drop slots share this set, so two slots of the same clip may
            // not use one flag either.
            expect(flags.insert(flag.name).second, "shares " + flag.name + " with another drop");
            writes(flag);
        };
        for (const DropRule& rule : rules_.drops) {
            checkDrop(rule.clip, rule.frame, rule.flag);
            needItem(rule.item);
        }
        for (const MultiDropRule& rule : rules_.multiDrops) {
            for (const MultiDropRule::Slot& slot : rule.slots) {
                checkDrop(rule.clip, 1, slot.flag);
                for (const int item : slot.items) needItem(item);
            }
            writes(rule.completion);
        }
    }

    void checkItemsAndSpecials() {
        for (const ExamineItem& row : rules_.examineItems) {
            where_ = row.view;
            needView(row.view);
            needItem(row.item);
            expect(std::ranges::count(rules_.drops, row.item, &DropRule::item) == 0,
                   "an examined item cannot be dragged to its drop");
        }
        for (const ConsumedItem& row : rules_.consumedItems) {
            where_ = "consumed items";
            reads(row.counter);
            needItem(row.item);
        }
        for (const SpecialPuzzle& special : rules_.specialPuzzles) {
            where_ = special.view;
            needView(special.view);
            needView(special.returnView);
            checkMachine(special.machine);
            // The engine sets this key itself on a solve, so conditions may read it without a step
            // that writes it.
            writes(SpecialNames(special.view).solved);
        }
    }

    void checkSteps(const Steps& steps) {
        forEachStep(steps, [this](const Step& step) {
            std::visit([this](const auto& action) { this->check(action); }, step.action);
        });
    }
    void check(const GoTo& step) {
        expect(clip_ && hasScriptOn(*clip_, step.frame),
               "no script waits on frame " + std::to_string(step.frame));
    }
    void check(const SetKey& step) { writes(step.key); }
    void check(const ClickMover& mover) { writes(mover.key); }
    void check(const DialLock& lock) {
        writes(lock.key);
        if (!lock.clue.name.empty()) reads(lock.clue);
        // The test for emptiness must come first, since std::ranges::min on an empty range is
        // undefined.
        expect(!lock.answer.empty() && std::ranges::min(lock.answer) >= 1, "dials count from 1");
    }
    void check(const ButtonSequence& sequence) {
        writes(sequence.key);
        reads(sequence.listen);
        const auto& order = sequence.order;
        // With 3 buttons the order 1, 3, 2 passes, while a 0 or a 4 anywhere in it is reported.
        expect(!order.empty() && std::ranges::min(order) >= 1 && std::ranges::max(order) <= sequence.buttons,
               "the order names a button that is not there");
    }
    void check(const ClipMachine& step) { checkMachine(step.rules); }
    void check(const Offer& offer) { writes(offer.counter); }
    void check(const RemoveItem& step) { needItem(step.item); }
    void check(const ShowItem& step) { needItem(step.item); }
    void check(const ViewChain& chain) { needView(chain.label); }
    void check(const EndGame& /*end*/) { ends_ = true; }
    void check(const SpecialPuzzleGate& gate) {
        // The entry key has to be set by some rule, whereas the marker counts as set by the gate
        // itself.
        reads(gate.entry);
        needView(gate.specialView);
        writes(SpecialNames(gate.specialView).marker);
    }
    void check(const Branch& branch) {
        for (const Branch::Case& option : branch.cases) reads(option.condition);
    }
    // Takes the step types that have no overload of their own, such as PlayFrom and SetInput; for
    // the others the plain overload wins over the template. A step type added to the variant
    // therefore compiles and passes unchecked until it is given its own overload.
    template <class Harmless>
    void check(const Harmless& /*step*/) {}

    const LevelRules& rules_;
    const PuzzleClip* clip_ = nullptr;
    std::string where_;
    std::set<std::string> written_;
    std::set<std::pair<std::string, std::string>> read_;  // key, and where it is read
    bool ends_ = false;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> checkRules(const LevelRules& rules) {
    return Checker(rules).faults();
}

}  // namespace zandrel
