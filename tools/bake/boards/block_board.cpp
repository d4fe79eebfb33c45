// The tray of sliding blocks, with its pad of direction buttons.
#include "tools/bake/boards/patterns.h"
#include "tools/bake/boards/workbench.h"
#include "tools/bake/kit/markup.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake::boards {
namespace {

using Puzzle = SlidingBlockPuzzle;

constexpr double trayRim = 7;
constexpr double padRadius = 88;
constexpr double buttonSize = 52;
constexpr int firstInnerWall = 40;

// Everything in the tray is drawn from its top left corner.
class TrayArt {
public:
    TrayArt(const Puzzle& puzzle, const Workbench& bench)
        : puzzle_(puzzle),
          palette_(bench.palette),
          metal_(palette_.colour("metal")),
          art_(bench.tileArt({1}, 0)) {}

    Rect floor() const {
        return Puzzle::boxOf({0, 0, puzzle_.columns, puzzle_.rows}).grown(Puzzle::clearance);
    }

    Drawing tray() const {
        const Rect rim = floor().grown(trayRim);
        Drawing drawing = shadow(rounded(6), rim, 4).add(raised(rounded(6), rim, tinted(metal_, -20), 2));
        drawing.add(sunk(rounded(2), floor().grown(2), "#1d1a1e", 2));
        for (int row = 0; row < puzzle_.rows; ++row) {
            for (int column = 0; column < puzzle_.columns; ++column) {
                const Rect cell = Puzzle::boxOf({column, row});
                drawing.add(flatBox(cell, 3, "#fff", (row + column) % 2 == 0 ? 0.07 : 0.04));
                drawing.add(disc(cell.centre(), 1.6, "#000", 0.5));
            }
        }
        for (const Cells& cells : puzzle_.ratchets) drawing.add(ratchet(Puzzle::boxOf(cells)));
        for (const Cells& cells : puzzle_.walls) drawing.add(wall(Puzzle::boxOf(cells)));
        return drawing.add(goal());
    }

    Drawing block(const Rect& cells, bool target) const {
        const Rect box = cells.grown(-1);
        const std::string colour =
            target ? metal_ : tinted(palette_.colour("wood"), box.width > box.height ? 16 : 0);
        Drawing drawing = raised(rounded(6), box, colour, 4);
        drawing.add(engraving(target ? "rays" : "grain", rounded(4)(box.grown(-4))));
        drawing.add(outline(box.grown(-9), 3, target ? "#000" : metal_, 1, 0.55));
        if (!target) return drawing.add(raised(regular(4), square(box.centre(), 15), metal_, 4));
        return drawing.add(art_.tile(1, std::min(box.width, box.height) * 0.76),
                           Matrix::translation(box.centre()));
    }

private:
    // A socket sunk into the floor, which the target block's emblem names: a place to go, not a piece.
    Drawing goal() const {
        const Rect box = Puzzle::boxOf(puzzle_.goal);
        return recess(box.grown(-1), 5, "#120f12", 3)
            .add(halo(box.centre(), 30, "#ffd977", 0.45))
            .add(outline(box.grown(-5), 4, "#ffe9a8", 2, 0.8))
            .add(art_.mark(1, 30), Matrix::translation(box.centre()))
            .add(goalPointer(box));
    }

    // On the rim, so that the goal can be found while a block covers it: the emblem, and an arrow inwards.
    Drawing goalPointer(const Rect& box) const {
        const Point at{floor().right() + trayRim + 3, box.centre().y};
        return art_.mark(1, 24)
            .transformed(Matrix::translation(at + Point{0, -22}))
            .add(arrowhead(at + Point{-9, 6}, at + Point{12, 6}, 18, "#ffe9a8"));
    }

    Drawing wall(const Rect& box) const {
        const std::string steel = palette_.colour("steel");
        const Rect inner = box.grown(-9);
        Drawing drawing = raised(chamfered(1), box.grown(1), steel, 3);
        for (const double x : {inner.x, inner.right()})
            drawing.add(
                inlay({{x, inner.y}, {2 * inner.centre().x - x, inner.bottom()}}, tinted(steel, 15), 5));
        for (const Point corner : chamfered(0)(inner)) drawing.add(rivet(corner, 4, tinted(steel, 35)));
        return drawing;
    }

    // Teeth that a block rides over to the right, and a barred edge that it meets going left.
    Drawing ratchet(const Rect& box) const {
        Drawing drawing = flatBox(box, 3, "#3a2f14");
        for (double x = box.x + 5; x + 16 < box.right(); x += 12) {
            const Path tooth{{x, box.y + 8}, {x + 11, box.centre().y}, {x, box.bottom() - 8}};
            drawing.add(line(tooth, "#000", 7, 0.6)).add(line(tooth, "#f0c23a", 4));
        }
        return drawing.add(raised(rounded(1), {box.right() - 7, box.y, 7, box.height}, "#c8362f", 1.5));
    }

