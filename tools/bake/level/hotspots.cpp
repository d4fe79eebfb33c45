#include "tools/bake/level/hotspots.h"

#include <algorithm>
#include <array>
#include <optional>

#include "tools/bake/stage_plan.h"

namespace zandrel::bake {
namespace {

// How much of a thing a panel may cover in its room, as the corner of a cupboard under an arrow.
constexpr double coveredShare = 0.2;

double sizeOf(const Rect& box) {
    return box.width * box.height;
}

// The largest piece of the box beside the obstacle that is still big enough for a finger. A box that
// was only just big enough steps aside instead, as long as it stays on its thing.
std::optional<Rect> clearOf(const Rect& box, const Rect& obstacle, const Rect& body) {
    const double finger = plan::fingerSize;
    const auto wide = [&](double room) { return std::max(room, finger); };
    const double left = wide(obstacle.x - box.x);
    const double above = wide(obstacle.y - box.y);
    const std::array pieces{
        Rect{obstacle.x - left, box.y, left, box.height},
        Rect{obstacle.right(), box.y, wide(box.right() - obstacle.right()), box.height},
        Rect{box.x, obstacle.y - above, box.width, above},
        Rect{box.x, obstacle.bottom(), box.width, wide(box.bottom() - obstacle.bottom())}};
    const auto onThing = [&](const Rect& piece) {
        return piece.overlaps(body) ? sizeOf(piece.intersection(body)) : 0.0;
    };
    const Rect best = *std::ranges::max_element(pieces, {}, onThing);
    if (onThing(best) < 0.6 * std::min(sizeOf(body), finger * finger)) return std::nullopt;
    return best;
}

std::vector<Hotspot> panelsOf(const Place& room) {
    std::vector<Hotspot> panels{{"the top bar", plan::topBar}, {"the hint button", plan::hintButton}};
    const Table arrows = room.table.table("arrows");
    if (arrows.has("left")) panels.push_back({"the left arrow", plan::leftArrow});
    if (arrows.has("right")) panels.push_back({"the right arrow", plan::rightArrow});
    if (arrows.has("down")) panels.push_back({"the down arrow", plan::downArrow});
    return panels;
}

}  // namespace

std::vector<Hotspot> hotspotsOf(const Place& room, Complaints& complaints) {
    struct Wanted {
        const Thing* thing;
        Rect body;
    };
    std::vector<Wanted> wanted;
    for (const Thing& thing : room.things) {
        if (!thing.view || (thing.table.holdsFlag("hotspot") && !thing.table.flag("hotspot", true))) continue;
        const bool given = thing.table.has("hotspot") && !thing.table.holdsFlag("hotspot");
        wanted.push_back(
            {&thing, (given ? thing.table.rect("hotspot") : thing.hotspot).intersection(plan::scene)});
    }
    // Small things first: a large one can spare a corner.
    std::ranges::stable_sort(wanted, {}, [](const Wanted& one) { return sizeOf(one.body); });

    std::vector<Hotspot> taken = panelsOf(room);
    const auto panels = std::ssize(taken);
    for (const auto& [thing, body] : wanted) {
        const std::string& label = thing->view->label;
        Rect box = plan::fingerSized(body);
        box = Matrix::translation(shiftInto(box, plan::scene))(box);
        for (const Hotspot& other : taken)
            if (box.overlaps(other.area)) box = clearOf(box, other.area, body).value_or(box);
        for (const Hotspot& other : taken)
            if (box.grown(-0.01).overlaps(other.area))
                complaints.add(thing->table, label, "its hotspot is covered by " + other.label);
        // A hotspot can step aside, but a thing that a panel half hides is tapped where the panel is.
        const Rect seen = thing->body.intersection(plan::scene);
        for (auto panel = taken.begin(); panel != taken.begin() + panels; ++panel)
            if (seen.overlaps(panel->area) &&
                sizeOf(seen.intersection(panel->area)) > coveredShare * sizeOf(seen))
                complaints.add(thing->table, label, "it lies under " + panel->label);
        if (body.empty() || !plan::scene.grown(0.01).contains(box))
            complaints.add(thing->table, label, "its hotspot lies off the stage");
        // Only a finger may ask for more than the thing itself.
        const Rect most = plan::fingerSized(thing->body.united(reachOf(thing->figures)));
        if (box.width > most.width + 0.5 || box.height > most.height + 0.5 || !box.overlaps(thing->body))
            complaints.add(thing->table, label, "its hotspot is larger than its thing");
        taken.push_back({label, box});
    }
    return {taken.begin() + panels, taken.end()};
}

}  // namespace zandrel::bake
