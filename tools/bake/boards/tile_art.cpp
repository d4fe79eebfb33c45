/*
 * Draws the tiles, sockets and goal marks of a board from a few outlines and one set of signs. The
 * constructor settles the outlines, the colours and the sign of each goal frame; the drawing
 * methods then only read that state. They build a picture in the coordinates of unitBox, layer by
 * layer from back to front, and scale it with sized, so that rims and bevels grow with the tile.
 * The blank, and a frame that the goal does not contain, have no sign, and looking one up throws.
 */
#include "tools/bake/boards/tile_art.h"

#include <array>

#include "tools/bake/kit/markup.h"

namespace zandrel::bake::boards {
namespace {

constexpr Rect unitBox = faceBox;
constexpr double jewelReach = 1.12;  // a stone is cut a little larger than the box of its sign
constexpr std::array<const char*, 9> hues{"#d8343f", "#2f7fe0", "#f0b824", "#2fae62", "#a555d8",
                                          "#f07d26", "#36c6cf", "#ee7fb4", "#dfe4ea"};

// Is 1 at 0 degrees and swings `lobes` times in a full turn: with 5 lobes it is back at 1 after 72
// degrees.
double wave(double degrees, int lobes) {
    return std::cos(degrees * lobes * std::numbers::pi / 180);
}

// Asks for two outline points to a tip. With 5 tips, wave is cos 0 = 1 at 0 degrees, which gives
// the full radius, and cos 180 = -1 at 36 degrees, which gives the waist.
Shape star(int points, double waist) {
    return radial(2 * points, [=](double degrees) { return wave(degrees, points) > 0 ? 1 : waist; });
}

// The outline is given in the coordinates of unitBox and stretched to the box asked for, so its
// corners shrink with the box. Points may lie outside unitBox, and then land outside the box in
// proportion.
Shape fixed(Path outline) {
    return [outline = std::move(outline)](const Rect& box) {
        Path placed;
        for (const Point p : outline) placed.push_back(Matrix::stretching(unitBox, box)(p));
        return placed;
    };
}

// Cut stones, each of its own colour and its own shape.
std::vector<Drawing> jewels() {
    // The loop below pairs cuts with hues by position, and the length comes from hues. A hue added
    // without a cut would leave an empty Shape here, which throws when it is called.
    const std::array<Shape, hues.size()> cuts{
        regular(12, 15),
        fixed({{0, -56}, {42, 0}, {0, 56}, {-42, 0}}),
        star(5, 0.55),
        fixed({{0, -54}, {52, 36}, {-52, 36}}),
        fixed({{-39, -39}, {39, -39}, {39, 39}, {-39, 39}}),
        fixed({{-17, -48},
               {17, -48},
               {17, -17},
               {48, -17},
               {48, 17},
               {17, 17},
               {17, 48},
               {-17, 48},
               {-17, 17},
               {-48, 17},
               {-48, -17},
               {-17, -17}}),
        fixed({{0, -54}, {32, 2}, {34, 26}, {16, 48}, {-16, 48}, {-34, 26}, {-32, 2}}),
        fixed({{0, -24},
               {16, -42},
               {36, -40},
               {49, -20},
               {42, 6},
               {0, 48},
               {-42, 6},
               {-49, -20},
               {-36, -40},
               {-16, -42}}),
        fixed({{-30, -28}, {30, -28}, {54, 0}, {30, 28}, {-30, 28}, {-54, 0}}),
    };
    std::vector<Drawing> stones;
    for (const Shape& cut : cuts) {
        const std::string hue = hues.at(stones.size());
        // Each side grows by 0.12 * 100 / 2 = 6, so a stone is cut in a box 112 wide. Whatever
        // states or limits the size of a sign has to reckon with this through jewelReach.
        const Rect box = unitBox.grown((jewelReach - 1) * unitBox.width / 2);
        const Path table = cut(box.grown(-25));
        stones.push_back(traced(cut(box), "#000", 7, 0.45)
                             .add(raised(cut, box, hue, 25))
                             .add(filled(table, tinted(hue, 18)))
                             .add(filled(table, "url(#shade)"))
                             .add(traced(table, "#fff", 1.6, 0.5))
                             .add(traced(cut(box), tinted(hue, 50), 2, 0.8))
                             .add(filled(star(4, 0.25)(square({-12, -14}, 30)), "#fff", 0.9)));
    }
    return stones;
}

Drawing sized(const Drawing& drawing, double size) {
    return drawing.transformed(Matrix::scaling(size / unitBox.width));
}

}  // namespace

TileArt::TileArt(const Table& scene, const Palette& palette, Library& library, const Faces& goal, int blank)
    : shape_(circle()),
      window_(circle()),
      metal_(palette.colour("metal")),
      paper_(palette.colour("paper")),
      blank_(blank) {
    const std::string style = scene.text("tile", "disc");
    if (style == "square") {
        // The rounding and the inset of 3 are worked out once, at unitBox; fixed then scales both
        // with the box, so a smaller window gets tighter corners.
        shape_ = fixed(rounded(15)(unitBox.grown(-3)));
        window_ = shape_;
        signSize_ = 62;
    } else if (style == "octagon") {
        shape_ = window_ = fixed(chamfered(28)(unitBox.grown(-1)));
    } else if (style == "hexagon") {
        shape_ = window_ = fixed(regular(6)(unitBox.grown(4)));
        signSize_ = 54;
    } else if (style == "cog") {
        // The clamp cuts the wave off wherever it passes 0.375 either way, which turns 12 smooth
        // swings into teeth with flat tops and valleys. The window stays the circle set above, as
        // it does for the flower.
        shape_ = radial(96, [](double d) { return 0.97 + std::clamp(0.2 * wave(d, 12), -0.075, 0.075); });
        toothed_ = true;
        signSize_ = 54;
    } else if (style == "flower") {
        // Taking the absolute value folds each of the 5 swings into two, so the flower has 10
        // petals, with radii from 0.88 to 1.04.
        shape_ = radial(120, [](double d) { return 0.88 + 0.16 * std::abs(wave(d, 5)); });
        toothed_ = true;
        signSize_ = 54;
    } else if (style == "shield") {
        shape_ = window_ = fixed({{0, -52},
                                  {20, -45},
                                  {46, -44},
                                  {47, 0},
                                  {41, 21},
                                  {25, 41},
                                  {0, 55},
                                  {-25, 41},
                                  {-41, 21},
                                  {-47, 0},
                                  {-46, -44},
                                  {-20, -45}});
        signSize_ = 55;
    } else if (style != "disc") {
        scene.fail("tile", "there is no tile \"" + style + "\"");
    }

    const std::string set = scene.text("faces", "numerals");
    jewels_ = set == "jewels";
    signs_ = jewels_ ? jewels() : library.faces(set, palette, scene);
    std::vector<int> pick = scene.integers("pick");
    if (pick.empty()) pick = inOrder(static_cast<int>(signs_.size()));
    for (const int frame : goal) {
        if (frame == blank || signOfFrame_.contains(frame)) continue;
        // The rank is the number of different faces met so far, the blank left out. A goal of 3,
        // 1, 3, 2 with blank 2 and a pick of 5, 2 gives frame 3 the sign at index 4 and frame 1
        // the sign at index 1; pick counts from 1, signs_ from 0.
        const std::size_t rank = signOfFrame_.size();
        if (rank >= pick.size() || pick[rank] < 1 || pick[rank] > std::ssize(signs_))
            scene.fail("the board needs more faces than \"" + set + "\" and its pick give");
        signOfFrame_[frame] = pick[rank] - 1;
    }
    tinted_ = scene.flag("tinted", false);
}

// The blank must turn off before piece is reached, because it has no entry in signOfFrame_.
Drawing TileArt::tile(int frame, double size) const {
    // An empty place needs an edge of its own, for the glow of a pick to cling to.
    if (frame == blank_) return sized(traced(window_(unitBox.grown(-20)), metal_, 1.6, 0.4), size);
    return piece(frame, size, ground(frame));
}

// The aura lies beneath the tile and the ring above it, so the two are scaled apart from piece,
// which returns a drawing already at its final size. The gold ground replaces the tile's own,
// tinted or jewelled.
Drawing TileArt::lit(int frame, double size) const {
    const Drawing aura = halo({}, 88, "#ffd977", 1);
    const Drawing ring = traced(shape_(unitBox), "#fff7d6", 5).add(halo({}, 46, "#fff", 0.2));
    return sized(aura, size).add(piece(frame, size, "#ffd24d")).add(sized(ring, size));
}

Drawing TileArt::piece(int frame, double size, const std::string& ground) const {
    // A toothed shape dips inwards between its teeth, so its window is set back further to leave
    // some rim there.
    const Rect window = unitBox.grown(toothed_ ? -12 : -9);
    const Path enamel = window_(window.grown(-2.5));
    Drawing tile = shadow(shape_, unitBox, 4)
                       .add(raised(shape_, unitBox, metal_, 4))
                       .add(sunk(window_, window, ground, 2.5))
                       .add(filled(enamel, "url(#ball)", 0.4))
                       .add(traced(window_(window.grown(-6)), "#000", 0.8, 0.16))
                       .add(sign(frame, signSize_));
    return sized(tile, size);
}

Drawing TileArt::socket(double size) const {
    // The hollow follows window_, not shape_, so a toothed tile lies in a round socket. Other
    // tiles of 100 get a hollow of 106, which leaves 3 on each side.
    const Rect hollow = unitBox.grown(toothed_ ? -10 : 3);  // teeth overhang the socket
    Drawing socket = shadow(window_, hollow.grown(4), 2)
                         .add(raised(window_, hollow.grown(4), tinted(metal_, -38), 2))
                         .add(sunk(window_, hollow, "#1b1412", 5))
                         .add(filled(window_(hollow.grown(-5)), "url(#under)"))
                         .add(rivet({}, 5, tinted(metal_, -55)));
    return sized(socket, size);
}

// Round whatever the style of the tiles. Both mark and markFootprint start from this rim, which
// keeps the footprint equal to what a mark covers.
Drawing TileArt::markRim() const {
    return shadow(circle(), unitBox, 6).add(raised(circle(), unitBox, tinted(metal_, -15), 4));
}

Drawing TileArt::markFootprint(double size) const {
    return sized(markRim(), size);
}

// A goal is painted on enamel as pale as paper, so that it reads as a mark and not as one more piece.
Drawing TileArt::mark(int frame, double size) const {
    // The share is 0.74 * 100 = 74. A stone is asked for at 74 / 1.12, about 66, because it
    // overfills its box by jewelReach and so comes out at 74, as signOnMark promises.
    const double share = markSignShare * unitBox.width;
    Drawing mark = markRim()
                       .add(disc({}, 45, jewels_ ? paper_ : ground(frame)))
                       .add(disc({}, 45, "url(#ball)", 0.25))
                       .add(sign(frame, jewels_ ? share / jewelReach : share));
    return sized(mark, size);
}

// A disc tile of size 80 has a sign of 80 * 58 / 100 = 46.4, or about 52 if it is a jewel.
double TileArt::signOnTile(double size) const {
    return size * signSize_ / unitBox.width * (jewels_ ? jewelReach : 1);
}

// Signs beyond the ninth start again with the first hue. The lookup throws for the blank.
std::string TileArt::hue(int frame) const {
    return hues.at(signOfFrame_.at(frame) % hues.size());
}

// Projects each point of the window on the direction and keeps the farthest, so the direction must
// have length 1. Teeth and petals are not counted: a round window gives 0.5 all round, and the
// square one, inset by 3, gives 0.47 straight to the right.
double TileArt::reach(Point direction) const {
    double farthest = 0;
    for (const Point p : window_(unitBox))
        farthest = std::max(farthest, p.x * direction.x + p.y * direction.y);
    return farthest / unitBox.width;
}

Drawing TileArt::sign(int frame, double size) const {
    return sized(signs_.at(signOfFrame_.at(frame)), size);
}

// Jewels come before the `tinted` flag, which has no effect on them.
std::string TileArt::ground(int frame) const {
    if (jewels_) return tinted(hue(frame), -72);
    return tinted_ ? tinted(hue(frame), 42) : paper_;
}

}  // namespace zandrel::bake::boards
