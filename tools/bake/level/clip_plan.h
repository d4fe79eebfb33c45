// What the rules say about a puzzle clip, in the terms the art needs: stages, frames and rewards.
#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "runtime/rules.h"

namespace zandrel::bake {

// A stage that the player does not set off here: the clip opens itself, or follows another.
struct Unprompted {};

// One thing that a clip waits for, and the frames it plays through once it has it.
struct ClipStage {
    std::variant<Unprompted, ClickMover, DropRule, MultiDropRule, DialLock, ButtonSequence, ClipMachine>
        trigger;
    int from = 1;  // the last frame on which nothing has moved yet
    int to = 1;

    template <class Trigger>
    const Trigger* is() const {
        return std::get_if<Trigger>(&trigger);
    }
};

struct ClipPlan {
    struct Reward {
        int item = 0;
        int stage = -1;  // whose end shows it; -1: it is there from the start
    };

    std::string name;
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::vector<ClipStage> stages;
    std::vector<Reward> rewards;
    bool offersHint = false;
};

ClipPlan planClip(const PuzzleClip& clip, const LevelRules& rules);

}  // namespace zandrel::bake
