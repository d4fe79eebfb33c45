#include "tools/bake/boards/links.h"

#include <array>
#include <limits>
#include <numeric>
#include <optional>

#include "tools/bake/boards/cabinet.h"
#include "tools/bake/kit/markup.h"
#include "tools/bake/level/guards.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake::boards {
namespace {

constexpr Rect field = plan::board.grown(-Cabinet::frameWidth);
constexpr int linkSteps = 40;

// `bulge` is how far its middle lies to the side of the straight line.
Path curve(Point from, Point to, double bulge) {
    const Point side = Point{to.y - from.y, from.x - to.x} * (bulge / distance(from, to));
    Path path;
    for (int i = 0; i <= linkSteps; ++i) {
        const double t = 1.0 * i / linkSteps;
        path.push_back(from + (to - from) * (t * t * (3 - 2 * t)) + side * (4 * t * (1 - t)));
    }
    return path;
}

double distanceTo(const Path& path, Point point) {
    double least = field.width;
    for (const Point p : path) least = std::min(least, distance(p, point));
    return least;
}

std::optional<Path> route(Point from, Point to, const Layout& layout) {
    const auto clears = [&](const Path& path, double room) {
        return field.contains(boundsOf(path, 6)) && std::ranges::all_of(layout.places, [&](Point place) {
                   return place == from || place == to || distanceTo(path, place) > layout.tileSize * room;
               });
    };
    if (Path straight = curve(from, to, 0); clears(straight, 0.66)) return straight;
    // A link that bows bows away from the board's middle where it can, round the outside of the tiles it
    // passes, and so crosses none of their links.
    const Point middle = layout.bounds().centre();
    const auto outward = [&](const Path& one, const Path& other) {
        return distance(one[linkSteps / 2], middle) > distance(other[linkSteps / 2], middle);
    };
    for (const double room : {0.9, 0.66}) {
        for (int bulge = 6; bulge < 2 * layout.tileSize; bulge += 4) {
            std::array<Path, 2> sides{curve(from, to, bulge), curve(from, to, -bulge)};
            if (outward(sides[1], sides[0])) std::swap(sides[0], sides[1]);
            for (Path& path : sides)
                if (clears(path, room)) return std::move(path);
        }
    }
    return std::nullopt;
}

double headLength(double tileSize, bool oneWay) {
    return oneWay ? std::clamp(tileSize * 0.3, 13.0, 20.0) : std::clamp(tileSize * 0.2, 10.0, 14.0);
}

// From a link's end to the tip of its head: a one-way head keeps clear of other links at the socket, and
// the heads of a link both ways spread to its ends.
double standoff(double tileSize, bool oneWay) {
    return oneWay ? tileSize * 0.62 + headLength(tileSize, true) * 0.2 : tileSize * 0.58 + 2;
}

double lengthOf(const Path& path) {
    double length = 0;
    for (std::size_t i = 1; i < path.size(); ++i) length += distance(path[i - 1], path[i]);
    return length;
}

bool roomForTwoHeads(const Path& path, double tileSize) {
    return lengthOf(path) >= 2 * standoff(tileSize, false) + 2.6 * headLength(tileSize, false);
}

// An arrowhead whose middle lies at `middle`, pointing along `along`, which is as long as the head.
Path headShape(Point middle, Point along) {
    const Point across = Point{-along.y, along.x} * 0.55;
    const Point tail = middle - along * 0.5;
    return {tail + along, tail + across, tail + along * 0.2, tail - across};
}

// Just short of the socket it leads to, where no other link crosses it.
Path headOn(const Path& path, double tileSize, bool oneWay) {
    const double length = headLength(tileSize, oneWay);
    std::size_t at = path.size() - 1;
    while (at > path.size() / 2 &&
           distance(path[at], path.back()) < standoff(tileSize, oneWay) + length * 0.5)
        --at;
    return headShape(path[at],
                     (path[at + 1] - path[at - 1]) * (length / distance(path[at + 1], path[at - 1])));
}

// Halfway along a one-way link, a second head of its own size, where the link is long enough for one: a
// single head at an end reads on a phone much as the two heads of a link both ways do.
std::optional<Path> headHalfway(const Path& path, double tileSize) {
    const double length = headLength(tileSize, true);
    const double total = lengthOf(path);
    if (total < 2 * standoff(tileSize, true) + 3 * length) return std::nullopt;
    double walked = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const double step = distance(path[i - 1], path[i]);
        if (walked + step < total / 2) {
            walked += step;
            continue;
        }
        return headShape(path[i - 1] + (path[i] - path[i - 1]) * ((total / 2 - walked) / step),
                         (path[i] - path[i - 1]) * (length / step));
    }
    return std::nullopt;
}

