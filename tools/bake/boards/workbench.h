// What every kind of board is drawn with, and the kinds themselves.
#pragma once

#include "puzzles/centre_disc_slide.h"
#include "puzzles/pair_match.h"
#include "puzzles/rotating_wheel.h"
#include "puzzles/sliding_block.h"
#include "tools/bake/boards/boards.h"
#include "tools/bake/boards/cabinet.h"
#include "tools/bake/boards/tile_art.h"

namespace zandrel::bake::boards {

// On the stage, the least side of a sign, badge or goal mark that a player must tell apart on a board.
constexpr double leastSign = 16;

struct Workbench {
    const Table& scene;
    Palette palette;
    Cabinet cabinet;
    Library& library;
    PackageBuilder& package;

    TileArt tileArt(const Faces& goal, int blank) const { return {scene, palette, library, goal, blank}; }
    // A clip symbol that shows one drawing on each frame and is touched within `area`.
    std::string flipbook(const std::vector<Drawing>& frames, const Rect& area) const;
    // One frame for each face of the goal.
    std::string tileSymbol(const TileArt& art, const Faces& goal, double size, double touchSize) const;
    // A round button bearing a sign; frame 2 shows it pressed.
    std::string buttonSymbol(const Drawing& sign, double size) const;
    Drawing button(const Drawing& sign, double size, bool pressed = false) const;
};

Placement placed(std::string name, std::string symbol, Point at);
// A board's picture, reduced to the size of a hint.
Drawing asHint(const Drawing& picture, const Rect& box);

// Any board whose tiles move along links; `swaps` for one where two linked tiles trade places.
BoardArt drawLinked(const Faces& goal, const Neighbours& neighbours, int blank, bool swaps,
                    const Workbench& bench);
BoardArt drawWheels(const RotatingWheelPuzzle& puzzle, const Workbench& bench);
BoardArt drawPairs(const PairMatchPuzzle& puzzle, const Workbench& bench);
BoardArt drawCentreDisc(const CentreDiscSlidePuzzle& puzzle, const Workbench& bench);
BoardArt drawBlocks(const SlidingBlockPuzzle& puzzle, const Workbench& bench);

}  // namespace zandrel::bake::boards
