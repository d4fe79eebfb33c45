// Rings of sliding tiles around a hub, and a disc in the hub that turns. A tile enters or leaves the
// hub only through the disc's opening, which the board draws as a pointer bridging the hub to the place it
// faces.
#pragma once

#include "puzzles/puzzle_rules.h"
#include "puzzles/tiles.h"

namespace zandrel {

// Tiles are numbered spoke by spoke, clockwise, each spoke from the outside in; the last is the centre.
// A deal turns the opening to the first spoke.
struct CentreDiscSlidePuzzle {
    static constexpr int spokes = 8;
    static constexpr int rings = 3;
    static constexpr int centre = spokes * rings + 1;
    static constexpr double turnDegrees = 360.0 / spokes;
    static constexpr int anticlockwiseButton = 1;
    static constexpr int clockwiseButton = 2;

    Faces start;
    Faces goal;
    int blank = 0;

    static Neighbours neighbours();
    static std::string pathOf(int tile);  // from the board

    std::unique_ptr<Machine> makeMachine(MachineHost& host) const;
};

}  // namespace zandrel
