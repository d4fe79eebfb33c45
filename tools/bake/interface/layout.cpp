/*
 * Walks the entries of the layout files and turns them into clips, placements and package symbols.
 * Entries are gathered once under their names; build and symbol look one up, and clipOf, place and
 * contentOf then call one another down the tree of children. The clip being built is passed along
 * as the holder, because a translated text inside an unnamed group has to give that clip its
 * language frames. Pictures, fields and nested clips go into the package on the way.
 */
#include "tools/bake/interface/layout.h"

#include <utility>

#include "tools/bake/interface/artwork.h"
#include "tools/bake/interface/caption.h"

namespace zandrel::bake {
namespace {

constexpr int interfaceQuality = 82;
constexpr int captionQuality = 60;
constexpr std::string_view cream = "#f8e9bd";

// A language's frame is its place in the list, counted from 1. The count starts afresh and a label
// already there is kept, so several texts in one clip can call this with the same result.
void giveLanguageFaces(ClipSymbol& clip) {
    clip.frames = 0;
    for (const Language& language : languages) clip.labels.emplace(language.name, ++clip.frames);
}

}  // namespace

Layout::Layout(PackageBuilder& package, Sources& sources, const std::filesystem::path& artFolder,
               std::initializer_list<std::string_view> files)
    : package_(package),
      sources_(sources),
      folder_(artFolder / "interface"),
      texts_(sources, artFolder / "texts") {
    for (const std::string_view file : files) {
        const Table root(sources.table(folder_ / file));
        for (const std::string& name : root.keys())
            if (!entries_.emplace(name, root.table(name)).second) root.fail(name, "is in another file too");
    }
}

ClipSymbol Layout::build(const std::string& entry, int number) {
    return clipOf(node(entry, number));
}

// A name already in the package is not built again. The number is 0 here, so an entry whose "#"
// matters has to go through build.
std::string Layout::symbol(const std::string& entry) {
    return package_.description().symbols.contains(entry) ? entry : package_.clip(build(entry), entry);
}

LayoutNode Layout::node(const std::string& entry, int number) const {
    const auto found = entries_.find(entry);
    if (found == entries_.end()) throw SourceError(folder_, 1, "no layout file has [" + entry + "]");
    return {found->second, entries_, number};
}

ClipSymbol Layout::clipOf(const LayoutNode& node) {
    ClipSymbol clip{.frames = node.owner("frames").integer("frames", 1)};
    int frame = 0;
    for (const std::string& label : node.owner("labels").texts("labels")) clip.labels[label] = ++frame;
    if (node.flag("faces")) giveLanguageFaces(clip);
    if (const Rect area = node.rect("area", node.box()); !area.empty()) clip.area = area;
    // This comes last because a `text` among the content replaces the frames set above with one
    // for each language.
    clip.children = contentOf(node, clip);
    return clip;
}

// The cases are tried in this order: a `clip` wins over a `field`, and both over a name. A named
// node becomes a clip with frames of its own, while an unnamed one is a group whose texts act on
// the holder's frames.
Placement Layout::place(const LayoutNode& node, ClipSymbol& holder) {
    Placement placed = node.placement();
    if (node.has("clip")) {
        if (!entries_.contains(node.text("clip")))
            node.owner("clip").fail("clip", "names no entry of the layout");
        placed.symbol = symbol(node.text("clip"));
    } else if (node.has("field")) {
        placed.symbol = fieldOf(node);
        placed.inert = true;
    } else if (!placed.name.empty()) {
        placed.symbol = package_.clip(clipOf(node));
    } else {
        placed.members = contentOf(node, holder);
        // A group of one plain picture is that picture.
        const bool plain = !node.has("children") && !node.has("icon") && placed.members.size() == 1;
        // Just the symbol is taken over, so a child or an icon, which has a pose of its own, must
        // stay in a group.
        if (plain) placed.symbol = std::exchange(placed.members, {}).front().symbol;
    }
    return placed;
}

std::vector<Placement> Layout::contentOf(const LayoutNode& node, ClipSymbol& holder) {
    std::vector<Placement> content;
    if (node.has("art")) content.push_back({.symbol = artOf(node)});
    for (const LayoutNode& child : node.children()) content.push_back(place(child, holder));
    if (node.has("icon")) {
        const Point at = node.has("icon_at") ? node.owner("icon_at").point("icon_at") : Point{};
        const Artwork icon(sources_, folder_ / "icons" / (node.text("icon") + ".svg"));
        content.push_back({.symbol = package_.picture(icon.drawing(), {.quality = interfaceQuality}),
                           .pose = {at.x, at.y}});
    }
    if (node.has("label")) {
        content.push_back({.symbol = captionOf(node, {.text = node.text("label"), .file = folder_})});
    }
    // Number 1 takes the first wording; `at` throws for a number outside the list.
    if (node.has("endonym"))
        content.push_back({.symbol = captionOf(node, wordingsOf(node, "endonym").at(node.ownNumber() - 1))});
    if (node.has("text")) {
        giveLanguageFaces(holder);
        int frame = 0;
        // Wording k shows on frame k alone, so the wordings must come in the order of the
        // languages.
        for (const Wording& wording : wordingsOf(node, "text")) {
            ++frame;
            content.push_back({.symbol = captionOf(node, wording), .firstFrame = frame, .lastFrame = frame});
        }
    }
    return content;
}

std::string Layout::artOf(const LayoutNode& node) {
    const std::filesystem::path file = folder_ / (node.text("art") + ".svg");
    if (!std::filesystem::exists(file)) node.owner("art").fail("art", "names no file: " + file.string());
    const Artwork artwork(sources_, file);
    Drawing drawing = artwork.drawing();
    if (node.has("size") && artwork.isFrame()) drawing = artwork.framing(node.box());
    // A `view` takes precedence over the slices of a frame.
    if (node.has("view")) drawing = artwork.covering(node.box(), node.owner("view").rect("view"));
    return package_.picture(
        drawing,
        {.opaque = node.flag("opaque"), .density = node.number("density", 2), .quality = interfaceQuality});
}

std::string Layout::fieldOf(const LayoutNode& node) {
    const std::string colour = node.text("colour", std::string(cream));
    // Checked first, as stoul would stop at a wrong digit without complaint. Capital digits are
    // refused.
    if (colour.size() != 7 || colour.find_first_not_of("0123456789abcdef", 1) != std::string::npos)
        node.owner("colour").fail("colour", "must be #rrggbb");
    return package_.textField(
        {.size = node.number("font", 18),
         .colour = static_cast<std::uint32_t>(std::stoul(colour.substr(1), nullptr, 16)),
         .align = node.align(),
         .box = node.box(),
         .text = node.text("field")});
}

std::string Layout::captionOf(const LayoutNode& node, const Wording& wording) {
    // On a button the text keeps clear of the rim.
    Rect box = node.box();
    // A button of 200 by 50 leaves 172 by 38, which is 14 clear at either side and 6 above and
    // below. A `text_box` replaces this.
    if (node.has("art")) box = Rect::around({}, box.width - 28, box.height - 12);
    const std::string colour = node.text("colour", std::string(cream));
    const CaptionStyle style{node.number("font", 18), node.align(), colour, node.text("foot", colour),
                             node.text("edge")};
    return package_.picture(
        drawCaption(typeface_, wording, node.rect("text_box", box), style),
        {.density = node.number("density", 2), .quality = captionQuality, .hardEdged = true});
}

const std::vector<Wording>& Layout::wordingsOf(const LayoutNode& node, std::string_view key) const {
    const std::vector<Wording>* wordings = texts_.find(node.text(key));
    if (wordings == nullptr) node.owner(key).fail(key, "names no text of zandrel.pot");
    return *wordings;
}

}  // namespace zandrel::bake
