/*
 * Translates a clip's scripts and drop rules into a sequence of stages with frame ranges, and from
 * those works out labels, length and rewards. addStages walks the resting frames in ascending
 * order, each new stage closing the one before it. It must run before the rewards are placed,
 * since these are matched against the finished ranges and the total length.
 */
#include "tools/bake/level/clip_plan.h"

#include <algorithm>
#include <set>

#include "runtime/rules_lookup.h"

namespace zandrel::bake {
namespace {

constexpr int openingFrames = 42;
constexpr int unfasteningFrames = 28;  // a tool is used before anything opens

template <class Action, class Visit>
void forEach(const PuzzleClip& clip, int frame, Visit visit) {
    for (const FrameScript& script : clip.scripts) {
        if (script.frame != frame) continue;
        forEachStep(script.steps, [&](const Step& step) {
            if (const auto* action = std::get_if<Action>(&step.action)) visit(*action);
        });
    }
}

// A later match replaces an earlier one, so a drop rule wins over a script's trigger on the same
// frame, and a multiple drop over both. With no match the stage stays Unprompted, the variant's
// first alternative.
ClipStage stageOn(int frame, const PuzzleClip& clip, const LevelRules& rules) {
    ClipStage stage{.from = frame};
    const auto take = [&](const auto& trigger) { stage.trigger = trigger; };
    forEach<ClickMover>(clip, frame, take);
    forEach<DialLock>(clip, frame, take);
    forEach<ButtonSequence>(clip, frame, take);
    forEach<ClipMachine>(clip, frame, take);
    for (const DropRule& drop : rules.drops)
        if (drop.clip == clip.name && drop.frame == frame) take(drop);
    for (const MultiDropRule& drop : rules.multiDrops)
        if (drop.clip == clip.name && frame == 1) take(drop);
    return stage;
}

// Frame 1 is included even when nothing is scripted there. `lastFrame` is left out because it is a
// marker, which planClip replaces with the clip's length once that is known.
std::set<int> restingFrames(const PuzzleClip& clip, const LevelRules& rules) {
    std::set<int> frames{1};
    for (const FrameScript& script : clip.scripts)
        if (script.frame != lastFrame) frames.insert(script.frame);
    for (const DropRule& drop : rules.drops)
        if (drop.clip == clip.name) frames.insert(drop.frame);
    return frames;
}

void addStages(ClipPlan& plan, const PuzzleClip& clip, const LevelRules& rules) {
    for (const int frame : restingFrames(clip, rules)) {
        bool isGate = false;
        forEach<SpecialPuzzleGate>(clip, frame, [&](const auto&) { isGate = true; });
        // With a stage at 1, a gate at 10 and the next stage at 30, the first stage waits on frame
        // 10 and plays to 30. A gate with no stage before it is treated as a stage of its own.
        if (isGate && !plan.stages.empty()) {
            // The special puzzle only holds up the stage that led to it.
            plan.stages.back().from = frame;
            continue;
        }
        const ClipStage stage = stageOn(frame, clip, rules);
        // A first frame that only passes on to the second shows nothing of its own.
        if (frame == 2 && plan.stages.back().is<Unprompted>()) plan.stages.pop_back();
        // One frame is both the end of a stage and the place where the next one waits. The test is
        // needed because the line above may have emptied the list.
        if (!plan.stages.empty()) plan.stages.back().to = frame;
        plan.stages.push_back(stage);
        // Playing starts on the frame after the resting one. If two stages use the same label,
        // emplace keeps the first.
        if (const auto* mover = stage.is<ClickMover>()) plan.labels.emplace(mover->playLabel, frame + 1);
        if (stage.is<DialLock>()) plan.labels.emplace("a1", frame + 1);
    }
    // No further frame closes the last stage, so it gets a fixed length: waiting on frame 30, it
    // ends on 72, or on 100 if a dropped tool must first do its work.
    ClipStage& last = plan.stages.back();
    plan.frames = last.to = last.from + openingFrames + (last.is<DropRule>() ? unfasteningFrames : 0);
}

}  // namespace

ClipPlan planClip(const PuzzleClip& clip, const LevelRules& rules) {
    ClipPlan plan{.name = clip.name};
    addStages(plan, clip, rules);
    for (const FrameScript& script : clip.scripts) {
        const int frame = script.frame == lastFrame ? plan.frames : script.frame;
        // Counts the stages finished by this frame; one less is the index of the stage that
        // uncovers the reward. With stages ending on 20 and 62, an offer on frame 20 gets stage 0,
        // one on 62 gets stage 1, and one on frame 1 gets -1.
        const auto done =
            std::ranges::count_if(plan.stages, [&](const ClipStage& s) { return s.to <= frame; });
        // Looked up by the script's own frame, marker included, since forEach compares with that
        // and not with the resolved number. The first offer of an item decides its stage.
        forEach<Offer>(clip, script.frame, [&](const Offer& offer) {
            if (std::ranges::find(plan.rewards, offer.item, &ClipPlan::Reward::item) == plan.rewards.end())
                plan.rewards.push_back({offer.item, static_cast<int>(done) - 1});
        });
        forEach<OfferHint>(clip, script.frame,
                           [&](const OfferHint& hint) { plan.offersHint |= hint.offered; });
    }
    // The dot keeps a clip named "box" from claiming elements of "box2". These rewards keep the
    // default stage of -1.
    for (const ViewDef& view : rules.views)
        for (const ViewPickUp& pickUp : view.pickUps)
            if (pickUp.element.starts_with(clip.name + ".")) plan.rewards.push_back({pickUp.offer.item});
    return plan;
}

}  // namespace zandrel::bake
