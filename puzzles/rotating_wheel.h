// A board of overlapping wheels: a button moves the faces of its wheel one tile onward.
#pragma once

#include "puzzles/puzzle_rules.h"
#include "puzzles/tiles.h"

namespace zandrel {

struct RotatingWheelPuzzle {
    Faces start;
    Faces goal;
    std::vector<std::vector<int>> wheels;  // of the buttons `n1`, `n2`, ...: tiles in the order of turning

    std::unique_ptr<Machine> makeMachine(MachineHost& host) const;
};

}  // namespace zandrel
