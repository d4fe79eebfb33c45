// A board on which a selected piece is walked along links, one free place at a time.
#pragma once

#include "puzzles/puzzle_rules.h"
#include "puzzles/tiles.h"

namespace zandrel {

struct ColourSortPuzzle {
    Faces start;
    Faces goal;
    Neighbours neighbours;
    int blank = 0;  // the face of a free place

    std::unique_ptr<Machine> makeMachine(MachineHost& host) const;
};

}  // namespace zandrel
