// The round board: three rings of tiles about an empty hub, and a pointer that turns about the hub. A tile
// goes into the hub, or out of it, only at the place the pointer faces.
#include "tools/bake/boards/workbench.h"
#include "tools/bake/kit/markup.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake::boards {
namespace {

using Puzzle = CentreDiscSlidePuzzle;

constexpr Point middle = plan::board.centre();
constexpr double dialRadius = plan::board.height / 2 + 2;
constexpr double tileSize = 37;
constexpr double innerRadius = 67;
constexpr double ringGap = 45.5;     // just enough for the touch areas along a slanting spoke
constexpr double socketRadius = 21;  // the outside of a place's socket
constexpr double slotRadius = 24.5;  // the pointer's rim, about the hub and about the place it faces
constexpr double wellRadius = 34;    // the stone about the hub: closed, but where the pointer crosses it
constexpr double bandInside = 161;   // the rim band that names each sector's face
constexpr double bandOutside = 183;
constexpr double buttonSize = 80;
constexpr const char* lamp = "#fff2b8";  // the pointer
constexpr const char* soot = "#120c0a";

double radiusOf(int ring) {
    return innerRadius + ringGap * (Puzzle::rings - 1 - ring);
}

Point placeOf(int tile) {
    if (tile == Puzzle::centre) return middle;
    const int spoke = (tile - 1) / Puzzle::rings;
    return middle + polar(radiusOf((tile - 1) % Puzzle::rings), spoke * Puzzle::turnDegrees);
}

// Each spoke's sector is enamelled for the face that belongs there, and the rim band names that face on
// either side of the outer place. The hub is a socket like every other place, the only empty one at the deal,
// and sits in a well of stone that is open only where the pointer crosses it.
Drawing dial(const Puzzle& puzzle, const TileArt& art, const Workbench& bench) {
    const std::string metal = bench.palette.colour("metal");
    Drawing drawing = bench.cabinet.drawRound(square(middle, 2 * dialRadius), 4);
    for (int spoke = 0; spoke < Puzzle::spokes; ++spoke) {
        const double angle = spoke * Puzzle::turnDegrees;
        const double from = angle - Puzzle::turnDegrees / 2;
        const double to = angle + Puzzle::turnDegrees / 2;
        const int face = puzzle.goal.at(spoke * Puzzle::rings);
        Path sector = arc(middle, dialRadius - 8, from, to);
        sector.push_back(middle);
        drawing.add(filled(sector, art.hue(face), 0.3));
        drawing.add(traced(sector, "#000", 1.2, 0.4));
        Path band = arc(middle, bandOutside, from + 0.6, to - 0.6);
        const Path inside = arc(middle, bandInside, to - 0.8, from + 0.8);
        band.insert(band.end(), inside.begin(), inside.end());
        drawing.add(filled(band, tinted(art.hue(face), 30))).add(traced(band, soot, 1.4, 0.7));
        for (const double side : {-14.0, 14.0})
            drawing.add(art.sign(face, bandOutside - bandInside - 2),
                        Matrix::translation(middle + polar((bandInside + bandOutside) / 2, angle + side)));
    }
    for (int ring = 0; ring < Puzzle::rings; ++ring)
        drawing.add(inlay(arc(middle, radiusOf(ring), 0, 360), metal, 3.5));
    for (int tile = 1; tile < Puzzle::centre; tile += Puzzle::rings)
        drawing.add(inlay({placeOf(tile), placeOf(tile + Puzzle::rings - 1)}, metal, 3.5));
    drawing.add(sunk(circle(), square(middle, 2 * wellRadius), bench.palette.colour("stone"), 3));
    for (int tile = 1; tile <= Puzzle::centre; ++tile)
        drawing.add(art.socket(tileSize), Matrix::translation(placeOf(tile)));
    return drawing;
}

// Facing up: one slot about the hub and the place it faces, bridged between the two sockets, so that both
// ends read alike whichever of them holds the tile. It leaves the sockets bare, so that the hub's token and
// an empty place still show through. Its chevron is apart, since it turns to the way the token will go.
Drawing pointer() {
    const Point faced{0, -innerRadius};
    Path slot = arc(faced, slotRadius, -90, 90);
    const Path back = arc({}, slotRadius, 90, 270);
    slot.insert(slot.end(), back.begin(), back.end());
    const double spread = 40;  // degrees either side of the spoke, where the bridge leaves a socket
    Path bridge = arc({}, socketRadius - 1, -spread, spread);
    const Path far = arc(faced, socketRadius - 1, 180 - spread, 180 + spread);
    bridge.insert(bridge.end(), far.begin(), far.end());
    Drawing drawing = traced(slot, soot, 7, 0.8).add(traced(slot, lamp, 3.5));
    drawing.add(traced(bridge, soot, 3, 0.8)).add(filled(bridge, lamp)).add(filled(bridge, "url(#shade)"));
    return drawing;
}

// On the bridge, pointing out of the pointer's hub end, or into it.
Drawing chevron(bool outwards) {
    const double middleOf = -innerRadius / 2;
    const double tip = outwards ? -5 : 5;
    const Path chevron{{-9, middleOf - tip}, {0, middleOf + tip}, {9, middleOf - tip}};
    return line(chevron, soot, 3.5, 0.8);
}

// A button's sign: the pointer over its hub, leaning back, and the way one press turns it about the hub.
Drawing pointerTurning(bool clockwise, const TileArt& art, const std::string& colour) {
    const Point hub{0, 30};
    const double reach = 76;
    const Path sweep = arc(hub, reach, -20, 36);
    Drawing sign = art.socket(tileSize).add(pointer());
    sign = sign.transformed(Matrix::translation(hub) * Matrix::scaling(0.72) * Matrix::rotation(-22));
    sign.add(line(sweep, soot, 14, 0.6))
        .add(line(sweep, colour, 9))
        .add(arrowhead(hub + polar(reach, 54), hub + polar(reach, 34), 27, colour));
    return sign.transformed(Matrix::scaling(clockwise ? 1 : -1, 1));
}

}  // namespace