double railWidth(double tileSize, bool oneWay) {
    const double width = std::clamp(tileSize * 0.1, 4.0, 7.0);
    return oneWay ? width * 0.6 : width;
}

// How far a rail paints from its middle, its groove included.
double railReach(double tileSize, bool oneWay) {
    return railWidth(tileSize, oneWay) / 2 + 2;
}

// The field left bare between a goal mark and a rail, so that the mark never reads as a stop on the track.
constexpr double railGap = 3;

double segmentDistance(Point point, Point from, Point to) {
    const Point along = to - from;
    const double length = along.x * along.x + along.y * along.y;
    const double t =
        length > 0
            ? std::clamp(((point.x - from.x) * along.x + (point.y - from.y) * along.y) / length, 0.0, 1.0)
            : 0;
    return distance(point, from + along * t);
}

// From a spot to the nearest point of a link's line, between its steps too.
double railDistance(const Path& path, Point point) {
    double least = field.width;
    for (std::size_t i = 1; i < path.size(); ++i)
        least = std::min(least, segmentDistance(point, path[i - 1], path[i]));
    return least;
}

}  // namespace

std::vector<Link> routeLinks(const Neighbours& neighbours, const Layout& layout, const Table& scene) {
    const int count = static_cast<int>(neighbours.size());
    std::vector<Link> links;
    if (std::ranges::equal(neighbours, allLinked(count), std::ranges::is_permutation)) return links;
    for (int from = 1; from <= count; ++from) {
        for (int to = 1; to <= count; ++to) {
            const bool mutual = lists(neighbours, to, from);
            if (!lists(neighbours, from, to) || (mutual && to <= from)) continue;
            std::optional<Path> path = route(layout.places[from - 1], layout.places[to - 1], layout);
            if (!path)
                scene.fail(svg("the link from tile ", from, " to ", to, " finds no way past the others"));
            links.push_back({std::move(*path), !mutual});
        }
    }
    return links;
}

std::vector<Path> arrowheads(const std::vector<Link>& links, double tileSize, bool bothWays) {
    bothWays = bothWays && std::ranges::all_of(links, [&](const Link& link) {
                   return link.oneWay || roomForTwoHeads(link.path, tileSize);
               });
    std::vector<Path> heads;
    for (const Link& link : links) {
        if (link.oneWay) {
            heads.push_back(headOn(link.path, tileSize, true));
            if (auto halfway = headHalfway(link.path, tileSize)) heads.push_back(std::move(*halfway));
        } else if (bothWays) {
            heads.push_back(headOn(link.path, tileSize, false));
            heads.push_back(headOn({link.path.rbegin(), link.path.rend()}, tileSize, false));
        }
    }
    return heads;
}

Drawing drawLinks(const std::vector<Link>& links, const std::vector<Path>& heads, double tileSize,
                  const std::string& metal) {
    Drawing drawing;
    for (const Link& link : links) drawing.add(inlay(link.path, metal, railWidth(tileSize, link.oneWay)));
    for (const Path& head : heads)
        drawing.add(traced(head, "#120c0a", 3.5))
            .add(filled(head, tinted(metal, 55)))
            .add(filled(head, "url(#shade)"));
    return drawing;
}

// Large enough that its sign reads on a phone: 16 px on a board, however dense.
double markSize(const Layout& layout) {
    return std::clamp(layout.tileSize * 0.55, 22.0, 31.0);
}

