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

// Straight where that crosses no other tile. There are none on a board where every tile lists every other.
std::vector<Link> routeLinks(const Neighbours& neighbours, const Layout& layout, const Table& scene);

// On a board where two linked tiles trade places, `bothWays` puts a head at each end of a link that goes
// both ways, if every such link has room for two.
Drawing drawLinks(const std::vector<Link>& links, double tileSize, const std::string& metal, bool bothWays);

double markSize(const Layout& layout);

// For each place, a spot on its rim that keeps clear of links, of other places and of `buttons`.
Path placeMarks(const Layout& layout, const TileArt& art, const std::vector<Link>& links,
                const Path& buttons);

}  // namespace zandrel::bake::boards
