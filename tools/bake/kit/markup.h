// Small shaded shapes for the art that is drawn in code: plates, rivets, lines and lettering.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tools/bake/core/drawing.h"

namespace zandrel::bake {

// Free markup that may use the house gradients: url(#shade), #ball, #drum, #under, #blot and #glow.
Drawing shaded(const std::string& markup, const Rect& extent);

Drawing flatBox(const Rect& box, double radius, std::string_view colour, double opacity = 1);
Drawing outline(const Rect& box, double radius, std::string_view colour, double width, double opacity = 1);
Drawing plate(const Rect& box, double radius, std::string_view colour, double bevel);   // raised, with shadow
Drawing recess(const Rect& box, double radius, std::string_view colour, double bevel);  // sunk
Drawing disc(Point centre, double radius, std::string_view colour, double opacity = 1);
Drawing rivet(Point centre, double radius, std::string_view colour);
Drawing halo(Point centre, double radius, std::string_view colour, double opacity);
Drawing line(std::span<const Point> points, std::string_view colour, double width, double opacity = 1);
Drawing arrowhead(Point tip, Point from, double length, std::string_view colour);
// Latin letters and digits in the game's typeface, centred on a point.
Drawing lettering(std::string_view text, Point centre, double size, std::string_view colour);

}  // namespace zandrel::bake
