// The boards of linked places: sliding, swapping, sorting and wheels.
#include "tools/bake/boards/links.h"
#include "tools/bake/boards/workbench.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake::boards {
namespace {

constexpr double linkedSpacing = 1.5;
constexpr double swapSpacing = 1.8;  // room for a head at each end of a link
constexpr double wheelSpacing = 1.9;
constexpr double meshedSpacing = 1.4;
constexpr double largestButton = 56;

BoardArt assemble(const Faces& goal, int blank, const TileArt& art, const Layout& layout,
                  const std::vector<Link>& links, const Path& marks, bool swaps, const Workbench& bench) {
    Rect content = layout.bounds();
    for (const Link& link : links) content = content.united(boundsOf(link.path, 1));
    // The goal marks lie wholly on the field, clear of the frame.
    if (!marks.empty()) content = content.united(boundsOf(marks, markSize(layout) / 2 + 4));
    const Rect box = Cabinet::around(content);

    BoardArt board{.backdrop = bench.cabinet.draw(box)};
    board.backdrop.add(drawLinks(links, layout.tileSize, bench.palette.colour("metal"), swaps));
    const Drawing socket = art.socket(layout.tileSize);
    for (const Point place : layout.places) board.backdrop.add(socket, Matrix::translation(place));

    Drawing solved = board.backdrop;
    const std::string tile = bench.tileSymbol(art, goal, layout.tileSize, layout.touchSize);
    for (int i = 0; i < std::ssize(goal); ++i) {
        board.clip.children.push_back(placed(numbered("i", i + 1), tile, layout.places[i]));
        if (goal[i] == blank) continue;
        board.backdrop.add(art.mark(goal[i], markSize(layout)), Matrix::translation(marks[i]));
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

}  // namespace

BoardArt drawLinked(const Faces& goal, const Neighbours& neighbours, int blank, bool swaps,
                    const Workbench& bench) {
    const Layout layout =
        layOut(bench.scene, static_cast<int>(goal.size()), linkedSpacing, swaps ? swapSpacing : 0);
    const TileArt art = bench.tileArt(goal, blank);
    const std::vector<Link> links = routeLinks(neighbours, layout, bench.scene);
    return assemble(goal, blank, art, layout, links, placeMarks(layout, art, links, {}), swaps, bench);
}

BoardArt drawWheels(const RotatingWheelPuzzle& puzzle, const Workbench& bench) {
    Neighbours onward(puzzle.goal.size());
    for (const auto& wheel : puzzle.wheels)
        for (std::size_t i = 0; i < wheel.size(); ++i)
            onward[wheel[i] - 1].push_back(wheel[(i + 1) % wheel.size()]);
    // Wheels that share an edge pass it in both directions, and leave no room for rails or arrows.
    const bool meshed = std::ranges::any_of(
        puzzle.wheels, [&](const auto& wheel) { return lists(onward, wheel[1], wheel[0]); });

    const Layout layout =
        layOut(bench.scene, static_cast<int>(puzzle.goal.size()), meshed ? meshedSpacing : wheelSpacing);
    const Path hubs = hubsOf(puzzle, layout);
    const double buttonSize = roomAt(hubs, layout);
    if (buttonSize < (meshed ? plan::smallFingerSize : plan::fingerSize))
        bench.scene.fail("the wheels leave no room for their buttons");

    const TileArt art = bench.tileArt(puzzle.goal, 0);
    std::vector<Link> links;
    Path marks;
    if (meshed) {
        for (const Point place : layout.places)
            marks.push_back(place - Point{layout.tileSize / 2 + markSize(layout) * 0.4, 0});
    } else {
        links = routeLinks(onward, layout, bench.scene);
        marks = placeMarks(layout, art, links, hubs);
    }
    BoardArt board = assemble(puzzle.goal, 0, art, layout, links, marks, false, bench);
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
