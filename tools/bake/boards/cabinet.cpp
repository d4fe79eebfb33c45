/*
 * Builds a board's plate by stacking drawings: shadow, raised frame, wood grain, sunken patterned
 * field, then studs on top. The scene's `plate` picks a row of a fixed table of styles, and its
 * `frame`, `field` and `pattern` may each override what that row gives. The constructor settles
 * and checks these choices, so the drawing methods only read them. Rectangular and round plates
 * share the drawing of the field, but the round one has a plain metal rim and no studs.
 */
#include "tools/bake/boards/cabinet.h"

#include <array>

#include "tools/bake/boards/patterns.h"
#include "tools/bake/kit/markup.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake::boards {

struct Cabinet::Style {
    enum class Studs { brackets, screws, rivets, lozenges, beads };

    std::string_view name;
    Shape (*corner)(double);
    double cornerSize;
    const char* frame;  // palette names
    const char* field;
    const char* pattern;
    Studs studs;
};

namespace {

// Takes the scene's entry, or the style's own palette name if there is none. A seven-character
// name that begins with # is passed through as it stands; the rest must be known to the palette.
std::string colourOf(const Table& scene, std::string_view key, const char* fallback, const Palette& palette) {
    std::string name = scene.text(key, fallback);
    if (name.size() == 7 && name.starts_with('#')) return name;
    std::string colour = palette.colour(name);
    if (colour.empty()) scene.fail(key, "must be a colour of the palette, or \"#rrggbb\"");
    return colour;
}

Drawing screw(Point at, double radius, const std::string& metal) {
    // The angle comes from the position, so the same plate is drawn alike on every bake: a screw
    // at (10, 20) has its slot at 130 degrees.
    const Point slot = polar(radius * 0.8, at.x * 7 + at.y * 3);  // no two are turned alike
    return rivet(at, radius, metal).add(line(Path{at - slot, at + slot}, "#000", radius * 0.3, 0.6));
}

// For the top left corner, which is at the origin.
Drawing bracket(const std::string& metal) {
    // Mirror-symmetric about its diagonal and 52 long on both arms, so flipping it fits it to the
    // other three corners.
    const Path outline{{0, 0},   {46, 0},  {52, 7},  {46, 14}, {30, 14}, {26, 19},
                       {27, 27}, {19, 26}, {14, 30}, {14, 46}, {7, 52},  {0, 46}};
    return traced(outline, "#000", 3, 0.3)
        .add(filled(outline, metal))
        .add(filled(outline, "url(#shade)"))
        .add(traced(outline, tinted(metal, 40), 0.8, 0.8))
        .add(line(Path{{34, 4}, {4, 4}, {4, 34}}, "#000", 0.8, 0.35));
}

// Evenly spaced along the sides of a box, keeping clear of its corners.
Path alongSides(const Rect& box, double spacing, double clear) {
    Path points;
    const auto side = [&](Point from, Point to) {
        const double length = distance(from, to);
        // Rounds to whole gaps, then stretches them to fit: a side of 400 with 24 kept clear at
        // each end has 352 to fill, so a spacing of 34 gives 10 gaps of 35.2 and 11 points. At
        // least one gap remains, which also keeps the division below from being by zero.
        const int gaps = std::max(1, static_cast<int>(std::lround((length - 2 * clear) / spacing)));
        for (int i = 0; i <= gaps; ++i)
            points.push_back(from + (to - from) * ((clear + (length - 2 * clear) * i / gaps) / length));
    };
    for (const double y : {box.y, box.bottom()}) side({box.x, y}, {box.right(), y});
    for (const double x : {box.x, box.right()}) side({x, box.y}, {x, box.bottom()});
    return points;
}

}  // namespace

const Cabinet::Style& Cabinet::styleOf(const Table& scene) {
    using enum Style::Studs;
    // Static, because a Cabinet keeps a reference to its row for as long as it lives.
    static constexpr std::array<Style, 6> styles{{
        {"casket", rounded, 3, "wood", "cloth", "damask", brackets},
        {"brass", chamfered, 26, "metal", "dark", "rosette", screws},
        {"iron", rounded, 14, "steel", "steel", "honeycomb", rivets},
        {"stone", chamfered, 10, "stone", "stone", "bricks", lozenges},
        {"lacquer", notched, 18, "dark", "accent", "rays", beads},
        {"porthole", rounded, 44, "metal", "wall", "waves", rivets},
    }};
    const std::string name = scene.text("plate", "casket");
    for (const Style& style : styles)
        if (style.name == name) return style;
    // No return follows, so this relies on fail never coming back.
    scene.fail("plate", "there is no plate \"" + name + "\"");
}

// The members are initialised in the order of their declaration: style_ must stay first, since the
// others take their defaults from it.
Cabinet::Cabinet(const Table& scene, const Palette& palette)
    : style_(styleOf(scene)),
      frame_(colourOf(scene, "frame", style_.frame, palette)),
      field_(tinted(colourOf(scene, "field", style_.field, palette), -28)),
      metal_(palette.colour("metal")),
      pattern_(scene.text("pattern", style_.pattern)) {
    if (!isPattern(pattern_)) scene.fail("pattern", "there is no pattern \"" + pattern_ + "\"");
}

