// The boards of linked places: sliding, swapping, sorting and wheels.
#include "tools/bake/boards/links.h"
#include "tools/bake/boards/workbench.h"
#include "tools/bake/kit/markup.h"
#include "tools/bake/level/guards.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake::boards {
namespace {

constexpr double linkedSpacing = 1.5;
constexpr double swapSpacing = 1.8;  // room for a head at each end of a link
constexpr double wheelSpacing = 1.9;
// Room between the rows for buttons, and beside each place for its goal.
constexpr double meshedSpacing = 1.75;
constexpr double largestButton = 56;
constexpr double meshedButton = 35;

// What the board shows under its sockets: the links, or the arms of the wheels.
struct Underlay {
    std::vector<Link> links;
    std::vector<Path> heads;
    Drawing arms;
};

BoardArt assemble(const Faces& goal, int blank, const TileArt& art, const Layout& layout,
                  const Underlay& under, const Path& marks, double mark, const Workbench& bench) {
    // Every sign a player must tell apart reads on a phone.
    if (art.signOnTile(layout.tileSize) < leastSign || TileArt::signOnMark(mark) < leastSign)
        bench.scene.fail(svg("the board's signs would be under ", leastSign, " px: give it fewer places"));
    Rect content = layout.bounds();
    for (const Link& link : under.links) content = content.united(boundsOf(link.path, 1));
    // The goal marks lie wholly on the field, clear of the frame.
    if (!marks.empty()) content = content.united(boundsOf(marks, mark / 2 + 4));
    const Rect box = Cabinet::around(content);

    BoardArt board{.backdrop = bench.cabinet.draw(box)};
    board.backdrop.add(drawLinks(under.links, under.heads, layout.tileSize, bench.palette.colour("metal")));
    const Drawing heads = drawLinks({}, under.heads, layout.tileSize, bench.palette.colour("metal"));
    Drawing rails = drawLinks(under.links, {}, layout.tileSize, bench.palette.colour("metal"));
    rails.add(under.arms);
    board.backdrop.add(under.arms);
    const Drawing socket = art.socket(layout.tileSize);
    for (const Point place : layout.places) board.backdrop.add(socket, Matrix::translation(place));

    Drawing solved = board.backdrop;
    const std::string tile = bench.tileSymbol(art, goal, layout.tileSize, layout.touchSize);
    for (int i = 0; i < std::ssize(goal); ++i) {
        board.clip.children.push_back(placed(numbered("i", i + 1), tile, layout.places[i]));
        if (goal[i] == blank) continue;
        const Drawing goalMark = art.mark(goal[i], mark).transformed(Matrix::translation(marks[i]));
        // A board shows which way each of its links goes.
        if (sharedInk(goalMark, heads) > markTouch)
            bench.scene.fail(svg("the goal mark of place ", i + 1, " lies over an arrowhead"));
        // A rail through a mark makes it hard to read, and part of the track.
        if (sharedInk(goalMark, rails) > markTouch)
            bench.scene.fail(svg("the goal mark of place ", i + 1, " lies over a rail"));
        board.backdrop.add(goalMark);
        solved.add(art.tile(goal[i], layout.tileSize), Matrix::translation(layout.places[i]));
    }
    board.hint = asHint(solved, box);
    return board;
}

Path hubsOf(const RotatingWheelPuzzle& puzzle, const Layout& layout) {
    Path hubs;
    for (const auto& wheel : puzzle.wheels) {
        Point sum;
        for (const int tile : wheel) sum = sum + layout.places[tile - 1];
        hubs.push_back(sum * (1 / static_cast<double>(wheel.size())));
    }
    return hubs;
}

double roomAt(const Path& hubs, const Layout& layout) {
    double room = largestButton;
    for (const Point hub : hubs)
        for (const Point place : layout.places)
            room = std::min(room, 2 * distance(hub, place) - 1.35 * layout.tileSize);
    return room;
}

bool turnsClockwise(const std::vector<int>& wheel, const Path& places, Point hub) {
    const Point first = places[wheel[0] - 1] - hub;
    const Point second = places[wheel[1] - 1] - hub;
    return first.x * second.y - first.y * second.x > 0;
}

// The largest goal mark that stands beside each place, touching its rim on the left, clear of the buttons
// and of every other socket.
double roomBeside(const Layout& layout, const Path& hubs, double buttonSize, double wanted) {
    const double socket = layout.tileSize * 0.57;
    for (double radius = wanted / 2; radius > 1; radius -= 0.25) {
        const bool fits = std::ranges::all_of(layout.places, [&](Point place) {
            const Point spot = place - Point{layout.tileSize / 2 + radius, 0};
            return std::ranges::all_of(
                       hubs, [&](Point hub) { return distance(spot, hub) >= buttonSize / 2 + radius + 1; }) &&
                   std::ranges::all_of(layout.places, [&](Point other) {
                       return other == place || distance(spot, other) >= socket + radius + 6;
                   });
        });
        if (fits) return 2 * radius;
    }
    return 0;
}

// Each button stands on a spider whose arms reach under the sockets it turns.
Drawing armsOf(const RotatingWheelPuzzle& puzzle, const Layout& layout, const Path& hubs,
               const std::string& steel) {
    const double width = std::clamp(layout.tileSize * 0.2, 5.0, 8.0);
    Drawing arms;
    for (const int pass : {0, 1, 2, 3}) {
        for (std::size_t i = 0; i < hubs.size(); ++i) {
            for (const int tile : puzzle.wheels[i]) {
                const Path arm{hubs[i], hubs[i] + (layout.places[tile - 1] - hubs[i]) * 0.8};
                if (pass == 0) arms.add(line(arm, "#000", width + 4, 0.35), Matrix::translation({1.2, 2.2}));
                if (pass == 1) arms.add(line(arm, "#120c0a", width + 2.4));
                if (pass == 2) arms.add(line(arm, steel, width));
                if (pass == 3)
                    arms.add(line(arm, "#fff", width * 0.3, 0.45),
                             Matrix::translation({-0.2 * width, -0.2 * width}));
            }
            if (pass == 1) arms.add(disc(hubs[i], width * 1.4, "#120c0a"));
            if (pass == 2) arms.add(disc(hubs[i], width * 1.4 - 1.2, steel));
        }
    }
    return arms;
}

}  // namespace

