/*
 * Reads one entry of a layout file through the chain of templates it uses. The constructor follows
 * the chain and stores its tables, and the readers ask owner for the nearest one that gives a key,
 * so an entry overrides its templates key by key. From these keys placement makes a pose, a range
 * of frames and the animation, while children makes the nodes below, with repeatInto adding the
 * numbered and shifted copies.
 */
#include "tools/bake/interface/layout_node.h"

namespace zandrel::bake {
namespace {

template <class T>
T choice(const Table& table, std::string_view key,
         std::initializer_list<std::pair<std::string_view, T>> options) {
    if (!table.has(key)) return options.begin()->second;
    for (const auto& [name, value] : options)
        if (name == table.text(key)) return value;
    table.fail(key, "cannot be \"" + table.text(key) + "\"");
}

// `owner` gives the table to read a key from; what it does not give stays as in `pose`.
Pose changedPose(Pose pose, const auto& owner) {
    if (owner("at").has("at")) {
        const Point at = owner("at").point("at");
        pose.x = at.x;
        pose.y = at.y;
    }
    // With scale 2 and scale_x 3 the result is 3 across and 2 down; scale_x alone leaves the
    // vertical scale as it was.
    pose.scaleX = owner("scale_x").number("scale_x", owner("scale").number("scale", pose.scaleX));
    pose.scaleY = owner("scale").number("scale", pose.scaleY);
    pose.rotation = owner("turn").number("turn", pose.rotation);
    pose.alpha = owner("alpha").number("alpha", pose.alpha);
    return pose;
}

// A key states just what changes: after a pose at 10, 20 a key with nothing but alpha 0 fades out
// on the spot.
Keyframe keyframe(const Table& key, const Pose& before) {
    key.allowOnly({"frame", "at", "scale", "scale_x", "turn", "alpha", "ease", "glide", "delay"});
    return {.frame = static_cast<int>(key.number("frame")),
            .pose = changedPose(before, [&](std::string_view) -> const Table& { return key; }),
            .ease = choice<Ease>(key, "ease",
                                 {{"smooth", Ease::quadInOut},
                                  {"hold", Ease::hold},
                                  {"linear", Ease::linear},
                                  {"in", Ease::quadIn},
                                  {"out", Ease::quadOut},
                                  {"spring", Ease::backOut}}),
            .glideMs = key.integer("glide", 0),
            .delayMs = key.integer("delay", 0)};
}

}  // namespace

LayoutNode::LayoutNode(const Table& table, const Templates& templates, int number)
    : tables_{table}, templates_(&templates), number_(number) {
    for (;;) {
        // Taken anew on each pass, since push_back may move the tables.
        const Table& last = tables_.back();
        last.allowOnly({"use",     "name",     "each", "at",     "scale",   "scale_x", "turn",     "alpha",
                        "pivot",   "keys",     "on",   "hidden", "inert",   "size",    "area",     "frames",
                        "labels",  "faces",    "clip", "art",    "view",    "opaque",  "density",  "icon",
                        "icon_at", "children", "text", "label",  "endonym", "field",   "text_box", "font",
                        "align",   "colour",   "foot", "edge"});
        if (!last.has("use")) return;
        const auto used = templates.find(last.text("use"));
        if (used == templates.end()) last.fail("use", "names no entry of the layout");
        // With two templates the longest chain without a repeat is the entry and both of them,
        // three tables; a further `use` must name one again.
        if (tables_.size() > templates.size()) last.fail("use", "goes round in a circle");
        tables_.push_back(used->second);
    }
}

const Table& LayoutNode::owner(std::string_view key) const {
    for (const Table& table : tables_)
        if (table.has(key)) return table;
    return tables_.front();
}

std::string LayoutNode::text(std::string_view key, std::string fallback) const {
    std::string value = owner(key).text(key, std::move(fallback));
    // With number 3, "slot#" becomes "slot3". Just a final "#" counts, so a colour such as
    // "#f8e9bd" passes unchanged.
    if (value.ends_with('#')) value.replace(value.size() - 1, 1, std::to_string(number_));
    return value;
}

Rect LayoutNode::rect(std::string_view key, const Rect& fallback) const {
    return has(key) ? owner(key).rect(key) : fallback;
}

Rect LayoutNode::box() const {
    const Point size = has("size") ? owner("size").point("size") : Point{};
    return Rect::around({}, size.x, size.y);
}

Align LayoutNode::align() const {
    return choice<Align>(owner("align"), "align",
                         {{"centre", Align::centre}, {"left", Align::left}, {"right", Align::right}});
}

Placement LayoutNode::placement() const {
    Placement placed{.name = text("name"), .visible = !flag("hidden"), .inert = flag("inert")};
    placed.pose = changedPose({}, [this](std::string_view key) -> const Table& { return owner(key); });
    // Added after the pose is read, since `at` replaces the position: `at` 10 with a step of 30
    // puts the third copy in a row at 70.
    placed.pose.x += shift_.x;
    placed.pose.y += shift_.y;
    if (has("pivot")) placed.pivot = owner("pivot").point("pivot");
    for (const Table& key : owner("keys").tables("keys"))
        placed.keys.push_back(keyframe(key, placed.keys.empty() ? placed.pose : placed.keys.back().pose));

    // [3] means frame 3 alone, [2, 5] means frames 2 to 5.
    if (const std::vector<int> frames = owner("on").integers("on"); !frames.empty()) {
        placed.firstFrame = frames.front();
        placed.lastFrame = frames.back();
    }
    // Copy number k shows on frame k alone, whatever `on` says.
    if (owner("each").table("each").flag("framed", false)) placed.firstFrame = placed.lastFrame = number_;
    return placed;
}

std::vector<LayoutNode> LayoutNode::children() const {
    std::vector<LayoutNode> nodes;
    // Walked backwards, so that the entry's own children lie over those of its templates. They get
    // this node's number, which "#" stands for unless they have an `each`.
    for (const Table& table : std::vector<Table>(tables_.rbegin(), tables_.rend()))
        for (const Table& child : table.tables("children"))
            LayoutNode(child, *templates_, number_).repeatInto(nodes);
    return nodes;
}

void LayoutNode::repeatInto(std::vector<LayoutNode>& nodes) const {
    const Table each = owner("each").table("each");
    each.allowOnly({"from", "to", "step", "columns", "framed"});
    // Without `each` this makes one unshifted copy that keeps the number.
    const int first = has("each") ? each.integer("from", 1) : number_;
    const int last = each.integer("to", first);
    // A `to` below `from` makes no copies; the lower limit of 1 keeps the divisor from being zero.
    const int columns = std::max(1, each.integer("columns", last - first + 1));
    const Point step = each.has("step") ? each.point("step") : Point{};
    for (int number = first; number <= last; ++number) {
        // Counting from 1 in 3 columns with a step of 50, 40, number 5 falls in row 1, column 1
        // and moves by 50, 40.
        const int row = (number - first) / columns;
        const int column = (number - first) % columns;
        LayoutNode& copy = nodes.emplace_back(*this);
        copy.number_ = number;
        copy.shift_ = {column * step.x, row * step.y};
    }
}

}  // namespace zandrel::bake
