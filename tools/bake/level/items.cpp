#include "tools/bake/level/items.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

#include "runtime/rules_lookup.h"
#include "tools/bake/core/raster.h"
#include "tools/bake/kit/grid.h"
#include "tools/bake/kit/markup.h"
#include "tools/bake/level/clip_plan.h"
#include "tools/bake/level/mechanism.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake {
namespace {

constexpr std::string_view cordDark = "#3a2412";
constexpr std::string_view cordLight = "#d2b078";

// What a drawing paints over its region, about a hundred samples across, as points with their cover.
template <class Visit>
void forEachInked(const Drawing& drawing, const Rect& region, Visit visit) {
    const double density = 120 / std::max(region.width, region.height);
    const Bitmap bitmap = render(drawing, region, density);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            const auto alpha = bitmap.pixels[static_cast<std::size_t>(y) * bitmap.width + x] >> 24;
            if (alpha >= 160) visit(Point{region.x + (x + 0.5) / density, region.y + (y + 0.5) / density});
        }
}

// Where the string takes hold of the item: what it paints nearest the tag, within its `tie` if it has one
// (a key's bow).
Point gripOn(const Prop& item, Point towards) {
    const Anchor* tie = item.anchor("tie");
    const Rect region = tie ? tie->box : item.body;
    Point nearest = region.centre();
    double best = INFINITY;
    forEachInked(item.closed(), region, [&](Point point) {
        const double distance = std::hypot(point.x - towards.x, point.y - towards.y);
        if (distance < best) best = distance, nearest = point;
    });
    return nearest;
}

// A tag or case without a hole of its own has a ring of `radius` through its left edge, high up, and clear
// of what it shows once open (a clue's signs, dials, what lies in it), at the first height where that is so.
Point ringOn(const Prop& tag, double radius) {
    std::vector<Rect> shown;
    for (const Prop::Part& part : tag.parts)
        for (const auto& layer : part.layers)
            if (const auto* anchor = std::get_if<Anchor>(&layer);
                anchor && (anchor->name == "clue" || anchor->name == "lock" || anchor->name == "inside" ||
                           anchor->name.starts_with("spot")))
                shown.push_back(anchor->box);
    const auto edgeAt = [&](double share) {
        const double height = tag.body.y + tag.body.height * share;
        Point edge = {tag.body.x, height};
        double leftmost = INFINITY;
        forEachInked(tag.closed(), tag.body, [&](Point point) {
            if (std::abs(point.y - height) < tag.body.height * 0.02 && point.x < leftmost)
                leftmost = point.x, edge = point;
        });
        return edge;
    };
    for (const double share : {0.3, 0.2, 0.4, 0.12, 0.5, 0.6}) {
        const Point edge = edgeAt(share);
        const Rect ring = Rect::around(edge, 2 * radius, 2 * radius);
        if (std::ranges::none_of(shown, [&](const Rect& box) { return box.overlaps(ring); })) return edge;
    }
    return edgeAt(0.3);
}

Drawing circleOfCord(Point centre, double radius, std::string_view colour, double width) {
    constexpr int pieces = 28;
    std::vector<Point> points;
    for (int index = 0; index <= pieces; ++index) {
        const double angle = 2 * std::numbers::pi * index / pieces;
        points.push_back(centre + Point{std::cos(angle), std::sin(angle)} * radius);
    }
    return line(points, colour, width);
}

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
    const std::string name = view.text("lock", usualFastening(tool));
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
    const Anchor* anchor = prop.anchor(view.text("on", fasteningAnchor(fastening, prop)));
    if (!anchor) return std::nullopt;
    return fastening.drawnIn(view.has("box") ? view.rect("box") : anchor->box);
}

// Whether an examine view of one item opens on the drop of the other: the two are joined into one thing.
bool joined(const LevelRules& rules, int opened, int dropped) {
    for (const ExamineItem& examined : rules.examineItems) {
        if (examined.item != opened) continue;
        const ViewDef* view = findView(rules, examined.view);
        if (!view) continue;
        for (const std::string& name : view->clips)
            if (const PuzzleClip* clip = findClip(rules, name))
                for (const ClipStage& stage : planClip(*clip, rules).stages)
                    if (const auto* drop = stage.is<DropRule>(); drop && drop->item == dropped) return true;
    }
    return false;
}

