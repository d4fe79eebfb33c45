/*
 * Works out cell centres as offsets from the middle of the box, counted in cells, and scales them
 * by the largest cell size that fits. Grids and rings both come out centred, with any spare room
 * left around them.
 */
#include "tools/bake/kit/grid.h"

namespace zandrel::bake {
namespace {

// Division rounded up: 7 cells in 3 columns need (7 + 2) / 3 = 3 rows.
int rowsFor(int count, int columns) {
    return (count + columns - 1) / columns;
}

double cellSize(const Rect& box, int count, int columns) {
    return std::min(box.width / columns, box.height / rowsFor(count, columns));
}

}  // namespace

std::vector<Rect> gridCells(const Rect& box, int count, int columns) {
    // `count` must be at least 1, since std::clamp needs a lower bound that is not above the
    // upper.
    columns = std::clamp(columns, 1, count);
    const double size = cellSize(box, count, columns);
    std::vector<Rect> cells;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int inRow = std::min(columns, count - row * columns);
        // With 5 cells in 3 columns, the last row holds 2, at -0.5 and 0.5 across, and the two
        // rows lie at -0.5 and 0.5 down.
        const Point offset{index % columns - (inRow - 1) / 2.0, row - (rowsFor(count, columns) - 1) / 2.0};
        cells.push_back(Rect::around(box.centre() + offset * size, size, size));
    }
    return cells;
}

int bestColumns(const Rect& box, int count) {
    // A further row must earn its place: fewer rows are easier to read.
    constexpr double worthARow = 1.25;
    // Starts from a single row. Four cells in a 200 by 200 box are 50 wide so; two rows make them
    // 100, more than 1.25 times 50, and win.
    int best = count;
    for (int rows = 2; rows <= count; ++rows) {
        const int columns = rowsFor(count, rows);
        if (cellSize(box, count, columns) > worthARow * cellSize(box, count, best)) best = columns;
    }
    return best;
}

std::vector<Rect> ringCells(const Rect& box, int count) {
    const double span = std::min(box.width, box.height);
    // Upright squares on a circle clear each other at any angle when this far apart.
    const double radiusInCells = std::max(0.75, 0.62 / std::sin(std::numbers::pi / std::max(count, 2)));
    // The centres span two radii, and half a cell sticks out at either end. For two cells the
    // radius is 0.75, so a span of 100 gives cells of 40.
    const double size = span / (2 * radiusInCells + 1);
    std::vector<Rect> cells;
    for (int index = 0; index < count; ++index) {
        const Point offset = Matrix::rotation(360.0 * index / count)(Point{0, -radiusInCells * size});
        cells.push_back(Rect::around(box.centre() + offset, size, size));
    }
    return cells;
}

Rect scaledAboutCentre(const Rect& box, double factor) {
    return Rect::around(box.centre(), box.width * factor, box.height * factor);
}

}  // namespace zandrel::bake
