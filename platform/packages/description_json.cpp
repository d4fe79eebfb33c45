/*
 * Turns a description into JSON text and back. Writing leaves out members at their defaults, and
 * reading starts from default values and overwrites what it finds, so the two halves must agree on
 * names, order and defaults. Reading checks the nesting of the raw text, parses it, builds the
 * symbols, fonts and sounds, and finally follows the placements through the finished symbol table.
 * Helpers report trouble by throwing, and decodeDescription turns that into an empty result.
 */
#include "platform/packages/description_json.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace zandrel {
namespace {

using nlohmann::json;

// Written into each description, and the one version that readDescription accepts.
constexpr int formatVersion = 1;
// Counts brackets in the text, whereas deepestClip counts clips inside clips once symbol names are
// followed, which the text's own nesting does not show.
constexpr int deepestText = 128;
constexpr int deepestClip = 64;
// Bounds frame numbers, in keys, placements and labels, as well as a clip's length.
constexpr int mostFrames = 100'000;
constexpr int longestGlideMs = 60'000;
// A few nested clips could otherwise multiply into more elements than there is memory for.
constexpr std::size_t mostElements = 1'000'000;

// ---- Writing: a member that has its default value is left out.

json toJson(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

// `usual` has to be the value the reader starts from, or an omitted member comes back changed. T
// is deduced from both arguments, so a double needs 0.0 and not 0.
template <class T>
void put(json& object, const char* key, const T& value, const T& usual) {
    if (value != usual) object[key] = value;
}

void putPose(json& object, const Pose& pose) {
    put(object, "x", pose.x, 0.0);
    put(object, "y", pose.y, 0.0);
    put(object, "scaleX", pose.scaleX, 1.0);
    put(object, "scaleY", pose.scaleY, 1.0);
    put(object, "rotation", pose.rotation, 0.0);
    put(object, "alpha", pose.alpha, 1.0);
}

json toJson(const Keyframe& key) {
    // Written even at its default, unlike the members that go through put.
    json object{{"frame", key.frame}};
    putPose(object, key.pose);
    put(object, "ease", key.ease, Keyframe{}.ease);
    put(object, "glide", key.glideMs, 0);
    put(object, "delay", key.delayMs, 0);
    return object;
}

json toJson(const Placement& placement) {
    // Starts as an object because a plain json is null: a placement with nothing but defaults must
    // come out as {}, which readPose accepts, and not as null, which it refuses.
    json object = json::object();
    put(object, "name", placement.name, {});
    put(object, "symbol", placement.symbol, {});
    put(object, "first", placement.firstFrame, 1);
    put(object, "last", placement.lastFrame, 0);
    putPose(object, placement.pose);
    put(object, "pivotX", placement.pivot.x, 0.0);
    put(object, "pivotY", placement.pivot.y, 0.0);
    put(object, "visible", placement.visible, true);
    put(object, "inert", placement.inert, false);
    // The key comes into being with the first push_back, which turns null into a list, so a
    // placement without keys has no "keys" member.
    for (const Keyframe& key : placement.keys) object["keys"].push_back(toJson(key));
    for (const Placement& member : placement.members) object["members"].push_back(toJson(member));
    return object;
}

json toJson(const ClipSymbol& clip) {
    json object = json::object();
    put(object, "frames", clip.frames, 1);
    put(object, "autoplay", clip.autoplay, false);
    put(object, "loops", clip.loops, false);
    if (clip.area) object["area"] = toJson(*clip.area);
    for (const auto& [label, frame] : clip.labels) object["labels"][label] = frame;
    for (const Placement& child : clip.children) object["children"].push_back(toJson(child));
    return object;
}

json toJson(const PictureSymbol& picture) {
    // Pairs that start with a string make the library build an object, where other brace lists, as
    // in toJson for a Rect, become arrays.
    return {{"file", picture.file}, {"bounds", toJson(picture.bounds)}};
}

json toJson(const TextSymbol& text) {
    // "font" is written even when empty, since its presence is what tells readSymbol that this is
    // a text.
    json object{{"font", text.font}, {"size", text.size}, {"box", toJson(text.box)}};
    put(object, "colour", text.colour, TextSymbol{}.colour);
    put(object, "align", text.align, Align::centre);
    put(object, "text", text.text, {});
    return object;
}

json toJson(const GlyphSheet& sheet) {
    json glyphs = json::array();
    for (const auto& [code, glyph] : sheet.glyphs) {
        // A row has no names, so readSheet depends on this order: code, source, bounds, advance.
        glyphs.push_back(
            {static_cast<std::uint32_t>(code), toJson(glyph.source), toJson(glyph.bounds), glyph.advance});
    }
    return {{"file", sheet.file}, {"capHeight", sheet.capHeight}, {"glyphs", std::move(glyphs)}};
}

// ---- Reading: anything out of place throws, and decodeDescription catches it.

void require(bool holds) {
    if (!holds) throw std::invalid_argument("malformed description");
}

template <class T>
void take(const json& object, const char* key, T& value) {
    // A missing key leaves the caller's default in place, while a value of the wrong kind throws.
    // Numbers convert silently, 1.5 to 1 for an int, which is why whole numbers go through
    // takeUpTo instead.
    if (const auto found = object.find(key); found != object.end()) found->get_to(value);
}

template <class T>
T wholeNumber(const json& value, std::int64_t most) {
    // Refuses negative numbers and anything written with a fraction, even 3.0. The range is
    // checked at 64 bits, before the cast: 4294967297 would otherwise turn into 1 in an int of 32
    // bits.
    require(value.is_number_unsigned() && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(most));
    return static_cast<T>(value.get<std::uint64_t>());
}

// For an enum, `most` is the highest value accepted, so an enumerator added beyond it is refused
// until the caller's limit is raised.
template <class T, class Limit>
void takeUpTo(const json& object, const char* key, T& value, Limit most) {
    if (const auto found = object.find(key); found != object.end()) {
        value = wholeNumber<T>(*found, static_cast<std::int64_t>(most));
    }
}

template <class Visit>
void forEachIn(const json& object, const char* key, Visit visit) {
    if (const auto found = object.find(key); found != object.end()) {
        // The library lets a lone number or string be iterated as if it were a list of one; this
        // refuses it, and null as well.
        require(found->is_structured());
        // Visitors get the iterator rather than the value, so that they can ask for key(). That
        // throws on a list, so symbols, fonts, sounds and labels have to be objects.
        for (auto item = found->begin(); item != found->end(); ++item) visit(item);
    }
}

Rect readRect(const json& list) {
    // A list with fewer than four numbers throws.
    const auto sides = list.get<std::array<double, 4>>();
    return {sides[0], sides[1], sides[2], sides[3]};
}

Pose readPose(const json& object) {
    // Looking up a key in something other than an object finds nothing, so without this a bare
    // number would pass as a pose full of defaults.
    require(object.is_object());
    Pose pose;
    take(object, "x", pose.x);
    take(object, "y", pose.y);
    take(object, "scaleX", pose.scaleX);
    take(object, "scaleY", pose.scaleY);
    take(object, "rotation", pose.rotation);
    take(object, "alpha", pose.alpha);
    return pose;
}

Keyframe readKeyframe(const json& object) {
    // The pose's members lie beside "frame" in the same object, not in one of their own.
    Keyframe key{.pose = readPose(object)};
    takeUpTo(object, "frame", key.frame, mostFrames);
    takeUpTo(object, "ease", key.ease, Ease::backOut);
    takeUpTo(object, "glide", key.glideMs, longestGlideMs);
    takeUpTo(object, "delay", key.delayMs, longestGlideMs);
    return key;
}

Placement readPlacement(const json& object) {
    Placement placement{.pose = readPose(object)};
    take(object, "name", placement.name);
    take(object, "symbol", placement.symbol);
    takeUpTo(object, "first", placement.firstFrame, mostFrames);
    takeUpTo(object, "last", placement.lastFrame, mostFrames);
    take(object, "pivotX", placement.pivot.x);
    take(object, "pivotY", placement.pivot.y);
    take(object, "visible", placement.visible);
    take(object, "inert", placement.inert);
    forEachIn(object, "keys", [&](auto key) { placement.keys.push_back(readKeyframe(*key)); });
    // Recurses once for each level of members; shallowEnough has already bounded how deep that can
    // go.
    forEachIn(object, "members", [&](auto member) { placement.members.push_back(readPlacement(*member)); });
    return placement;
}

ClipSymbol readClip(const json& object) {
    ClipSymbol clip;
    takeUpTo(object, "frames", clip.frames, mostFrames);
    // takeUpTo only guards the upper end, so a length of 0 has to be refused here.
    require(clip.frames >= 1);
    take(object, "autoplay", clip.autoplay);
    take(object, "loops", clip.loops);
    if (object.contains("area")) clip.area = readRect(object.at("area"));
    forEachIn(object, "labels",
              [&](auto label) { clip.labels[label.key()] = wholeNumber<int>(*label, mostFrames); });
    forEachIn(object, "children", [&](auto child) { clip.children.push_back(readPlacement(*child)); });
    return clip;
}

TextSymbol readText(const json& object) {
    // The box has no default: at() throws if it is missing.
    TextSymbol text{.box = readRect(object.at("box"))};
    take(object, "font", text.font);
    take(object, "size", text.size);
    takeUpTo(object, "colour", text.colour, 0xFFFFFF);
    takeUpTo(object, "align", text.align, Align::right);
    take(object, "text", text.text);
    return text;
}

Symbol readSymbol(const json& object) {
    require(object.is_object());
    // The kind is not stored but told by its keys, in this order: "font" makes a text, "file" a
    // picture, and anything else a clip. A clip must therefore never gain a member with either
    // name.
    if (object.contains("font")) return readText(object);
    if (object.contains("file")) {
        return PictureSymbol{object.at("file").get<std::string>(), readRect(object.at("bounds"))};
    }
    return readClip(object);
}

GlyphSheet readSheet(const json& object) {
    GlyphSheet sheet{.file = object.at("file").get<std::string>()};
    take(object, "capHeight", sheet.capHeight);
    forEachIn(object, "glyphs", [&](auto row) {
        // 0x10FFFF is the last Unicode code point. If a code appears twice, the later row wins.
        sheet.glyphs[wholeNumber<char32_t>(row->at(0), 0x10FFFF)] = {
            readRect(row->at(1)), readRect(row->at(2)), row->at(3).template get<double>()};
    });
    return sheet;
}

// Follows every placement to its symbol. A clip that contains itself shows as nesting without end.
class NestingCheck {
public:
    explicit NestingCheck(const Description& description) : description_(description) {}

    void run() {
        // Starts from every symbol, not just the root, so that a clip the root never reaches is
        // checked as well.
        for (const auto& [name, symbol] : description_.symbols) measure(symbol, 0);
    }

private:
    // A picture or text is one element of depth 1. A clip adds itself, so one with three pictures
    // has 4 elements and depth 2.
    struct Size {
        std::size_t elements = 1;
        int depth = 1;
    };

    Size measure(const Symbol& symbol, int depth) {
        const auto* clip = std::get_if<ClipSymbol>(&symbol);
        if (clip == nullptr) return {};
        if (const auto known = sizes_.find(clip); known != sizes_.end()) return known->second;
        // Keeping sizes means a clip is measured once however often it is placed; otherwise 20
        // clips that each hold the next one twice would take about a million visits. The right
        // side is evaluated first, so a clip has no entry while it is being measured, and one that
        // contains itself runs on into the depth limit instead of finding a half-made size.
        return sizes_[clip] = measure(clip->children, depth);
    }

    Size measure(const std::vector<Placement>& placements, int depth) {
        // Ends the recursion of a clip that contains itself: depths 0 to 63 pass and 64 throws.
        require(depth < deepestClip);
        Size total;
        for (const Placement& placement : placements) {
            const Size size = placement.symbol.empty()
                                  ? measure(placement.members, depth + 1)
                                  : measure(description_.symbols.at(placement.symbol), depth + 1);
            total = {total.elements + size.elements, std::max(total.depth, size.depth + 1)};
            // Testing after each placement keeps the sum from overflowing, as neither part can
            // exceed a million. The depth is tested from below too, because a size taken from
            // sizes_ skips the check on the way down.
            require(total.elements <= mostElements && total.depth <= deepestClip);
        }
        return total;
    }

    const Description& description_;
    std::map<const ClipSymbol*, Size> sizes_;
};

// Checked before parsing, since reading the parsed placements recurses.
bool shallowEnough(std::string_view text) {
    // Counts only brackets outside strings and leaves validity to the parser. A surplus closing
    // bracket may take the count below 0, but parsing fails at that bracket, so nothing deeper
    // behind it gets read.
    int depth = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size() && depth <= deepestText; ++at) {
        const char c = text[at];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the escaped character, so that \" does not end the string.
            if (c == '\\') ++at;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return depth <= deepestText;
}

Description readDescription(std::string_view text) {
    require(shallowEnough(text));
    const json object = json::parse(text);
    // A description without a version throws in at(), just as one with another version fails the
    // check.
    require(object.at("version") == formatVersion);
    Description description;
    take(object, "root", description.root);
    forEachIn(object, "symbols", [&](auto item) { description.symbols[item.key()] = readSymbol(*item); });
    forEachIn(object, "fonts", [&](auto item) { description.fonts[item.key()] = readSheet(*item); });
    forEachIn(object, "sounds", [&](auto item) { item->get_to(description.sounds[item.key()]); });
    // No root at all is allowed, but a named one has to exist and be a clip.
    require(description.root.empty() ||
            std::holds_alternative<ClipSymbol>(description.symbols.at(description.root)));
    // Has to come last: a placement may name any symbol, including one that is read after it.
    NestingCheck(description).run();
    return description;
}

}  // namespace

std::string encodeDescription(const Description& description) {
    json object{{"version", formatVersion}, {"root", description.root}};
    for (const auto& [name, symbol] : description.symbols) {
        // The overload of toJson follows from the kind that the symbol holds.
        object["symbols"][name] = std::visit([](const auto& kind) { return toJson(kind); }, symbol);
    }
    for (const auto& [name, sheet] : description.fonts) object["fonts"][name] = toJson(sheet);
    for (const auto& [name, entry] : description.sounds) object["sounds"][name] = entry;
    // dump throws if a string is not valid UTF-8, and nothing here catches it.
    return object.dump();
}

std::optional<Description> decodeDescription(std::string_view text) {
    // Both handlers are needed, as the library's exceptions are not logic errors. The second
    // covers require and a map's at(). Others, such as running out of memory, pass through to the
    // caller.
    try {
        return readDescription(text);
    } catch (const json::exception&) {
        return std::nullopt;
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

}  // namespace zandrel
