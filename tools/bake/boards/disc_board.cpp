// The round board: three rings of tiles about a walled disc with one opening.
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
constexpr double ringGap = 45.5;  // just enough for the touch areas along a slanting spoke
constexpr double discRadius = 41;
constexpr double buttonSize = 62;

double radiusOf(int ring) {
    return innerRadius + ringGap * (Puzzle::rings - 1 - ring);
}

Point placeOf(int tile) {
    if (tile == Puzzle::centre) return middle;
    const int spoke = (tile - 1) / Puzzle::rings;
    return middle + polar(radiusOf((tile - 1) % Puzzle::rings), spoke * Puzzle::turnDegrees);
}

// Each spoke's sector is enamelled for the face that belongs there.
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
    for (int tile = 1; tile < Puzzle::centre; ++tile)
        drawing.add(art.socket(tileSize), Matrix::translation(placeOf(tile)));
    return drawing;
}

// With its opening at the top.
Drawing walledDisc(const TileArt& art, const Workbench& bench) {
    const std::string metal = bench.palette.colour("metal");
    const Path gate{{-13, 0}, {-13, -discRadius - 5}, {13, -discRadius - 5}, {13, 0}};
    Drawing drawing = raised(circle(), square({}, 2 * discRadius), bench.palette.colour("steel"), 2);
    drawing.add(filled(gate, "#120c0a")).add(halo({0, -discRadius + 6}, 22, "#ffd977", 1));
    drawing.add(inlay(arc({}, discRadius - 6, 30, 330), metal, 9));
    for (int degrees = 45; degrees < 360; degrees += 45)
        drawing.add(rivet(polar(discRadius - 6, degrees), 2.4, metal));
    return drawing.add(art.socket(tileSize)).add(arrowhead({0, -discRadius - 3}, {}, 17, "#fff7d6"));
}

}  // namespace

BoardArt drawCentreDisc(const Puzzle& puzzle, const Workbench& bench) {
    const TileArt art = bench.tileArt(puzzle.goal, puzzle.blank);
    const Drawing face = dial(puzzle, art, bench);
    const Drawing centre = walledDisc(art, bench);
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
        const Drawing sign = turnArrow({}, 34, clockwise, bench.palette.colour("paper"));
        board.clip.children.push_back(placed(numbered("n", button), bench.buttonSymbol(sign, buttonSize),
                                             middle + Point{clockwise ? 228.0 : -228.0, 0}));
    }
    board.hint = asHint(solved, square(middle, 2 * dialRadius));
    return board;
}

}  // namespace zandrel::bake::boards
