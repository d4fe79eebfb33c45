// The rails between a board's places, and the spots between them where goal marks fit.
#pragma once

#include "puzzles/tiles.h"
#include "tools/bake/boards/layout.h"
#include "tools/bake/boards/tile_art.h"

namespace zandrel::bake::boards {

struct Link {
    Path path;  // from centre to centre, in many short steps
    bool oneWay = false;
};

// Straight where that crosses no other tile, else bowed round the outside of the board where there is room.
// There are none on a board where every tile lists every other.
std::vector<Link> routeLinks(const Neighbours& neighbours, const Layout& layout, const Table& scene);

// The arrowheads of one-way links (a second one halfway along a long one) and, on a board where two linked
// tiles trade places (`bothWays`), one at each end of a link that goes both ways, if every such link has
// room for two.
std::vector<Path> arrowheads(const std::vector<Link>& links, double tileSize, bool bothWays);
Drawing drawLinks(const std::vector<Link>& links, const std::vector<Path>& heads, double tileSize,
                  const std::string& metal);

double markSize(const Layout& layout);
// How much of a goal mark's ink may meet a link's, in square pixels: the soft edges of two that only touch.
inline constexpr double markTouch = 6;

// For each place, a spot on its rim that keeps clear of links and their heads, of other places and of
// `buttons`. The places that `bare` marks true, such as the blank's, bear no mark and take no room.
Path placeMarks(const Layout& layout, const TileArt& art, const std::vector<Link>& links,
                const std::vector<Path>& heads, const Path& buttons, const std::vector<bool>& bare = {});

}  // namespace zandrel::bake::boards
