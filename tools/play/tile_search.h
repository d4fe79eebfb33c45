// Finds a way from one arrangement of faces to another, for every board whose moves shift faces along links.
#pragma once

#include <functional>
#include <vector>

#include "puzzles/tiles.h"

namespace zandrel::play {

// Each tile's face goes to the next tile, the last one's to the first; two tiles simply exchange.
using TileMove = std::vector<int>;

struct TileProblem {
    Faces start;
    Faces goal;
    int blank = 0;  // a face that goes wherever the others leave room
    std::vector<TileMove> moves;
    std::function<bool(const TileMove&, const Faces&)> allows;  // empty: always
};

// Indices into `moves`: a fairly short way, not the shortest. Throws std::runtime_error if it finds none.
std::vector<int> searchTiles(const TileProblem& problem);

}  // namespace zandrel::play