BoardArt drawLinked(const Faces& goal, const Neighbours& neighbours, int blank, bool swaps,
                    const Workbench& bench) {
    const Layout layout =
        layOut(bench.scene, static_cast<int>(goal.size()), linkedSpacing, swaps ? swapSpacing : 0);
    const TileArt art = bench.tileArt(goal, blank);
    Underlay under{.links = routeLinks(neighbours, layout, bench.scene)};
    under.heads = arrowheads(under.links, layout.tileSize, swaps);
    std::vector<bool> bare;
    for (const int face : goal) bare.push_back(face == blank);
    const Path marks = placeMarks(layout, art, under.links, under.heads, {}, bare);
    return assemble(goal, blank, art, layout, under, marks, markSize(layout), bench);
}

BoardArt drawWheels(const RotatingWheelPuzzle& puzzle, const Workbench& bench) {
    Neighbours onward(puzzle.goal.size());
    for (const auto& wheel : puzzle.wheels)
        for (std::size_t i = 0; i < wheel.size(); ++i)
            onward[wheel[i] - 1].push_back(wheel[(i + 1) % wheel.size()]);
    // Wheels that share an edge pass it in both directions, and leave no room for rails or arrows.
    const bool meshed = std::ranges::any_of(
        puzzle.wheels, [&](const auto& wheel) { return lists(onward, wheel[1], wheel[0]); });

    const int count = static_cast<int>(puzzle.goal.size());
    // On a meshed board the marks stand beside their places, not above them.
    Layout layout = meshed ? layOut(bench.scene, count, meshedSpacing, 0, {1.9, 1.2})
                           : layOut(bench.scene, count, wheelSpacing);
    Path hubs = hubsOf(puzzle, layout);
    const double buttonSize = std::min(meshed ? meshedButton : largestButton, roomAt(hubs, layout));
    if (buttonSize < (meshed ? plan::smallFingerSize : plan::fingerSize))
        bench.scene.fail("the wheels leave no room for their buttons");

    const TileArt art = bench.tileArt(puzzle.goal, 0);
    Underlay under;
    Path marks;
    double mark = markSize(layout);
    if (meshed) {
        mark = roomBeside(layout, hubs, buttonSize, 24);
        for (const Point place : layout.places)
            marks.push_back(place - Point{layout.tileSize / 2 + mark / 2, 0});
        // The marks stick out on one side only: the whole stands in the middle of the field.
        const Rect content = layout.bounds().united(boundsOf(marks, mark / 2 + 4));
        const Point shift{plan::board.centre().x - content.centre().x, 0};
        for (Path* points : {&layout.places, &hubs, &marks})
            for (Point& point : *points) point = point + shift;
        under.arms = armsOf(puzzle, layout, hubs, bench.palette.colour("steel"));
    } else {
        under.links = routeLinks(onward, layout, bench.scene);
        under.heads = arrowheads(under.links, layout.tileSize, false);
        marks = placeMarks(layout, art, under.links, under.heads, hubs);
    }
    BoardArt board = assemble(puzzle.goal, 0, art, layout, under, marks, mark, bench);
    for (Placement& tile : board.clip.children) tile.inert = true;

    // Among so many tiles, buttons of another metal are easier to tell from them.
    Workbench steely = bench;
    if (meshed)
        steely.palette = bench.palette.with("metal", bench.palette.colour("steel"))
                             .with("accent", bench.palette.colour("steel"));
    for (int i = 0; i < std::ssize(hubs); ++i) {
        const bool clockwise = turnsClockwise(puzzle.wheels[i], layout.places, hubs[i]);
        const Drawing sign = turnArrow({}, 34, clockwise, bench.palette.colour("paper"));
        board.clip.children.push_back(
            placed(numbered("n", i + 1), steely.buttonSymbol(sign, buttonSize), hubs[i]));
    }
    return board;
}

}  // namespace zandrel::bake::boards
