#include "tools/bake/level/items.h"

#include <set>

#include "runtime/rules_lookup.h"
#include "tools/bake/core/raster.h"
#include "tools/bake/kit/markup.h"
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
        if (opened.name != item->second.prop.name && !opened.says("alone")) item->second.attached = opened;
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
