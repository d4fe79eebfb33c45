/*
 * Turns the places a scene describes, in any units, into tile centres on the stage. The places are
 * gathered and put in tile order first; then the tile size is searched downwards from the largest,
 * since bigger tiles leave less room to spread the places. A board whose tiles would overlap or be
 * too small to tap fails the bake.
 */
#include "tools/bake/boards/layout.h"

#include <limits>

#include "puzzles/tiles.h"
#include "tools/bake/boards/cabinet.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake::boards {
namespace {

constexpr double largestTile = 84;
constexpr double tightestSpacing = 1.16;  // sockets touch
constexpr double widestSpacing = 2;
constexpr int denseBoard = 20;
constexpr double leastShrink =
    0.85;  // of a tile, for a roomier board  // with more tiles than this, smaller targets will do

Path groupOf(const Table& group) {
    Path places;
    std::vector<int> rows = group.integers("rows");
    // A grid replaces `rows`: {4, 3} becomes three rows of 4.
    if (group.has("grid")) {
        const Point grid = group.point("grid");
        rows.assign(static_cast<std::size_t>(std::max(0.0, grid.y)), static_cast<int>(grid.x));
    }
    // Rows are centred one by one: four places lie at -1.5 to 1.5, three at -1 to 1, half a step
    // in.
    for (int row = 0; row < std::ssize(rows); ++row)
        for (int column = 0; column < rows[row]; ++column)
            places.push_back({column - (rows[row] - 1) / 2.0, row - (std::ssize(rows) - 1) / 2.0});
    const int ring = group.integer("ring", 0);
    for (int i = 0; i < ring; ++i) places.push_back(polar(1, group.number("turn", 0) + 360.0 * i / ring));
    for (const Point place : group.points("places")) places.push_back(place);

    // Scaled before it is moved, so `at` is not itself scaled.
    const Point scale = group.has("scale") ? group.point("scale") : Point{1, 1};
    const Point at = group.has("at") ? group.point("at") : Point{};
    for (Point& place : places) place = at + Matrix::scaling(scale.x, scale.y)(place);
    return places;
}

Path placesOf(const Table& scene, int count) {
    Path written = groupOf(scene);
    for (const Table& group : scene.tables("groups")) {
        group.allowOnly({"grid", "rows", "ring", "turn", "places", "scale", "at"});
        for (const Point place : groupOf(group)) written.push_back(place);
    }
    if (std::ssize(written) != count)
        scene.fail(svg("the board has ", count, " tiles, but ", written.size(), " places are given"));
    if (!scene.has("order")) return written;

    const std::vector<int> order = scene.integers("order");
    if (!std::ranges::is_permutation(order, inOrder(count))) scene.fail("order", "must name every tile once");
    Path places(count);
    // `order` names the tile at each written place: with {3, 1, 2} the first place goes to tile 3.
    // The check above keeps the index in range.
    for (int i = 0; i < count; ++i) places[order[i] - 1] = written[i];
    return places;
}

template <class Measure>
double closest(const Path& places, Measure measure) {
    double least = std::numeric_limits<double>::max();
    for (std::size_t a = 0; a < places.size(); ++a)
        for (std::size_t b = 0; b < a; ++b) least = std::min(least, measure(places[a], places[b]));
    return least;
}

// Upright squares stay apart while their side is at most this: centres (30, 40) apart allow 40,
// not 50.
double squareDistance(Point a, Point b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

}  // namespace

Layout layOut(const Table& scene, int count, double spacing, double roomy, Point overhang) {
    const Path places = placesOf(scene, count);
    // The tiny margin keeps a single row from having no height, by which scaleFor divides.
    const Rect extent = boundsOf(places, 1e-6);
    const Rect room = plan::board.grown(-Cabinet::frameWidth - 4);
    const double nearest = closest(places, distance);
    const double finger = count > denseBoard ? plan::smallFingerSize : plan::fingerSize;

    // Sockets and goal marks stick out beyond the outermost tiles, and marks keep clear of the frame.
    const auto scaleFor = [&](double size) {
        return std::min({(room.width - overhang.x * size) / extent.width,
                         (room.height - overhang.y * size) / extent.height, widestSpacing * size / nearest});
    };
    // Stops at the finger size even if `spacing` is not reached; the check below then accepts
    // anything down to tightestSpacing.
    double size = largestTile;
    while (size > finger && scaleFor(size) * nearest < spacing * size) --size;
    // Looks for `roomy` within 15% of the size found, from 60 down to 51 say, and otherwise keeps
    // that size. A `roomy` of 0 passes at once.
    for (double smaller = size; smaller >= std::max(finger, size * leastShrink); --smaller) {
        if (scaleFor(smaller) * nearest < roomy * smaller) continue;
        size = smaller;
        break;
    }
    const double scale = scaleFor(size);
    // Diagonal neighbours may need touch areas smaller than their tiles.
    const double touch = std::min(size, scale * closest(places, squareDistance));
    // `nearest` is 0 when two places coincide.
    if (nearest <= 0 || scale * nearest < tightestSpacing * size || touch < finger)
        scene.fail(
            svg("tiles of ", finger, " px would overlap: spread the places more evenly, wider than high"));

    Layout layout{.tileSize = size, .touchSize = touch};
    for (const Point place : places)
        layout.places.push_back(room.centre() + (place - extent.centre()) * scale);
    return layout;
}

}  // namespace zandrel::bake::boards
