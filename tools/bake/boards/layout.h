// Where a board's tiles lie: read from the scene in units of its own choosing, and fitted to the stage.
#pragma once

#include "tools/bake/boards/relief.h"
#include "tools/bake/core/source.h"

namespace zandrel::bake::boards {

struct Layout {
    Path places;  // on the stage, tile 1 first
    double tileSize = 0;
    double touchSize = 0;  // the side of a tile's touch area; no two overlap

    Rect bounds() const { return boundsOf(places, tileSize * 0.6); }
};

// Reads `grid`, `rows`, `ring`, `places` and their kin, or `groups` of them. Tiles are made as large as
// leaves `spacing` times their size from centre to centre; and a little smaller, if that leaves `roomy`.
// `overhang` is how many tiles' sizes, across and down, the sockets and goal marks add to the outermost
// places.
Layout layOut(const Table& scene, int count, double spacing, double roomy = 0, Point overhang = {1.7, 1.6});

}  // namespace zandrel::bake::boards
