// A board on which a tapped tile slides into an empty place beside it.
#pragma once

#include "puzzles/puzzle_rules.h"
#include "puzzles/tiles.h"

namespace zandrel {

struct SlideIntoBlankPuzzle {
    // The first level's board moves slowly and in silence; all later ones are quick and click.
    enum class Pace { brisk, gentle };

    Faces start;
    Faces goal;
    Neighbours neighbours;  // of several empty neighbours, the last in the list takes the tile
    int blank = 0;          // the face that shows an empty place
    Pace pace = Pace::brisk;

    // Where a tap sends the tile while the board shows `faces`; 0 when it cannot move.
    int targetOf(int tile, const Faces& faces) const;

    std::unique_ptr<Machine> makeMachine(MachineHost& host) const;
};

}  // namespace zandrel