BoardArt drawCentreDisc(const Puzzle& puzzle, const Workbench& bench) {
    const TileArt art = bench.tileArt(puzzle.goal, puzzle.blank);
    const Drawing face = dial(puzzle, art, bench);
    const Drawing centre = pointer();
    BoardArt board{.backdrop = bench.cabinet.draw(Rect::around(middle, plan::board.width, 220)).add(face)};
    Drawing solved = face;  // the goal leaves the pointer out: it may face any way at the end

    const std::string tile = bench.tileSymbol(art, puzzle.goal, tileSize, plan::smallFingerSize);
    Placement opening = placed("hit", bench.package.clip({.area = square({}, 6)}), polar(innerRadius, 0));
    opening.inert = true;
    // Frame 1 while the hub is empty, and the token at the far end would come in; frame 2 while it is full.
    Placement way = placed("chevron", bench.flipbook({chevron(false), chevron(true)}, square({}, 6)), {});
    way.inert = true;
    const ClipSymbol turning{.children = {{.symbol = bench.package.picture(centre), .inert = true},
                                          way,
                                          opening,
                                          placed(numbered("i", Puzzle::centre), tile, {})}};
    board.clip.children.push_back(placed("rotmc", bench.package.clip(turning), middle));
    for (int number = 1; number < Puzzle::centre; ++number) {
        board.clip.children.push_back(placed(numbered("i", number), tile, placeOf(number)));
        solved.add(art.tile(puzzle.goal.at(number - 1), tileSize), Matrix::translation(placeOf(number)));
    }
    for (const int button : {Puzzle::anticlockwiseButton, Puzzle::clockwiseButton}) {
        const bool clockwise = button == Puzzle::clockwiseButton;
        const Drawing sign = pointerTurning(clockwise, art, lamp);
        board.clip.children.push_back(placed(numbered("n", button), bench.buttonSymbol(sign, buttonSize),
                                             middle + Point{clockwise ? 228.0 : -228.0, 0}));
    }
    board.hint = asHint(solved, square(middle, 2 * dialRadius));
    return board;
}

}  // namespace zandrel::bake::boards
