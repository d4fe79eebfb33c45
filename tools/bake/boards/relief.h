// Outlines, and the bevelled relief in which every part of a board is drawn. Light falls from the top left.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/core/drawing.h"

namespace zandrel::bake::boards {

using Path = std::vector<Point>;

// Fills a box with a clockwise outline, always of the same number of points.
using Shape = std::function<Path(const Rect&)>;

template <class... Parts>
std::string svg(const Parts&... parts) {
    std::ostringstream text;
    (text << ... << parts);
    return text.str();
}

inline double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
// Clockwise from straight up.
inline Point polar(double radius, double degrees) {
    return Matrix::rotation(degrees)(Point{0, -radius});
}
inline Rect square(Point centre, double side) {
    return Rect::around(centre, side, side);
}

Rect boundsOf(const Path& path, double margin);
std::string pointsOf(const Path& path);  // for a `points` attribute
Path arc(Point centre, double radius, double fromDegrees, double toDegrees);

Shape circle();
Shape rounded(double radius);
Shape chamfered(double cut);
Shape notched(double radius);  // with hollow corners
Shape regular(int corners, double turn = 0);
// A circle whose radius, from 0 to 1, depends on the angle.
Shape radial(int points, const std::function<double(double degrees)>& radius);

Drawing filled(const Path& outline, std::string_view paint, double opacity = 1);
Drawing traced(const Path& outline, std::string_view colour, double width, double opacity = 1);
Drawing shadow(const Shape& shape, const Rect& box, double height);
Drawing raised(const Shape& shape, const Rect& box, std::string_view colour, double bevel);
Drawing sunk(const Shape& shape, const Rect& box, std::string_view colour, double bevel);
// A strip of metal lying in a groove.
Drawing inlay(const Path& path, std::string_view colour, double width);
// An arrow that goes most of the way round a circle.
Drawing turnArrow(Point centre, double radius, bool clockwise, std::string_view colour);

}  // namespace zandrel::bake::boards
