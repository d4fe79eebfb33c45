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
constexpr double collarRadius = 27;  // the pointer's ring, about the hub's socket
constexpr double litRadius = 23;     // its ring about the place it faces, just outside that socket
constexpr double buttonSize = 80;
constexpr const char* lamp = "#fff2b8";  // the pointer and the place it faces

double radiusOf(int ring) {
    return innerRadius + ringGap * (Puzzle::rings - 1 - ring);
}

Point placeOf(int tile) {
    if (tile == Puzzle::centre) return middle;
    const int spoke = (tile - 1) / Puzzle::rings;
    return middle + polar(radiusOf((tile - 1) % Puzzle::rings), spoke * Puzzle::turnDegrees);
}

// Each spoke's sector is enamelled for the face that belongs there. The hub is a socket like every other
// place, and the only empty one at the deal.
Drawing dial(const Puzzle& puzzle, const TileArt& art, const Workbench& bench) {
    const std::string metal = bench.palette.colour("metal");
    Drawing drawing = bench.cabinet.drawRound(square(middle, 2 * dialRadius), 4);
    for (int spoke = 0; spoke < Puzzle::spokes; ++spoke) {
        const double angle = spoke * Puzzle::turnDegrees;
        Path sector =
            arc(middle, dialRadius - 8, angle - Puzzle::turnDegrees / 2, angle + Puzzle::turnDegrees / 2);
        sector.push_back(middle);
        drawing.add(filled(sector, art.hue(puzzle.goal.at(spoke * Puzzle::rings)), 0.3));
        drawing.add(traced(sector, "#000", 1.2, 0.4));
    }
    for (int ring = 0; ring < Puzzle::rings; ++ring)
        drawing.add(inlay(arc(middle, radiusOf(ring), 0, 360), metal, 3.5));
    for (int tile = 1; tile < Puzzle::centre; tile += Puzzle::rings)
        drawing.add(inlay({placeOf(tile), placeOf(tile + Puzzle::rings - 1)}, metal, 3.5));
    drawing.add(sunk(circle(), square(middle, 2 * collarRadius + 14), bench.palette.colour("stone"), 3));
    for (int tile = 1; tile <= Puzzle::centre; ++tile)
        drawing.add(art.socket(tileSize), Matrix::translation(placeOf(tile)));
    return drawing;
}

// An arrow pointing up, from `foot` to `tip` above the origin, its head beginning at `neck`.
Path arrowUp(double foot, double neck, double tip, double shaft, double head) {
    return {{-shaft, -foot}, {-shaft, -neck}, {-head, -neck}, {0, -tip},
            {head, -neck},   {shaft, -neck},  {shaft, -foot}};
}

// Pointing up: a ring about the hub, an arrow, and a lit ring about the place it faces. It leaves the hub
// and the places bare, so that the hub's token and an empty place still show through.
Drawing pointer() {
    const Path arrow = arrowUp(collarRadius, 34, 48, 5, 14);
    const Path collar = arc({}, collarRadius, 0, 360);
    const Path lit = arc({0, -innerRadius}, litRadius, 0, 360);
    Drawing drawing;
    for (const double spread : {12.0, 8.0, 4.0}) drawing.add(line(lit, "#ffd977", spread, 0.22));
    drawing.add(line(collar, "#120c0a", 7, 0.8))
        .add(line(collar, lamp, 4))
        .add(traced(arrow, "#120c0a", 4, 0.8))
        .add(filled(arrow, lamp))
        .add(filled(arrow, "url(#shade)"))
        .add(line(lit, "#120c0a", 5, 0.7))
        .add(line(lit, lamp, 3));
    return drawing;
}

// A button's sign: the pointer, and the way one press turns it.
Drawing pointerTurning(bool clockwise, const std::string& colour) {
    const Path sweep = arc({}, 50, 16, 66);
    Drawing drawing = filled(arrowUp(8, 32, 52, 5, 14), colour);
    drawing.add(disc({}, 11, colour)).add(disc({}, 5, "#120c0a", 0.8));
    drawing.add(line(sweep, colour, 9)).add(arrowhead(polar(50, 96), polar(50, 66), 30, colour));
    return drawing.transformed(Matrix::scaling(clockwise ? 1.15 : -1.15, 1.15) *
                               Matrix::translation({-8, 22}) * Matrix::rotation(-32));
}

}  // namespace

BoardArt drawCentreDisc(const Puzzle& puzzle, const Workbench& bench) {
    const TileArt art = bench.tileArt(puzzle.goal, puzzle.blank);
    const Drawing face = dial(puzzle, art, bench);
    const Drawing centre = pointer();
    BoardArt board{.backdrop = bench.cabinet.draw(Rect::around(middle, plan::board.width, 220)).add(face)};
    Drawing solved = Drawing(face).add(centre, Matrix::translation(middle));

    const std::string tile = bench.tileSymbol(art, puzzle.goal, tileSize, plan::smallFingerSize);
    Placement opening = placed("hit", bench.package.clip({.area = square({}, 6)}), polar(innerRadius, 0));
    opening.inert = true;
    const ClipSymbol turning{.children = {{.symbol = bench.package.picture(centre), .inert = true},
                                          opening,
                                          placed(numbered("i", Puzzle::centre), tile, {})}};
    board.clip.children.push_back(placed("rotmc", bench.package.clip(turning), middle));
    for (int number = 1; number < Puzzle::centre; ++number) {
        board.clip.children.push_back(placed(numbered("i", number), tile, placeOf(number)));
        solved.add(art.tile(puzzle.goal.at(number - 1), tileSize), Matrix::translation(placeOf(number)));
    }
    for (int spoke = 0; spoke < Puzzle::spokes; ++spoke)
        for (const double side : {-11.5, 11.5})
            board.backdrop.add(
                art.mark(puzzle.goal.at(spoke * Puzzle::rings), 20),
                Matrix::translation(middle + polar(radiusOf(0), spoke * Puzzle::turnDegrees + side)));
    for (const int button : {Puzzle::anticlockwiseButton, Puzzle::clockwiseButton}) {
        const bool clockwise = button == Puzzle::clockwiseButton;
        const Drawing sign = pointerTurning(clockwise, bench.palette.colour("paper"));
        board.clip.children.push_back(placed(numbered("n", button), bench.buttonSymbol(sign, buttonSize),
                                             middle + Point{clockwise ? 228.0 : -228.0, 0}));
    }
    board.hint = asHint(solved, square(middle, 2 * dialRadius));
    return board;
}

}  // namespace zandrel::bake::boards
