/*
 * Builds outlines and paints them as if lit from the upper left. A `Shape` is a function from a
 * box to a closed outline, so the same shape can be asked again for a larger or smaller box.
 * `raised` and `sunk` use this to get the two edges of a slope, which `facets` joins point by
 * point, and `shadow` to spread its layers. That needs a shape to give the same number of points
 * for every box, clockwise from the same start, as those made here do.
 */
#include "tools/bake/boards/relief.h"

#include <array>

#include "tools/bake/kit/markup.h"

namespace zandrel::bake::boards {
namespace {

// Goes round a box; `corner` gives the points of the top right corner, measured from that corner.
Shape withCorners(Path corner) {
    // With y downwards, each quarter turn brings the corner's points to the next corner clockwise.
    // A cut of 10 on a box from 0 to 100 starts 90,0 then 100,10 and goes on with 100,90 then
    // 90,100.
    return [corner = std::move(corner)](const Rect& box) {
        const std::array<Point, 4> corners{
            {{box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}, {box.x, box.y}}};
        Path outline;
        double turn = 0;
        for (const Point at : corners) {
            for (const Point p : corner) outline.push_back(at + Matrix::rotation(turn)(p));
            turn += 90;
        }
        return outline;
    };
}

// The slope between two outlines, each facet lit by the way it faces. `sign` is -1 for a slope inwards.
Drawing facets(const Path& outer, const Path& inner, double sign) {
    const Point light = polar(1, -32);
    std::string markup;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        const Point edge = outer[next] - outer[i];
        // The cosine between the light and the facet's outward normal, which holds only for a
        // clockwise outline. A top edge gets 0.85 and turns white at opacity 0.34; a right edge
        // gets -0.53 and turns black at 0.26. The floor of 1e-6 keeps two equal points from
        // dividing by zero.
        const double lit = sign * (edge.y * light.x - edge.x * light.y) / std::max(distance(edge, {}), 1e-6);
        markup +=
            svg("<polygon points='", pointsOf({outer[i], outer[next], inner[next], inner[i]}), "' fill='",
                lit > 0 ? "#fff" : "#000", "' opacity='", std::abs(lit) * (lit > 0 ? 0.4 : 0.5), "'/>");
    }
    return {markup, boundsOf(outer, 1)};
}

}  // namespace

Rect boundsOf(const Path& path, double margin) {
    Rect bounds;
    for (const Point p : path) bounds = bounds.united(square(p, 2 * margin));
    return bounds;
}

// Serves both as a polygon's points and, after an M, as path data.
std::string pointsOf(const Path& path) {
    std::string list;
    for (const Point p : path) list += svg(p.x, ",", p.y, " ");
    return list;
}

Path arc(Point centre, double radius, double fromDegrees, double toDegrees) {
    // A step for every 5 degrees and 6 more, so even an empty span never divides by zero. A
    // quarter turn has 24 steps and 25 points, as both ends are included.
    const int steps = 6 + static_cast<int>(std::abs(toDegrees - fromDegrees) / 5);
    Path path;
    for (int i = 0; i <= steps; ++i)
        path.push_back(centre + polar(radius, std::lerp(fromDegrees, toDegrees, 1.0 * i / steps)));
    return path;
}

Shape radial(int points, const std::function<double(double)>& radius) {
    return [=](const Rect& box) {
        Path outline;
        for (int i = 0; i < points; ++i) {
            const double degrees = 360.0 * i / points;
            // Radius 1 touches the sides of the box, and a box that is not square stretches the
            // outline with it.
            outline.push_back(Matrix::stretching(square({}, 2), box)(polar(radius(degrees), degrees)));
        }
        return outline;
    };
}

Shape circle() {
    return regular(72);
}

// Corners lie on the ellipse within the box, the first at the top when `turn` is 0. Four corners
// turned by 45 therefore reach only 0.71 of the way to each side.
Shape regular(int corners, double turn) {
    return [=](const Rect& box) {
        Path outline;
        for (int i = 0; i < corners; ++i)
            outline.push_back(Matrix::stretching(square({}, 2), box)(polar(1, turn + 360.0 * i / corners)));
        return outline;
    };
}

Shape rounded(double radius) {
    return withCorners(arc({-radius, radius}, radius, 0, 90));
}

Shape chamfered(double cut) {
    return withCorners({{-cut, 0}, {0, cut}});
}

Shape notched(double radius) {
    // Centred on the corner itself and run backwards, from its left to below it, so the arc bites
    // inwards while the outline still goes clockwise.
    return withCorners(arc({}, radius, 270, 180));
}

Drawing filled(const Path& outline, std::string_view paint, double opacity) {
    return shaded(
        svg("<polygon points='", pointsOf(outline), "' fill='", paint, "' opacity='", opacity, "'/>"),
        boundsOf(outline, 1));
}

Drawing traced(const Path& outline, std::string_view colour, double width, double opacity) {
    return {svg("<polygon points='", pointsOf(outline), "' fill='none' stroke-linejoin='round' stroke='",
                colour, "' stroke-width='", width, "' opacity='", opacity, "'/>"),
            boundsOf(outline, width + 1)};
}

Drawing shadow(const Shape& shape, const Rect& box, double height) {
    Drawing drawing;
    // The layers overlap, which softens the edge: 14% dark at the rim, about 45% where all four
    // lie.
    for (const double spread : {1.0, 0.7, 0.4, 0.1})
        drawing.add(filled(shape(box.grown(height * spread)), "#000", 0.14),
                    Matrix::translation({height * 0.35, height * 0.8}));
    return drawing;
}

Drawing raised(const Shape& shape, const Rect& box, std::string_view colour, double bevel) {
    const Path outline = shape(box);
    return filled(outline, colour)
        .add(filled(outline, "url(#shade)"))
        .add(facets(outline, shape(box.grown(-bevel)), 1))
        .add(traced(outline, "#000", 0.6, 0.45));
}

Drawing sunk(const Shape& shape, const Rect& box, std::string_view colour, double bevel) {
    const Path floor = shape(box.grown(-bevel));
    // The sign of -1 darkens the slopes at the upper left, which face away from the light in a
    // hollow.
    return facets(shape(box), floor, -1).add(filled(floor, colour)).add(traced(floor, "#000", 0.8, 0.5));
}

// The groove shows 2 on either side of the rail, which `railReach` in links.cpp counts on.
Drawing inlay(const Path& path, std::string_view colour, double width) {
    return Drawing{}
        .add(line(path, "#fff", width + 4, 0.14), Matrix::translation({0.5, 0.9}))
        .add(line(path, "#120c0a", width + 4, 0.85))
        .add(line(path, colour, width))
        .add(line(path, "#000", width * 0.3, 0.25), Matrix::translation(Point{0.3, 0.3} * width))
        .add(line(path, "#fff", width * 0.28, 0.5), Matrix::translation(Point{-0.18, -0.18} * width));
}

Drawing turnArrow(Point centre, double radius, bool clockwise, std::string_view colour) {
    const Point end = polar(radius, 340);
    const Point across = polar(radius * 0.55, 350);
    // Drawn clockwise about the origin, then mirrored if need be, and moved last, since mirroring
    // after the move would flip the centre too. The head points along 80 degrees, 10 inwards of
    // the arc's tangent at its end, to follow the bend.
    return line(arc({}, radius, 75, 340), colour, radius * 0.3)
        .add(filled({end + across, end + polar(radius * 0.85, 80), end - across}, colour))
        .transformed(Matrix::translation(centre) * Matrix::scaling(clockwise ? 1 : -1, 1));
}

}  // namespace zandrel::bake::boards
