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

// Shows the whole body and all that its moving parts reach if the demands allow, else as much of it as they
// do, the body's foot first, and never more than the room.
Matrix frameCloseUp(const Rect& body, const Rect& reach, const std::vector<Demand>& demands,
                    const Rect& safe);

// Shows `width` of the room about a point.
Matrix cameraAt(Point centre, double width);

// The shortest move that brings a box inside another.
Point shiftInto(const Rect& box, const Rect& bounds);

}  // namespace zandrel::bake
