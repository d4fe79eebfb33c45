// A board on which the player picks two linked tiles and they change places.
#pragma once

#include "puzzles/puzzle_rules.h"
#include "puzzles/tiles.h"

namespace zandrel {

struct SelectTwoSwapPuzzle {
    static constexpr std::uint32_t white = 0xFFFFFF;
    static constexpr std::uint32_t green = 0x00FF00;

    Faces start;
    Faces goal;
    Neighbours neighbours;       // what a tile may change with when it is picked first; may be one-way
    int blank = 0;               // when given, the second pick must show this face, the empty place
    bool settle = false;         // after the move both tiles ease to their normal size
    bool instant = false;        // the faces change at once, with no move and no settling
    std::uint32_t glow = white;  // of a picked tile
    bool lingers = false;        // the finished board stays on show for half a second
    bool rescale = false;        // a refused pair eases to its normal size

    bool allows(int first, int second, const Faces& faces) const;

    std::unique_ptr<Machine> makeMachine(MachineHost& host) const;
};

}  // namespace zandrel
