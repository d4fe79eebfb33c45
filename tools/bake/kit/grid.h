// Lays equal square cells out in a box.
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace zandrel::bake {

// Rows of `columns` cells, as large as fit, in reading order; a short last row is centred.
std::vector<Rect> gridCells(const Rect& box, int count, int columns);

// The number of columns that makes the cells largest.
int bestColumns(const Rect& box, int count);

// Cells clockwise from the top, as large as fit.
std::vector<Rect> ringCells(const Rect& box, int count);

Rect scaledAboutCentre(const Rect& box, double factor);

}  // namespace zandrel::bake
