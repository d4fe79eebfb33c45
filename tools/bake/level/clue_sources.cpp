/*
 * Works backwards from the keys that a lock depends on to the views in which the rules set them. A
 * Tracer searches view entries, clip scripts and drop rules for each key, and follows a flag set
 * under a condition to the keys in that condition. The views found are then widened once by the
 * examine views of items offered there. A stage whose trigger is neither dials, buttons nor a
 * machine yields an empty set.
 */
#include "tools/bake/level/clue_sources.h"

#include <algorithm>

#include "runtime/machine.h"
#include "runtime/rules_lookup.h"

namespace zandrel::bake {
namespace {

class Tracer {
public:
    explicit Tracer(const LevelRules& rules) : rules_(rules) {}

    void trace(const Condition& condition) {
        for (const auto& term : condition.terms)
            if (const auto* onKey = std::get_if<KeyTerm>(&term)) trace(onKey->key);
    }

    void trace(const Key& key) {
        // Each key is traced once, which also ends the recursion when flags depend on each other
        // in a circle.
        if (!traced_.insert(key.name).second) return;
        for (const ViewDef& view : rules_.views) search(view.onEntry, key, view.label, {});
        for (const PuzzleClip& clip : rules_.clips)
            for (const FrameScript& script : clip.scripts) search(script.steps, key, clip.view, {});
        // A drop is credited to the view of its clip, so every clip named by a matching drop rule
        // must exist in the rules: the result of findClip is dereferenced directly.
        for (const DropRule& drop : rules_.drops)
            if (drop.flag == key) views_.insert(findClip(rules_, drop.clip)->view);
        for (const MultiDropRule& drop : rules_.multiDrops)
            if (drop.completion == key || std::ranges::count(drop.slots, key, &MultiDropRule::Slot::flag) > 0)
                views_.insert(findClip(rules_, drop.clip)->view);
    }

    const std::set<std::string>& views() const { return views_; }

private:
    // Decides by the members an action type has, at compile time: `key` first, then `counter`,
    // then `rules`. A new action type with one of these members is therefore taken to set that key
    // without any change here.
    static bool sets(const Step& step, const Key& key) {
        return std::visit(
            [&](const auto& action) {
                if constexpr (requires { action.key; })
                    return action.key == key;
                else if constexpr (requires { action.counter; })
                    return action.counter == key;
                else if constexpr (requires { action.rules; })
                    return std::ranges::count(action.rules->keys(), key) > 0;
                else
                    return false;
            },
            step.action);
    }

    // `under` is the condition of the innermost case around these steps, and is empty for steps
    // outside any branch.
    void search(const Steps& steps, const Key& key, const std::string& view, const Condition& under) {
        for (const Step& step : steps) {
            if (const auto* branch = std::get_if<Branch>(&step.action))
                for (const Branch::Case& one : branch->cases) search(one.steps, key, view, one.condition);
            if (!sets(step, key)) continue;
            views_.insert(view);
            // A flag set under a condition is derived from other keys. If view X sets A in a case
            // that needs B, and view Y sets B, then tracing A yields both X and Y.
            if (std::holds_alternative<SetKey>(step.action)) trace(under);
        }
    }

    const LevelRules& rules_;
    std::set<std::string> traced_;
    std::set<std::string> views_;
};

// What a source hands out to be examined comes later still, so it may carry the clue as well.
std::set<std::string> withExaminedRewards(std::set<std::string> views, const LevelRules& rules) {
    // The rewards are gathered completely before any view is added, so an examine view added below
    // does not bring in further rewards of its own.
    std::set<int> rewards;
    for (const PuzzleClip& clip : rules.clips) {
        if (!views.contains(clip.view)) continue;
        for (const FrameScript& script : clip.scripts)
            forEachStep(script.steps, [&](const Step& step) {
                if (const auto* offer = std::get_if<Offer>(&step.action)) rewards.insert(offer->item);
            });
    }
    for (const ExamineItem& examined : rules.examineItems)
        if (rewards.contains(examined.item)) views.insert(examined.view);
    return views;
}

}  // namespace

std::set<std::string> clueSources(const ClipStage& stage, const LevelRules& rules) {
    Tracer tracer(rules);
    if (const auto* dials = stage.is<DialLock>()) tracer.trace(dials->clue);
    if (const auto* buttons = stage.is<ButtonSequence>()) tracer.trace(buttons->listen);
    // A machine's clue may lie behind any key its rules use, so all of them are traced into the
    // same set.
    if (const auto* machine = stage.is<ClipMachine>())
        for (const Key& key : machine->rules->keys()) tracer.trace(key);
    return withExaminedRewards(tracer.views(), rules);
}

}  // namespace zandrel::bake
