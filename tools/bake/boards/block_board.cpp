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
        // Every block is alike whichever way it lies, and bears the sign of moving four ways: long blocks
        // are no planks that run only along their length.
        const std::string colour = target ? metal_ : palette_.colour("wood");
        Drawing drawing = raised(rounded(6), box, colour, 4);
        drawing.add(engraving(target ? "rays" : "honeycomb", rounded(4)(box.grown(-4))));
        drawing.add(outline(box.grown(-9), 3, target ? "#000" : metal_, 1, 0.55));
        if (!target) return drawing.add(fourWays(box.centre(), 34, palette_.colour("paper")));
        // The target moves as every block does: its arrowheads stand out round its emblem.
        const double side = std::min(box.width, box.height);
        drawing.add(fourWays(box.centre(), side * 0.82, palette_.colour("paper")));
        return drawing.add(art_.tile(1, side * 0.5), Matrix::translation(box.centre()));
    }

    // The pad's hub: a picked block painted flat in a hollow of the plate, as a legend is and not as a
    // button: no glow, nothing raised to press. So the pad plainly moves the block that was tapped.
    Drawing picked(Point at) const {
        const Rect well = Rect::around(at, 42, 34);
        const Rect box = Rect::around(at, 28, 20);
        return recess(well, 7, "#1d1a1e", 2)
            .add(flatBox(box, 3, palette_.colour("wood"), 0.5))
            .add(dashed(box.grown(2.5), "#2edaf7"))
            .add(fourWays(at, 17, palette_.colour("paper")));
    }

private:
    // A socket sunk into the floor, which the target block's emblem names, flat as paint: a place to go,
    // not a piece. The rim beside it is open, lit, and points out: the way out.
    Drawing goal() const {
        const Rect box = Puzzle::boxOf(puzzle_.goal);
        Drawing drawing = recess(box.grown(-1), 5, "#120f12", 3)
                              .add(halo(box.centre(), 30, "#ffd977", 0.45))
                              .add(dashed(box.grown(-6), "#ffe9a8"))
                              .add(art_.sign(1, 30), Matrix::translation(box.centre()), 0.4);
        const Rect gap{floor().right() - 1, box.y + 4, trayRim + 2, box.height - 8};
        drawing.add(flatBox(gap, 1, "#120f12")).add(flatBox(gap.grown(-1), 1, "#ffd977", 0.75));
        for (const double y : {gap.y, gap.bottom()})
            drawing.add(
                raised(rounded(1.5), Rect::around({gap.centre().x, y}, trayRim + 6, 5), "#e8b93a", 1));
        const Point out{gap.right() + 4, box.centre().y};
        return drawing.add(arrowhead(out + Point{13, 0}, out, 15, "#120f12"))
            .add(arrowhead(out + Point{11, 0}, out + Point{1, 0}, 11, "#ffe9a8"));
    }

    // A line painted round a box, in dashes.
    static Drawing dashed(const Rect& box, const std::string& colour) {
        constexpr double dash = 6;
        constexpr double gap = 4;
        Drawing drawing;
        const Path corners{{box.x, box.y},
                           {box.right(), box.y},
                           {box.right(), box.bottom()},
                           {box.x, box.bottom()},
                           {box.x, box.y}};
        for (std::size_t side = 1; side < corners.size(); ++side) {
            const Point from = corners[side - 1];
            const Point way = corners[side] - from;
            const double length = distance(from, corners[side]);
            for (double at = 0; at < length; at += dash + gap) {
                const Path piece{from + way * (at / length),
                                 from + way * (std::min(length, at + dash) / length)};
                drawing.add(line(piece, colour, 2, 0.85));
            }
        }
        return drawing;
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

    // Open floor that forbids going left, painted as a sign does: a block crosses it going right, up or
    // down, and no block on it or coming onto it goes left. A bar on one edge would say that only that edge
    // stops it.
    Drawing ratchet(const Rect& box) const {
        const Point middle = box.centre();
        const double radius = box.width * 0.4;
        const Point way = Puzzle::directions.at(Puzzle::leftward);
        Drawing drawing = flatBox(box.grown(-2), 3, "#000", 0.25);
        drawing.add(disc(middle, radius, "#f4efe4", 0.9));
        const Point tip = middle + way * (radius * 0.7);
        drawing
            .add(
                line(std::vector{middle - way * (radius * 0.62), tip - way * (radius * 0.4)}, "#120c0a", 4.5))
            .add(arrowhead(tip, middle, radius * 0.62, "#120c0a"));
        drawing.add(traced(circle()(square(middle, 2 * radius - 4)), "#c8362f", 4.5, 0.95));
        const Point slash = polar(radius - 3, -45);
        drawing.add(line(std::vector{middle + slash, middle - slash}, "#c8362f", 4, 0.95));
        return drawing;
    }

    // A cross with an arrowhead at each end.
    static Drawing fourWays(Point at, double size, const std::string& colour) {
        Drawing drawing;
        for (const bool edge : {true, false}) {
            for (const Point way : Puzzle::directions) {
                const Path arm{at + way * (size * 0.08), at + way * (size * 0.34)};
                const Point tip = at + way * (size / 2) + way * (edge ? 1.2 : 0);
                const double width = size * 0.09 + (edge ? 2.2 : 0);
                drawing.add(line(arm, edge ? "#120c0a" : colour, width, edge ? 0.75 : 1))
                    .add(
                        arrowhead(tip, tip - way, size * 0.22 + (edge ? 2.5 : 0), edge ? "#120c0a" : colour));
            }
        }
        return drawing;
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
    board.backdrop.add(art.picked(pad));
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
        // An arrow that runs into a bar: the block slides until something stops it.
        const Point across{-direction.y, direction.x};
        const std::string paper = bench.palette.colour("paper");
        Drawing sign = line(std::vector{direction * -40, direction * 8}, paper, 13);
        sign.add(arrowhead(direction * 30, direction * -4, 42, paper))
            .add(line(std::vector{direction * 42 + across * 30, direction * 42 - across * 30}, paper, 12));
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
