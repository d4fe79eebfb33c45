// A tray of blocks: the selected one slides in the pressed direction until something stops it.
#pragma once

#include <array>
#include <vector>

#include "puzzles/puzzle_rules.h"

namespace zandrel {

// A box of whole cells, counted from 0 at the top left of the tray.
struct Cells {
    int column = 0;
    int row = 0;
    int width = 1;
    int height = 1;
};

struct SlidingBlockPuzzle {
    // Of the buttons `n1` to `n4`, and of the tray's walls `h1` to `h4`: up, right, down, left.
    static constexpr std::array<Point, 4> directions{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};
    static constexpr int leftward = 3;
    static constexpr int step = 3;  // pixels a frame
    // A cell is a whole number of steps, and blocks lie less than a step apart: so lanes do not touch,
    // and yet every slide ends exactly on a cell.
    static constexpr int pitch = 18 * step;
    static constexpr double clearance = 1;

    int columns = 0;
    int rows = 0;
    std::vector<Cells> blocks;    // `i1`, `i2`, ...; the last is the one that must touch the goal
    Cells goal;                   // `fin`
    std::vector<Cells> walls;     // `h40`, `h41`, ...
    std::vector<Cells> ratchets;  // numbered on from the walls; they stop leftward moves only

    // In pixels from the tray's top left corner.
    static Rect boxOf(const Cells& cells);
    // Only the middle of the goal's cells, so that the block is seen to arrive.
    Rect goalBox() const { return boxOf(goal).grown(-0.45 * pitch); }

    std::unique_ptr<Machine> makeMachine(MachineHost& host) const;
};

}  // namespace zandrel
