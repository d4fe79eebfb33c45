/*
 * Writes small SVG fragments as text and pairs each with the extent it covers, which makes a
 * Drawing. The helpers turn numbers and paints into attributes and elements; the public functions
 * stack these, later ones on top. Markup that uses a shared gradient goes through shaded(), which
 * puts the definitions in front, while bevelled() and halo() write their own because the colours
 * depend on the arguments. Extents are worked out apart from the markup, so a shape that grows
 * needs its extent changed with it.
 */
#include "tools/bake/kit/markup.h"

#include <array>
#include <cmath>
#include <sstream>
#include <utility>

namespace zandrel::bake {
namespace {

// Each pair holds the paint to search for and the definition that it needs, whose id must match. A
// stop without a colour is black, as SVG has it, so #shade lightens the top of any colour beneath
// it and darkens the bottom.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> gradients{{
    {"url(#shade)",
     R"(<linearGradient id="shade" x2=".35" y2="1"><stop stop-color="#fff" stop-opacity=".13"/>)"
     R"(<stop offset=".45" stop-opacity="0"/><stop offset="1" stop-opacity=".3"/></linearGradient>)"},
    {"url(#drum)", R"(<linearGradient id="drum" x2="0" y2="1"><stop stop-opacity=".75"/>)"
                   R"(<stop offset=".3" stop-opacity="0"/><stop offset=".68" stop-opacity="0"/>)"
                   R"(<stop offset="1" stop-opacity=".75"/></linearGradient>)"},
    {"url(#under)", R"(<linearGradient id="under" x2="0" y2="1"><stop stop-opacity=".6"/>)"
                    R"(<stop offset="1" stop-opacity="0"/></linearGradient>)"},
    {"url(#ball)",
     R"(<radialGradient id="ball" cx=".35" cy=".3" r=".8"><stop stop-color="#fff" stop-opacity=".85"/>)"
     R"(<stop offset=".35" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-opacity=".6"/>)"
     R"(</radialGradient>)"},
    {"url(#blot)", R"(<radialGradient id="blot"><stop offset=".35" stop-opacity=".55"/>)"
                   R"(<stop offset="1" stop-opacity="0"/></radialGradient>)"},
    {"url(#glow)", R"(<radialGradient id="glow"><stop stop-color="#ffd58a" stop-opacity=".7"/>)"
                   R"(<stop offset=".3" stop-color="#ffb650" stop-opacity=".26"/>)"
                   R"(<stop offset="1" stop-color="#ff9c30" stop-opacity="0"/></radialGradient>)"},
}};

template <class... Parts>
std::string joined(const Parts&... parts) {
    // Numbers take the stream's default form of up to six significant digits: a third is written
    // 0.333333.
    std::ostringstream text;
    (text << ... << parts);
    return text.str();
}

std::string fill(std::string_view paint, double opacity = 1) {
    return joined(" fill='", paint, "' fill-opacity='", opacity, "'");
}

// `fill='none'` is needed because SVG fills a shape with black when nothing is said.
std::string stroke(std::string_view paint, double width, double opacity = 1) {
    return joined(" fill='none' stroke='", paint, "' stroke-width='", width, "' stroke-opacity='", opacity,
                  "' stroke-linecap='round' stroke-linejoin='round'");
}

// The radius may come in negative: bevelled() takes half the edge's width off it, so a radius of 1
// with a width of 4 arrives as -1 and gives square corners.
std::string box(const Rect& r, double radius, const std::string& paint) {
    return joined("<rect x='", r.x, "' y='", r.y, "' width='", r.width, "' height='", r.height, "' rx='",
                  std::max(0.0, radius), "'", paint, "/>");
}

std::string circle(Point centre, double radius, const std::string& paint) {
    return joined("<circle cx='", centre.x, "' cy='", centre.y, "' r='", radius, "'", paint, "/>");
}

std::string polyline(std::span<const Point> points, const std::string& paint) {
    std::string list;
    for (const Point p : points) list += joined(p.x, ",", p.y, " ");
    return joined("<polyline points='", list, "'", paint, "/>");
}

// An edge that catches the light at the top, or at the bottom if it is sunk.
std::string bevelled(const Rect& r, double radius, double width, bool sunk) {
    const std::string_view upper = sunk ? "#000" : "#fff";
    const std::string_view lower = sunk ? "#fff" : "#000";
    // A stroke runs centred on its outline. The box and its radius therefore shrink by half the
    // width, which keeps the whole edge inside `r`.
    return joined("<linearGradient id='edge' x2='.2' y2='1'><stop stop-color='", upper,
                  "' stop-opacity='.5'/><stop offset='.5' stop-color='", upper,
                  "' stop-opacity='.08'/><stop offset='.55' stop-color='", lower,
                  "' stop-opacity='.08'/><stop offset='1' stop-color='", lower,
                  "' stop-opacity='.45'/></linearGradient>",
                  box(r.grown(-width / 2), radius - width / 2, stroke("url(#edge)", width)));
}

// The margin counts to each side of a point, and must cover the half of a stroke's width that lies
// beyond it.
Rect extentOf(std::span<const Point> points, double margin) {
    Rect extent;
    for (const Point p : points) extent = extent.united(Rect::around(p, 2 * margin, 2 * margin));
    return extent;
}

}  // namespace

