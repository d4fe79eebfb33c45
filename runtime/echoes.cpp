/*
 * Works out from a clip's frame scripts and the saved state where its echo would come to a stop,
 * without playing it. `settleEchoes` looks for an echo of each clip in the rules, makes it ignore
 * the pointer and walks the clip's scripts over it. The walk is steered by `next_`: a script that
 * is reached clears it, and a step may set it again, so the first script that sends the clip
 * nowhere is the last to take effect.
 */
#include "runtime/echoes.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "runtime/elements.h"
#include "runtime/state_keys.h"

namespace zandrel {
namespace {

class Echo {
public:
    Echo(const PlayContext& play, const PuzzleClip& row, Clip& clip) : play_(play), row_(row), clip_(clip) {}

    void settle() {
        // Scripts only ever move a clip forward, so one pass in frame order meets every one that runs.
        for (const FrameScript& script : row_.scripts) {
            // With scripts on frames 1, 5 and 9, if frame 1 goes to 9, `next_` is 9: the script on
            // 5 is skipped and the one on 9 runs.
            if (!next_ || frameOf(script.frame) < *next_) continue;
            next_.reset();
            showFrame(&clip_, script.frame);
            follow(script.steps);
        }
    }

private:
    int frameOf(int frame) const { return frame == lastFrame ? clip_.totalFrames() : frame; }
    bool isSet(const Key& key) const { return play_.state.value(key) >= 1; }

    void follow(const Steps& steps) {
        for (const Step& step : steps) {
            std::visit([this](const auto& action) { this->follow(action); }, step.action);
        }
    }
    void follow(const Branch& branch) {
        // The first case that holds wins, so the order of the cases matters; if none holds, the
        // branch does nothing.
        const auto chosen = std::ranges::find_if(
            branch.cases, [this](const Branch::Case& option) { return play_.holds(option.condition); });
        if (chosen != branch.cases.end()) follow(chosen->steps);
    }
    void follow(const GoTo& step) { next_ = frameOf(step.frame); }
    void follow(const PlayFrom& step) { next_ = step.frame; }
    void follow(const SpecialPuzzleGate& gate) {
        if (isSet(gate.entry) && isSet(SpecialNames(gate.specialView).solved)) next_ = frameOf(lastFrame);
    }
    void follow(const SetVisible& step) { setVisible(clip_.findElement(step.element), step.visible); }
    // The item is hidden once its counter has reached `hiddenFrom`; below that the echo is left as
    // it is.
    void follow(const Offer& offer) {
        if (play_.state.value(offer.counter) < offer.hiddenFrom) return;
        setVisible(clip_.findElement(numbered("obj", offer.item)), false);
    }
    // Catches the step types without an overload above. An exact overload is preferred to this
    // template, so a new step type is silently ignored here until it gets its own.
    template <class Unseen>
    void follow(const Unseen& /*step*/) {}

    const PlayContext& play_;
    const PuzzleClip& row_;
    Clip& clip_;
    std::optional<int> next_ = 1;  // where the clip is heading; nothing once it rests
};

}  // namespace

void settleEchoes(const PlayContext& play) {
    for (const PuzzleClip& row : play.rules.clips) {
        if (Clip* clip = play.gameMc.find("echo_" + row.name)) {
            makeInert(clip);
            Echo(play, row, *clip).settle();
        }
    }
}

}  // namespace zandrel
