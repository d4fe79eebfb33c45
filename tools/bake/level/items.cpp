#include "tools/bake/level/items.h"

#include <set>

#include "runtime/rules_lookup.h"
#include "tools/bake/core/raster.h"
#include "tools/bake/kit/grid.h"
#include "tools/bake/kit/markup.h"
#include "tools/bake/level/mechanism.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake {
namespace {

std::set<int> itemsHandedOut(const LevelRules& rules) {
    std::set<int> items;
    for (const PuzzleClip& clip : rules.clips)
        for (const FrameScript& script : clip.scripts)
            forEachStep(script.steps, [&](const Step& step) {
                if (const auto* offer = std::get_if<Offer>(&step.action)) items.insert(offer->item);
            });
    for (const ViewDef& view : rules.views)
        for (const ViewPickUp& pickUp : view.pickUps) items.insert(pickUp.offer.item);
    return items;
}

// What the first drop of an examine view finds on its prop, as that view shows it: the fastening that the
// dropped item undoes, or a socket in its shape. Drawn in the prop's own units.
std::optional<Drawing> fasteningOf(const Prop& prop, const Table& view, const ViewDef& rules,
                                   const LevelRules& level, const std::map<int, ItemArt>& items,
                                   const Palette& palette, Library& library) {
    if (rules.clips.empty() || prop.says("wants")) return std::nullopt;
    const PuzzleClip* clip = findClip(level, rules.clips.front());
    if (!clip) return std::nullopt;
    const ClipPlan plan = planClip(*clip, level);
    const DropRule* drop = plan.stages.empty() ? nullptr : plan.stages.front().is<DropRule>();
    const auto dropped = drop ? items.find(drop->item) : items.end();
    if (dropped == items.end()) return std::nullopt;
    const ItemArt& tool = dropped->second;
    const std::string name =
        view.text("lock", tool.prop.says("fits") ? tool.prop.attribute("fits") : "socket");
    if (name == "none") return std::nullopt;
    const Palette colours = palette.with(view);
    if (name == "socket") {
        const Anchor* anchor = prop.anchor(view.text("on", "lock"));
        if (!anchor) return std::nullopt;
        const Pad pad = Pad::of(1, view);
        const Drawing board = emptySockets(pad, {&tool}, colours, library, view);
        const Rect box = view.has("box") ? view.rect("box") : anchor->box;
        return board.transformed(Matrix::fitting(pad.plate, scaledAboutCentre(box, 0.86)));
    }
    const Prop fastening = library.prop(name, colours.with(tool.source), view);
    const Anchor* anchor = prop.anchor(
        view.text("on", fastening.attribute("on") == "cover" && prop.anchor("cover") ? "cover" : "lock"));
    if (!anchor) return std::nullopt;
    return fastening.drawnIn(view.has("box") ? view.rect("box") : anchor->box);
}

}  // namespace

Drawing ItemArt::drawnIn(const Rect& box) const {
    if (!attached) return prop.closed().transformed(Matrix::fitting(prop.body, box));
    const Rect item{0, 0, 78, 78};
    const Rect tag{46, 56, 54, 44};
    Drawing both = cord(item.centre(), tag.centre(), 2.5);
    both.add(prop.closed(), Matrix::fitting(prop.body, item));
    both.add(attached->closed(), Matrix::fitting(attached->body, tag));
    return both.transformed(Matrix::fitting(item.united(tag), box));
}

Drawing ItemArt::icon() const {
    const Drawing drawing = drawnIn(plan::itemBox);
    return drawing.transformed(Matrix::fitting(inkBounds(drawing), plan::slotWindow));
}

std::map<int, ItemArt> readItems(const Table& scene, const LevelRules& rules, const Palette& palette,
                                 Library& library) {
    const Table entries = scene.table("items");
    std::map<int, ItemArt> items;
    for (const int number : itemsHandedOut(rules)) {
        const std::string key = std::to_string(number);
        if (!entries.has(key)) scene.fail("items", "item " + key + " has no picture");
        const Table source = entries.holdsTable(key) ? entries.table(key) : Table{};
        source.allowOnly({"prop", "palette"});
        const std::string name = entries.holdsTable(key) ? source.text("prop") : entries.text(key);
        // Not the level's palette: an item must stand out from its room and from the dark inventory.
        items.emplace(number, ItemArt{name, source, library.prop(name, Palette{}.with(source), entries)});
    }
    for (const ExamineItem& examined : rules.examineItems) {
        const auto item = items.find(examined.item);
        if (item == items.end() || !scene.has(examined.view)) continue;
        const Table view = scene.table(examined.view);
        const Prop opened = library.prop(view.text("prop"), palette.with(view), view);
        if (opened.name == item->second.prop.name || opened.says("alone")) continue;
        item->second.attached = opened;
        // Outside its view it looks as that view first shows it, fastening and all.
        if (const ViewDef* viewRules = findView(rules, examined.view))
            if (auto fastening = fasteningOf(opened, view, *viewRules, rules, items, palette, library))
                item->second.attached->parts.push_back({std::nullopt, {std::move(*fastening)}});
    }
    return items;
}

Drawing cord(Point from, Point to, double width) {
    constexpr int pieces = 16;
    const double sag = std::hypot(to.x - from.x, to.y - from.y) * 0.7;
    std::vector<Point> points;
    for (int index = 0; index <= pieces; ++index) {
        const double along = static_cast<double>(index) / pieces;
        points.push_back(from + (to - from) * along + Point{0, sag * along * (1 - along)});
    }
    return line(points, "#3a2412", width * 1.5).add(line(points, "#d2b078", width));
}

}  // namespace zandrel::bake
