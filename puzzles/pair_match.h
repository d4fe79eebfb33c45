// A board of buttons `N1`.. and `S1`.. on which the two of the same number must be picked together.
#pragma once

#include "puzzles/puzzle_rules.h"

namespace zandrel {

struct PairMatchPuzzle {
    // When two picks are compared.
    enum class Check { immediate, afterASecond };

    int pairs = 0;
    Check check = Check::immediate;

    std::unique_ptr<Machine> makeMachine(MachineHost& host) const;
};

}  // namespace zandrel