Path placeMarks(const Layout& layout, const TileArt& art, const std::vector<Link>& links,
                const std::vector<Path>& heads, const Path& buttons, const std::vector<bool>& bare) {
    const double radius = markSize(layout) / 2;
    // How much of its ink lies over an arrowhead, beyond a touch at an edge.
    const Drawing headInk = drawLinks({}, heads, layout.tileSize, "#808080");
    const Drawing shape = art.markFootprint(2 * radius);
    const auto over = [&](const Drawing& ink, Point spot) {
        const double shared = sharedInk(shape.transformed(Matrix::translation(spot)), ink);
        return shared > markTouch ? shared : 0;
    };
    const auto lack = [](double wanted, double got) { return std::max(0.0, wanted - got); };
    // What a spot lacks of the room it wants apart from the links. A mark must plainly belong to one place.
    const auto apart = [&](Point place, Point spot, const Path& marks) {
        double total = field.contains(square(spot, 2 * radius + 2)) ? 0 : 1000;
        for (const Point other : layout.places)
            if (other != place) total += 2 * lack(distance(spot, place) + 8, distance(spot, other));
        for (const Point other : marks) total += 3 * lack(2 * radius + 2, distance(spot, other));
        for (const Point button : buttons) total += 3 * lack(radius + 21, distance(spot, button));
        return total;
    };
    // The room a mark wants from a link's middle: a thin rail one way keeps further off, lest the mark be
    // taken for its arrowhead.
    const auto clearance = [&](const Link& link) {
        return radius + (link.oneWay ? 10 : railReach(layout.tileSize, false) + railGap);
    };
    const auto crowding = [&](Point place, Point spot, const Path& marks) {
        double total = apart(place, spot, marks);
        for (const Link& link : links) total += lack(clearance(link), railDistance(link.path, spot));
        return total;
    };
    // A rail that runs through a mark, or brushes it, makes it hard to read and part of the track.
    const auto offRails = [&](Point spot) {
        return std::ranges::all_of(links, [&](const Link& link) {
            return railDistance(link.path, spot) >=
                   radius + railReach(layout.tileSize, link.oneWay) + railGap;
        });
    };
    const auto angleOf = [](int step) { return (step + 1) / 2 * (step % 2 == 0 ? 15 : -15); };
    const auto spotAt = [&](Point place, int step) {
        const Point direction = polar(1, angleOf(step));
        return place + direction * (art.reach(direction) * layout.tileSize + radius * 0.92);
    };
    // Every place has its mark on the same side, so that which mark is whose needs no guessing. Straight
    // above is tried first, then ever further round.
    constexpr int steps = 24;
    Path best;
    int side = 0;
    double least = std::numeric_limits<double>::max();
    const auto marked = [&](std::size_t place) { return place >= bare.size() || !bare[place]; };
    for (int step = 0; step < steps; ++step) {
        Path spots;
        Path marks;
        double cost = 0.02 * step;
        for (std::size_t i = 0; i < layout.places.size(); ++i) {
            const Point spot = spotAt(layout.places[i], step);
            spots.push_back(spot);
            if (!marked(i)) continue;
            cost += crowding(layout.places[i], spot, marks) + over(headInk, spot) / radius;
            marks.push_back(spot);
        }
        if (cost >= least) continue;
        least = cost;
        side = step;
        best = std::move(spots);
    }
    // Where the links leave no side clear at every place, a mark that a rail or an arrowhead would cross goes
    // round its own place to the nearest side where it still plainly belongs to it, clear of every link if it
    // can be, else of every arrowhead; the bake refuses one that a rail still crosses.
    std::vector<int> nearest(steps);
    std::iota(nearest.begin(), nearest.end(), 0);
    const auto turn = [&](int step) {
        const int degrees = std::abs(angleOf(step) - angleOf(side)) % 360;
        return std::min(degrees, 360 - degrees);
    };
    std::ranges::stable_sort(nearest, {}, turn);
    for (std::size_t i = 0; i < best.size(); ++i) {
        if (!marked(i)) continue;
        const bool overHead = over(headInk, best[i]) > 0;
        if (!overHead && offRails(best[i])) continue;
        Path others;
        for (std::size_t other = 0; other < best.size(); ++other)
            if (other != i && marked(other)) others.push_back(best[other]);
        const auto fits = [&](int step, bool railsToo) {
            const Point spot = spotAt(layout.places[i], step);
            return apart(layout.places[i], spot, others) == 0 && over(headInk, spot) == 0 &&
                   (!railsToo || offRails(spot));
        };
        for (const bool railsToo : {true, false}) {
            if (!railsToo && !overHead) break;
            const auto clear = std::ranges::find_if(nearest, [&](int step) { return fits(step, railsToo); });
            if (clear == nearest.end()) continue;
            best[i] = spotAt(layout.places[i], *clear);
            break;
        }
    }
    return best;
}

}  // namespace zandrel::bake::boards