// Only the gradients whose paint occurs in the markup are defined, each once however often it is
// used. The paint must be spelt exactly as in the table to be found.
Drawing shaded(const std::string& markup, const Rect& extent) {
    std::string definitions;
    for (const auto& [use, definition] : gradients)
        if (markup.find(use) != std::string::npos) definitions += definition;
    return {definitions + markup, extent};
}

Drawing flatBox(const Rect& area, double radius, std::string_view colour, double opacity) {
    return {box(area, radius, fill(colour, opacity)), area.grown(1)};
}

// Half of the stroke lies outside the area; growing by the full width leaves the other half to
// spare.
Drawing outline(const Rect& area, double radius, std::string_view colour, double width, double opacity) {
    return {box(area, radius, stroke(colour, width, opacity)), area.grown(width)};
}

Drawing plate(const Rect& area, double radius, std::string_view colour, double bevel) {
    std::string markup;
    // Four faint boxes, widest first, add up to a soft shadow: one layer darkens by 0.11 at the
    // rim, and all four together by about 0.37 in the middle.
    for (const double spread : {1.8, 1.2, 0.6, 0.0}) {
        const Rect shadow = Matrix::translation({bevel * 0.4, bevel})(area.grown(bevel * spread));
        markup += box(shadow, radius + bevel * spread, fill("#000", 0.11));
    }
    // The widest shadow grows by 1.8 bevels and is moved down by one, so it reaches 2.8 bevels
    // below the area; the extent allows 3.
    markup += box(area, radius, fill(colour)) + box(area, radius, fill("url(#shade)"));
    return shaded(markup + bevelled(area, radius, bevel, false), area.grown(3 * bevel));
}

// The two opacities multiply: #under starts at .6 and is filled at 0.6, so the top is darkened by
// 0.36, fading to nothing at the bottom. No shadow falls outside, so a margin of 1 is enough.
Drawing recess(const Rect& area, double radius, std::string_view colour, double bevel) {
    return shaded(box(area, radius, fill(colour)) + box(area, radius, fill("url(#under)", 0.6)) +
                      bevelled(area, radius, bevel, true),
                  area.grown(1));
}

// The extent's side is 2.2 radii, a tenth of a radius more than the disc on each side.
Drawing disc(Point centre, double radius, std::string_view colour, double opacity) {
    return {circle(centre, radius, fill(colour, opacity)), Rect::around(centre, 2.2 * radius, 2.2 * radius)};
}

// The shadow is 1.1 radii wide and moved down by 0.4, so it ends 1.5 radii below the centre,
// within the extent's 1.6.
Drawing rivet(Point centre, double radius, std::string_view colour) {
    return shaded(circle(centre + Point{0.25, 0.4} * radius, 1.1 * radius, fill("#000", 0.35)) +
                      circle(centre, radius, fill(colour)) + circle(centre, radius, fill("url(#ball)")),
                  Rect::around(centre, 3.2 * radius, 3.2 * radius));
}

// The colour has faded to nothing at the rim, so the extent can end exactly there.
Drawing halo(Point centre, double radius, std::string_view colour, double opacity) {
    return {
        joined("<radialGradient id='halo'><stop stop-color='", colour, "'/><stop offset='.4' stop-color='",
               colour, "' stop-opacity='.45'/><stop offset='1' stop-color='", colour,
               "' stop-opacity='0'/></radialGradient>", circle(centre, radius, fill("url(#halo)", opacity))),
        Rect::around(centre, 2 * radius, 2 * radius)};
}

Drawing line(std::span<const Point> points, std::string_view colour, double width, double opacity) {
    return {polyline(points, stroke(colour, width, opacity)), extentOf(points, width)};
}

// `tip` and `from` must differ, since the direction is found by dividing by their distance. With
// the tip at (10, 0), `from` at (0, 0) and a length of 4, the corners are (10, 0), (6, 2.2), (7,
// 0) and (6, -2.2); the third notches the back.
Drawing arrowhead(Point tip, Point from, double length, std::string_view colour) {
    const Point way = tip - from;
    const Point along = way * (length / std::hypot(way.x, way.y));
    const Point across = Point{-along.y, along.x} * 0.55;
    const std::array corners{tip, tip - along + across, tip - along * 0.75, tip - along - across};
    // The polyline is left open, as SVG closes a shape by itself when filling it.
    return {polyline(corners, fill(colour)), extentOf(corners, length / 10)};
}

Drawing lettering(std::string_view text, Point centre, double size, std::string_view colour) {
    // Set large and scaled down: small type would be snapped to whole units before the camera enlarges it.
    const Drawing large{joined("<text y='36' font-family='Noto Serif' font-weight='700' font-size='100' "
                               "text-anchor='middle'",
                               fill(colour), ">", text, "</text>"),
                        Rect::around({}, 110.0 * static_cast<double>(text.size()), 140)};
    // The text is set around the origin at size 100, so it is scaled there first and moved
    // afterwards. At size 20 the factor is 0.2, and three letters get an extent of 330 * 0.2 = 66
    // across.
    return large.transformed(Matrix::translation(centre) * Matrix::scaling(size / 100));
}

}  // namespace zandrel::bake