// Two items drawn as the halves of one thing (a handle and the blade that goes into it) must be joined by
// the rules; else the player tries to join them in vain.
void refuseHalvesNeverJoined(const Table& scene, const LevelRules& rules,
                             const std::map<int, ItemArt>& items) {
    for (const auto& [number, half] : items) {
        if (!half.prop.says("joins")) continue;
        const std::string other = half.prop.attribute("joins");
        for (const auto& [otherNumber, otherHalf] : items)
            if (otherHalf.prop.name == other && !joined(rules, number, otherNumber) &&
                !joined(rules, otherNumber, number))
                scene.fail("items", "items " + std::to_string(number) + " and " +
                                        std::to_string(otherNumber) +
                                        " are drawn as the halves of one thing (" + half.prop.name + " and " +
                                        other + "), which the rules never join: draw each as a whole piece");
    }
}

// Whether the item is dropped anywhere.
bool dropped(const LevelRules& rules, int number) {
    if (std::ranges::any_of(rules.drops, [&](const DropRule& drop) { return drop.item == number; }))
        return true;
    for (const MultiDropRule& drops : rules.multiDrops)
        for (const MultiDropRule::Slot& slot : drops.slots)
            if (std::ranges::find(slot.items, number) != slot.items.end()) return true;
    return false;
}

// Whether an examine view of the item takes the drop of another: a handle that its blade goes into.
bool takesADrop(const LevelRules& rules, int number) {
    return std::ranges::any_of(rules.examineItems, [&](const ExamineItem& examined) {
        const ViewDef* view = examined.item == number ? findView(rules, examined.view) : nullptr;
        return view && std::ranges::any_of(rules.drops, [&](const DropRule& drop) {
                   return std::ranges::find(view->clips, drop.clip) != view->clips.end();
               });
    });
}

// An item that the rules only open, for the clue or the thing inside it, is drawn as what it opens. A key, a
// tool or a piece of one (a screwdriver's grip or shank) is dragged onto every keyhole and screw in vain; a
// charm or a button tied to the tag is dragged onto every socket, and seems a part of something once it has
// gone with its lock.
void refuseItemsOnlyOpened(const Table& scene, const LevelRules& rules, const std::map<int, ItemArt>& items) {
    for (const auto& [number, art] : items) {
        // A piece is used when the rest of its tool goes into it; a key is used only in a lock.
        if (!art.opens || dropped(rules, number) || (art.prop.says("piece") && takesADrop(rules, number)))
            continue;
        const std::string item = "item " + std::to_string(number);
        if (art.prop.says("piece") || art.prop.says("use"))
            scene.fail("items", item + " is drawn as a key or a tool (" + art.prop.name +
                                    "), which the rules never use: draw a thing that holds what it opens to");
        if (art.attached)
            scene.fail("items", item + " is drawn as " + art.prop.name + " tied to " + art.attached->name +
                                    ", which the rules only open: draw it as " + art.attached->name +
                                    " alone");
    }
}

}  // namespace

Drawing ItemArt::drawnIn(const Rect& box) const {
    if (!attached) return prop.closed().transformed(Matrix::fitting(prop.body, box));
    // The item, and below at its right the tag or case, hanging from it on a short string.
    const Matrix item = Matrix::fitting(prop.body, {0, 0, 62, 62});
    const Matrix tag = Matrix::fitting(attached->body, {52, 66, 48, 34});
    Drawing all = prop.closed().transformed(item);
    all.add(attached->closed(), tag);
    all.add(tie(item, tag, 3.6));
    return all.transformed(Matrix::fitting({0, 0, 100, 100}, box));
}

namespace {

// Where an item shows that it opens, in the units of `drawnIn({0, 0, 100, 100})`: the tag or case that
// hangs from it, or else its moving parts and what fastens them.
std::vector<Rect> whereItOpens(const ItemArt& art) {
    if (art.attached) return {Matrix::fitting(art.attached->body, {52, 66, 48, 34})(art.attached->body)};
    std::vector<Rect> live;
    const Matrix place = Matrix::fitting(art.prop.body, {0, 0, 100, 100});
    for (const Prop::Part& part : art.prop.parts) {
        if (part.motion) live.push_back(place(part.extent()));
        for (const auto& layer : part.layers)
            if (const auto* anchor = std::get_if<Anchor>(&layer);
                anchor && (anchor->name == "lock" || anchor->name == "cover"))
                live.push_back(place(anchor->box));
    }
    return live;
}

}  // namespace

Drawing ItemArt::lyingIn(const Rect& box) const {
    if (!fastened) return drawnIn(box);
    ItemArt bare = *this;
    (bare.attached ? *bare.attached : bare.prop).parts.pop_back();
    bare.fastened = false;
    return bare.drawnIn(box);
}

