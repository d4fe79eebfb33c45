/*
 * Turns the name of an ornament into SVG markup that fills an outline. Motifs from a table are
 * repeated as cells, while rays and the rosette are computed from the distance they must reach.
 * All are drawn about the origin as path data, which `cut` strokes as grooves and `solid` fills
 * with a faint white. `engraving` then moves the result to the middle of the outline's box and
 * clips it, so the ornaments may run over the edge.
 */
#include "tools/bake/boards/patterns.h"

#include <algorithm>
#include <array>

namespace zandrel::bake::boards {
namespace {

// Path data, drawn about the origin and repeated every width by height.
struct Pattern {
    std::string_view name;
    double width;
    double height;
    std::string_view lines;
    std::string_view solids;
};

// The 9 must match the rows: one more would not compile, and one fewer would leave an entry with
// an empty name and a width of zero, by which `repeated` divides.
constexpr std::array<Pattern, 9> repeating{{
    {"plain", 800, 800, "", ""},
    {"damask", 44, 60, "M0-30Q4-12 22 0Q4 12 0 30Q-4 12-22 0Q-4-12 0-30",
     "M0-9Q5-3 0 3Q-5-3 0-9M0 4Q6-3 9 2Q4 2 0 8Q-4 2-9 2Q-6-3 0 4M22 26l3 4l-3 4l-3-4z"},
    {"lattice", 26, 26, "M-13 0L0-13L13 0L0 13Z", "M0-2.5L2.5 0L0 2.5L-2.5 0Z"},
    {"waves", 36, 22, "M-18 0Q0-22 18 0M-11 0Q0-12 11 0M0 11Q18-11 36 11M7 11Q18-1 29 11", ""},
    {"bricks", 72, 52, "M-36 0H36M-36 26H36M0 0V26M36 26V52M9 8l7 3l3 6M-22 36l9 2",
     "M-34 2H-2V6H-34ZM2 28H34V32H2Z"},
    {"meander", 32, 32, "M-16 12H12V-12H-10V4H4V-4H-3", ""},
    {"honeycomb", 45, 26, "M-15 0L-7.5-13H7.5L15 0L7.5 13H-7.5ZM15 0H30", ""},
    {"stars", 110, 86, "M-30-20L-6-30L14-12M30 22L48 8",
     "M-30-26l1.5 4.5l4.5 1.5l-4.5 1.5l-1.5 4.5l-1.5-4.5l-4.5-1.5l4.5-1.5zM-6-33l3 3l-3 3l-3-3z"
     "M14-15l3 3l-3 3l-3-3zM30 14l2 6l6 2l-6 2l-2 6l-2-6l-6-2l6-2zM48 6l2 2l-2 2l-2-2z"
     "M-20 24l2 2l-2 2l-2-2zM-44 8l2 2l-2 2l-2-2zM2 6l2 2l-2 2l-2-2zM42-32l2 2l-2 2l-2-2z"},
    {"grain", 190, 23,
     "M-95 0C-40-3 30 3 95 0M-95 5C-30 9 20 2 95 5M-95 12C-50 9 40 11 95 12M-60 17C-20 14 10 21 50 17", ""},
}};

// The white copy lies a little down and to the right under the dark one, like light caught on the
// far lip of a groove.
std::string cut(std::string_view lines) {
    return svg("<g fill='none' stroke-width='.9'><path d='", lines,
               "' stroke='#fff' opacity='.09' transform='translate(.6 .8)'/><path d='", lines,
               "' stroke='#000' opacity='.24'/></g>");
}

std::string solid(std::string_view path, double opacity) {
    return svg("<path d='", path, "' fill='#fff' opacity='", opacity, "'/>");
}

std::string repeated(const Pattern& pattern, const Rect& box) {
    std::string markup =
        svg("<defs><g id='motif'>", cut(pattern.lines), solid(pattern.solids, 0.09), "</g></defs>");
    // Cells are counted each way from the one in the middle, with one to spare for the part that
    // the cast drops. For a box 300 wide and cells of 44, 150 / 44 gives 3, so columns -4 to 4
    // span 396.
    const int across = static_cast<int>(box.width / 2 / pattern.width) + 1;
    const int down = static_cast<int>(box.height / 2 / pattern.height) + 1;
    for (int row = -down; row <= down; ++row)
        for (int column = -across; column <= across; ++column)
            markup +=
                svg("<use href='#motif' x='", column * pattern.width, "' y='", row * pattern.height, "'/>");
    return markup;
}

// Wedges 5 degrees wide, one every 10 degrees, so that gaps are as wide as rays. Points that
// follow the move in the path data are read as lines.
std::string rays(double reach) {
    std::string wedges;
    for (int degrees = 0; degrees < 360; degrees += 10)
        wedges += "M0 0 " + pointsOf({polar(reach, degrees - 2.5), polar(reach, degrees + 2.5)}) + "Z";
    return solid(wedges, 0.05) + cut(wedges);
}

// Engine turning, as on a watch case.
std::string rosette(double reach) {
    std::string loops;
    // Rings lie 9 apart. Dividing by `ring` keeps each wave 3.6 high whatever the radius, and the
    // changing sign sets crests against troughs: neighbours come within 1.8 but never cross.
    for (int ring = 2; ring * 9 < reach; ++ring) {
        const Shape wavy = radial(192, [ring](double degrees) {
            return 1 + (ring % 2 == 0 ? 0.4 : -0.4) / ring * std::cos(degrees * 24 * std::numbers::pi / 180);
        });
        loops += "M" + pointsOf(wavy(square({}, ring * 18))) + "Z";
    }
    return cut(loops);
}

// Points into the static table, so the result stays valid; null if the name is not there.
const Pattern* findRepeating(std::string_view name) {
    const auto* found = std::ranges::find(repeating, name, &Pattern::name);
    return found != repeating.end() ? found : nullptr;
}

}  // namespace

bool isPattern(std::string_view name) {
    return name == "rays" || name == "rosette" || findRepeating(name) != nullptr;
}

// A name that `isPattern` does not know is drawn as a rosette here, without an error.
Drawing engraving(std::string_view pattern, const Path& outline) {
    const Rect box = boundsOf(outline, 1);
    // Half the diagonal, so that rays and rings get to the corners: 250 for a box of 300 by 400.
    const double reach = std::hypot(box.width, box.height) / 2;
    const Pattern* motif = findRepeating(pattern);
    const std::string art = motif != nullptr    ? repeated(*motif, box)
                            : pattern == "rays" ? rays(reach)
                                                : rosette(reach);
    return {svg("<clipPath id='field'><polygon points='", pointsOf(outline),
                "'/></clipPath><g clip-path='url(#field)'><g transform='translate(", box.centre().x, " ",
                box.centre().y, ")'>", art, "</g></g>"),
            box};
}

}  // namespace zandrel::bake::boards