// Leaves 43 about the content: 17 of frame and 26 of field. Small content still gets a plate of at
// least 470 by 230; the cut to the board comes last, so content near its edge gets a narrower
// margin instead of a plate that sticks out.
Rect Cabinet::around(const Rect& content) {
    return content.grown(frameWidth + 26)
        .united(Rect::around(plan::board.centre(), 470, 230))
        .intersection(plan::board);
}

Drawing Cabinet::draw(const Rect& box) const {
    const Shape shape = style_.corner(style_.cornerSize);
    // Concentric with the outer corner, which for a hollow one means larger.
    const double innerCorner = style_.corner == notched ? style_.cornerSize : style_.cornerSize * 0.7;
    // The field's box starts 14 inside the plate, and its sunken edge takes 3 more, so the flat
    // floor begins exactly frameWidth inside.
    return shadow(shape, box, 8)
        .add(raised(shape, box, frame_, 3))
        .add(engraving("grain", shape(box.grown(-3))), {}, style_.studs == Style::Studs::brackets ? 1 : 0.3)
        .add(drawField(style_.corner(innerCorner), box.grown(3 - frameWidth)))
        .add(drawStuds(box));
}

Drawing Cabinet::drawRound(const Rect& box, double rim) const {
    return shadow(circle(), box, 6)
        .add(raised(circle(), box, metal_, 2))
        .add(drawField(circle(), box.grown(-rim)));
}

Drawing Cabinet::drawField(const Shape& shape, const Rect& box) const {
    const Path floor = shape(box.grown(-3));
    Drawing field = sunk(shape, box, field_, 3).add(engraving(pattern_, floor));
    // Lamplight, centred a little above the middle. A stop without a colour is black in SVG, so
    // the warm glow is gone half way out and the rim darkens.
    field.add({svg("<radialGradient id='lit' cy='.38' r='.75'><stop stop-color='#ffe9c0' stop-opacity='.17'/>"
                   "<stop offset='.5' stop-opacity='0'/><stop offset='1' stop-opacity='.5'/></radialGradient>"
                   "<polygon fill='url(#lit)' points='",
                   pointsOf(floor), "'/>"),
               box});
    // Each stroke has its outer edge on the edge of the floor: the one of 9 is centred 7.5 inside
    // the box and covers 3 to 12. Where they overlap they add up, so the shade deepens towards the
    // rim.
    for (const double width : {2.0, 5.0, 9.0})
        field.add(traced(shape(box.grown(-3 - width / 2)), "#000", width, 0.13));
    return field.add(traced(shape(box.grown(-8)), metal_, 1, 0.6));
}

Drawing Cabinet::drawStuds(const Rect& box) const {
    // Half of frameWidth, so the studs run along the middle of the frame.
    const Rect middle = box.grown(-8.5);
    const double clear = style_.cornerSize + 10;
    Drawing studs;
    switch (style_.studs) {
        case Style::Studs::brackets:
            for (const Point flip : {Point{1, 1}, Point{-1, 1}, Point{1, -1}, Point{-1, -1}}) {
                // Scaling acts first: the corner bracket is mirrored about the origin, then moved
                // to its corner of the box.
                const Matrix place = Matrix::translation({flip.x > 0 ? box.x : box.right(),
                                                          flip.y > 0 ? box.y : box.bottom()}) *
                                     Matrix::scaling(flip.x, flip.y);
                studs.add(bracket(metal_), place);
                // Only the rivets' positions are mirrored, not their drawings, so their shading
                // falls the same way in all four corners.
                for (const Point at : {Point{12, 12}, Point{42, 7}, Point{7, 42}})
                    studs.add(rivet(place(at), at.x == at.y ? 4.2 : 2.6, metal_));
            }
            for (const double y : {middle.y, middle.bottom()})
                studs.add(raised(regular(4), Rect::around({box.centre().x, y}, 44, 11), metal_, 2));
            break;
        case Style::Studs::screws:
            for (const Point at : alongSides(middle, 130, clear))
                studs.add(screw(at, 4.2, tinted(frame_, 20)));
            break;
        case Style::Studs::rivets:
            for (const Point at : alongSides(middle, 34, clear))
                studs.add(rivet(at, 3.3, tinted(frame_, 22)));
            break;
        case Style::Studs::lozenges:
            for (const Point at : alongSides(middle, 20, clear))
                studs.add(sunk(regular(4), square(at, 11), tinted(frame_, -35), 1.5));
            // With so wide a spacing a side gets a single gap, hence just its two end points;
            // these larger lozenges cover the first and last small ones.
            for (const Point at : alongSides(middle, 1000, clear))
                studs.add(raised(regular(4), square(at, 15), metal_, 4));
            break;
        case Style::Studs::beads:
            for (const Point at : alongSides(middle, 9, clear)) studs.add(rivet(at, 2.3, metal_));
            break;
    }
    return studs;
}

}  // namespace zandrel::bake::boards
