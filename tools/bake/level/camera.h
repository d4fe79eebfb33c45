// Frames a close-up.
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace zandrel::bake {

// Something that must be in the picture, and would like this much enlargement.
struct Demand {
    Rect box;
    double zoom = 1;
};

// Where a close-up's subject may lie on the stage, clear of the panels and of its badges.
Rect safeArea(bool hasBadge);

// Shows the whole body if the demands allow, else as much of it as they do, and never more than the room.
Matrix frameCloseUp(const Rect& body, const std::vector<Demand>& demands, const Rect& safe);

// Shows `width` of the room about a point.
Matrix cameraAt(Point centre, double width);

// The shortest move that brings a box inside another.
Point shiftInto(const Rect& box, const Rect& bounds);

}  // namespace zandrel::bake