    const Puzzle& puzzle_;
    Palette palette_;
    std::string metal_;
    TileArt art_;
};

void checkRoom(const Puzzle& puzzle, const Rect& floor, const Table& scene) {
    std::vector<Cells> solid = puzzle.blocks;
    solid.insert(solid.end(), puzzle.walls.begin(), puzzle.walls.end());
    for (std::size_t a = 0; a < solid.size(); ++a) {
        if (!floor.contains(Puzzle::boxOf(solid[a]))) scene.fail("a block or wall lies outside the tray");
        for (std::size_t b = 0; b < a; ++b)
            if (Puzzle::boxOf(solid[a]).overlaps(Puzzle::boxOf(solid[b])))
                scene.fail("two blocks or walls overlap");
    }
    if (puzzle.columns > 6 || puzzle.rows > 6) scene.fail("a tray has at most 6 by 6 cells");
    if (puzzle.goal.column + puzzle.goal.width != puzzle.columns)
        scene.fail("the goal must lie at the right edge");
}

// The walls and the goal are painted on the backdrop; these name where they are.
void addBounds(const Puzzle& puzzle, const Rect& floor, Point origin, ClipSymbol& clip,
               PackageBuilder& package) {
    const auto add = [&](std::string name, const Rect& area) {
        clip.children.push_back(placed(std::move(name), package.clip({.area = area}), origin));
        clip.children.back().inert = true;
    };
    add("h1", {0, -trayRim, floor.width, trayRim});
    add("h2", {floor.width, 0, trayRim, floor.height});
    add("h3", {0, floor.height, floor.width, trayRim});
    add("h4", {-trayRim, 0, trayRim, floor.height});
    int number = firstInnerWall;
    for (const auto* list : {&puzzle.walls, &puzzle.ratchets})
        for (const Cells& cells : *list) add(numbered("h", number++), Puzzle::boxOf(cells));
    add("fin", puzzle.goalBox());
}

}  // namespace

BoardArt drawBlocks(const Puzzle& puzzle, const Workbench& bench) {
    const TrayArt art(puzzle, bench);
    const Rect floor = art.floor();
    checkRoom(puzzle, floor, bench.scene);
    const Point origin{plan::board.x + 30, plan::board.centre().y - floor.height / 2};
    const Point pad{plan::board.right() - padRadius - 26, plan::board.centre().y};
    const Rect box = Cabinet::around(Rect::around(plan::board.centre(), plan::board.width, floor.height));

    BoardArt board{.backdrop = bench.cabinet.draw(box)};
    board.backdrop.add(art.tray(), Matrix::translation(origin));
    board.backdrop.add(bench.cabinet.drawRound(square(pad, 2 * padRadius), 4));
    board.backdrop.add(rivet(pad, 10, bench.palette.colour("metal")));
    addBounds(puzzle, floor, origin, board.clip, bench.package);

    for (int i = 0; i < std::ssize(puzzle.blocks); ++i) {
        const Rect cells = Puzzle::boxOf(puzzle.blocks[i]);
        const Rect own = Rect::around({}, cells.width, cells.height);
        const Drawing block = art.block(own, i + 1 == std::ssize(puzzle.blocks));
        board.clip.children.push_back(
            placed(numbered("i", i + 1), bench.flipbook({block}, own), origin + cells.centre()));
    }
    int number = 0;
    for (const Point direction : Puzzle::directions) {
        const Drawing sign = arrowhead(direction * 42, {}, 74, bench.palette.colour("paper"));
        board.clip.children.push_back(placed(numbered("n", ++number), bench.buttonSymbol(sign, buttonSize),
                                             pad + direction * buttonSize));
    }

    // The hint: the target block alone, on its way in.
    const Rect goal = Puzzle::boxOf(puzzle.goal);
    const Rect target = Puzzle::boxOf(puzzle.blocks.back());
    const Path way{target.centre(), goal.centre() + (target.centre() - goal.centre()) *
                                                        (44 / distance(target.centre(), goal.centre()))};
    Drawing hint = art.tray().add(line(way, "#fff7d6", 6)).add(art.block(target, true));
    hint.add(arrowhead(way[1] + (goal.centre() - way[1]) * 0.35, way[0], 28, "#fff7d6"));
    board.hint = asHint(hint, floor.grown(trayRim));
    return board;
}

}  // namespace zandrel::bake::boards
