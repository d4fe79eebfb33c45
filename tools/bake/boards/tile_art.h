// What a board's tiles, their sockets and their goal marks look like.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "puzzles/tiles.h"
#include "tools/bake/boards/relief.h"
#include "tools/bake/kit/library.h"

namespace zandrel::bake::boards {

// Everything is drawn about the origin.
class TileArt {
public:
    // Reads `tile`, `faces`, `pick` and `tinted`. The signs are handed out in the order in which the goal
    // first shows each frame, so that the solved board counts up.
    TileArt(const Table& scene, const Palette& palette, Library& library, const Faces& goal, int blank);

    Drawing tile(int frame, double size) const;
    Drawing lit(int frame, double size) const;
    Drawing socket(double size) const;
    Drawing mark(int frame, double size) const;
    // All that a goal mark covers, whatever its face: the blank has none.
    Drawing markFootprint(double size) const;
    Drawing sign(int frame, double size) const;  // a face's sign alone, on nothing
    std::string hue(int frame) const;

    // How far a tile of size 1 reaches from its centre in a direction.
    double reach(Point direction) const;

    // The side of the sign on a tile, or on a goal mark, of a size.
    double signOnTile(double size) const;
    static double signOnMark(double size) { return size * markSignShare; }
    static constexpr double markSignShare = 0.74;

private:
    Drawing markRim() const;
    Drawing piece(int frame, double size, const std::string& ground) const;
    std::string ground(int frame) const;

    Shape shape_;   // these two are used at size 100, and the result scaled
    Shape window_;  // the enamel within the rim
    bool toothed_ = false;
    double signSize_ = 58;
    std::string metal_;
    std::string paper_;
    int blank_ = 0;
    bool jewels_ = false;
    bool tinted_ = false;
    std::map<int, int> signOfFrame_;  // an index into signs_
    std::vector<Drawing> signs_;
};

}  // namespace zandrel::bake::boards
