// A keyboard on a puzzle clip: the right word makes the clip play on. Armed as a ClipMachine.
#pragma once

#include <string>
#include <string_view>

#include "puzzles/puzzle_rules.h"

namespace zandrel {

struct KeyboardWordPuzzle {
    // The keys `k1` to `k26`, in that order; the three others follow.
    static constexpr std::string_view letters = "QWERTYUIOPASDFGHJKLZXCBNMV";
    static constexpr int backspaceKey = 27;
    static constexpr int clearKey = 28;
    static constexpr int enterKey = 29;
    static constexpr int keyCount = 29;
    static constexpr std::string_view wordField = "displaytxt";
    static constexpr std::string_view statusField = "ststustxt";

    std::string answer;  // in capitals
    Key clue;            // the keys are dead if it is 0 at arming
    Key key;             // set by the right word
    int doneValue = 1;

    std::vector<Key> keys() const { return {clue, key}; }
    std::unique_ptr<Machine> makeMachine(MachineHost& host) const;
};

}  // namespace zandrel