Drawing ItemArt::icon() const {
    const Drawing drawing = drawnIn(plan::itemBox);
    const Matrix fit = Matrix::fitting(inkBounds(drawing), plan::slotWindow);
    Drawing icon = drawing.transformed(fit);
    if (!opens) return icon;
    // In the corner of the slot that the item leaves freest, so that it hides nothing of the item's own
    // seam, clasp or tag, and above all nothing of the part that opens; low on the left where that is as
    // free as any.
    std::vector<Rect> live = whereItOpens(*this);
    const Matrix toIcon = fit * Matrix::fitting({0, 0, 100, 100}, plan::itemBox);
    for (Rect& box : live) box = toIcon(box);
    const Rect window = plan::slotWindow;
    const double size = plan::opensSignSize;
    const std::array corners{Rect{window.x, window.bottom() - size, size, size},
                             Rect{window.right() - size, window.bottom() - size, size, size},
                             Rect{window.x, window.y, size, size},
                             Rect{window.right() - size, window.y, size, size}};
    const Rect* freest = nullptr;
    int least = 0;
    for (const Rect& corner : corners) {
        int inked = 0;
        forEachInked(icon, corner, [&](Point point) {
            inked += std::ranges::any_of(live, [&](const Rect& box) { return box.contains(point); }) ? 4 : 1;
        });
        if (!freest || inked < least * 0.9) freest = &corner, least = inked;
    }
    return icon.add(opens->drawnIn(*freest));
}

Drawing ItemArt::tie(const Matrix& item, const Matrix& tag, double width) const {
    const Anchor* hole = attached->anchor("tie");
    const Point eyelet = tag(hole ? hole->box.centre() : ringOn(*attached, width * 2.1 / std::abs(tag.a)));
    const Point grip = item(gripOn(prop, item.inverse()(eyelet)));
    Drawing knots = cord(grip, eyelet, width);
    // A loop about the item's edge, and a knot where the string goes through the tag.
    knots.add(circleOfCord(grip, width * 1.3, cordDark, width * 1.4));
    knots.add(circleOfCord(grip, width * 1.3, cordLight, width * 0.8));
    if (hole) return knots.add(disc(eyelet, width * 0.9, cordDark)).add(disc(eyelet, width * 0.6, cordLight));
    knots.add(circleOfCord(eyelet, width * 2.1, "#2a1e10", width * 1.5));
    knots.add(circleOfCord(eyelet, width * 2.1, "#d6ac4c", width * 0.9));
    knots.add(circleOfCord(eyelet + Point{-0.25, -0.3} * width, width * 2.1, "#fff4cc", width * 0.25));
    return knots;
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
    refuseHalvesNeverJoined(scene, rules, items);
    for (const ExamineItem& examined : rules.examineItems) {
        const auto item = items.find(examined.item);
        if (item == items.end() || !scene.has(examined.view)) continue;
        item->second.opens = library.prop("opens-sign", Palette{}, entries);
        const Table view = scene.table(examined.view);
        // An item examined as itself is drawn there in its own colours.
        const Palette colours =
            view.text("prop") == item->second.name ? Palette{}.with(item->second.source) : palette;
        const Prop opened = library.prop(view.text("prop"), colours.with(view), view);
        const bool itself = opened.name == item->second.prop.name;
        if (!itself && opened.says("alone")) continue;
        // Outside its view it looks as that view first shows it, fastening and all: a box that opens on a
        // charm shows the charm's socket in the strip too. Not where it lies before it is taken.
        const ViewDef* viewRules = findView(rules, examined.view);
        auto fastening =
            viewRules ? fasteningOf(opened, view, *viewRules, rules, items, colours, library) : std::nullopt;
        Prop& shown = itself ? item->second.prop : item->second.attached.emplace(opened);
        if (fastening) {
            shown.parts.push_back({std::nullopt, {std::move(*fastening)}});
            item->second.fastened = true;
        }
    }
    refuseItemsOnlyOpened(scene, rules, items);
    return items;
}

Drawing cord(Point from, Point to, double width) {
    constexpr int pieces = 16;
    const double sag = std::hypot(to.x - from.x, to.y - from.y) * 0.4;
    std::vector<Point> points;
    for (int index = 0; index <= pieces; ++index) {
        const double along = static_cast<double>(index) / pieces;
        points.push_back(from + (to - from) * along + Point{0, sag * along * (1 - along)});
    }
    return line(points, cordDark, width * 1.5).add(line(points, cordLight, width));
}

}  // namespace zandrel::bake
