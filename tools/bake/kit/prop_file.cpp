/*
 * Parses an SVG prop once and turns it, on demand, into drawings, moving parts and anchors. Each
 * request builds a Reader, which copies the document, repaints the copy through a callback and
 * only then cuts it into layers, so the parsed original stays as it was. Before the cutting,
 * unneeded lock hardware is taken out and open leaves are drawn in, as both change what the layers
 * hold. Ink extents are measured on the first reading and kept in the PropFile; later readings
 * take them by position, so the silhouette and the greyed view first run a plain reading.
 */
#include "tools/bake/kit/prop_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <optional>
#include <sstream>

#include <pugixml.hpp>

#include "tools/bake/core/raster.h"
#include "tools/bake/core/source.h"

namespace zandrel::bake {
namespace {

using Node = pugi::xml_node;

// Parents come before their children. The starting node itself is not visited, so a caller that
// needs it too must treat it separately. A style element is visited but its content is not.
void forEachElement(Node node, const std::function<void(Node)>& visit) {
    for (const Node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        visit(child);
        if (std::string_view(child.name()) != "style") forEachElement(child, visit);
    }
}

void set(Node node, const char* attribute, const std::string& value) {
    (node.attribute(attribute) ? node.attribute(attribute) : node.append_attribute(attribute)) =
        value.c_str();
}

void recolour(Node element, const Palette& palette) {
    std::istringstream classes(element.attribute("class").value());
    for (std::string name; classes >> name;) {
        // A class such as wall-line looks up wall and paints the stroke; plain wall paints the
        // fill, or the stop colour in a gradient. If several known classes set the same attribute,
        // the last one wins.
        const bool isLine = name.ends_with("-line");
        const std::string* colour = palette.find(isLine ? name.substr(0, name.rfind('-')) : name);
        if (!colour) continue;
        const bool isStop = std::string_view(element.name()) == "stop";
        const char* solid = isStop ? "stop-color" : "fill";
        set(element, isLine ? "stroke" : solid, tinted(*colour, element.attribute("data-tint").as_double()));
    }
}

// Solid paint takes the colour; shading and glows, which are translucent, go.
void flatten(Node element, const std::string& colour) {
    for (const std::string paint : {"fill", "stroke"}) {
        const std::string_view value = element.attribute(paint.c_str()).value();
        // An absent paint stays absent, so that what an element inherits from its group is not
        // overridden.
        if (value.empty() || value == "none") continue;
        set(element, paint.c_str(), colour);
        if (element.attribute((paint + "-opacity").c_str()).as_double(1) < 0.6)
            set(element, paint.c_str(), "none");
    }
}

// A colour "#rrggbb" or "#rrggbbaa" as the grey of the same brightness to the eye; any other paint as it was.
std::string greyOf(std::string_view colour) {
    if (!colour.starts_with('#') || (colour.size() != 7 && colour.size() != 9)) return std::string(colour);
    const auto channel = [&](std::size_t at) {
        return std::stoi(std::string(colour.substr(at, 2)), nullptr, 16);
    };
    // The weights add up to 1, so white stays white. #ff0000 gives 0.2126 * 255 = 54.2, rounded to
    // 54, hence #363636.
    const int grey =
        static_cast<int>(std::lround(0.2126 * channel(1) + 0.7152 * channel(3) + 0.0722 * channel(5)));
    // substr(7) carries over the two alpha digits if there are any, else it is empty.
    return hexColour(grey, grey, grey) + std::string(colour.substr(7));
}

void greyscale(Node element) {
    for (const char* paint : {"fill", "stroke", "stop-color"})
        if (const pugi::xml_attribute value = element.attribute(paint))
            set(element, paint, greyOf(value.value()));
}

std::string markupOf(Node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

bool isDefinition(Node node) {
    const std::string_view name = node.name();
    return name == "defs" || name == "style";
}

bool isMoving(Node node) {
    return node.attribute("data-to") || node.attribute("data-from");
}

Point pointOf(Node node, const char* attribute) {
    Point point;
    std::istringstream(node.attribute(attribute).as_string("0 0")) >> point.x >> point.y;
    return point;
}

std::string number(double value) {
    std::ostringstream text;
    // Three decimals at most, within the stream's default of six significant digits: 0.12345 is
    // written 0.123, and 1234.5678 is written 1234.57.
    text << std::round(value * 1000) / 1000;
    return text.str();
}

// A paint of one solid colour, as #rrggbb.
std::optional<std::string> solidColour(const std::string& paint) {
    const bool hex = paint.starts_with('#') && std::all_of(paint.begin() + 1, paint.end(), [](char c) {
                         return std::isxdigit(static_cast<unsigned char>(c));
                     });
    if (hex && paint.size() == 7) return paint;
    // The short form doubles each digit: #abc becomes #aabbcc.
    if (hex && paint.size() == 4)
        return std::string{'#', paint[1], paint[1], paint[2], paint[2], paint[3], paint[3]};
    if (paint == "white") return "#ffffff";
    if (paint == "black") return "#000000";
    return std::nullopt;
}

// Needs the six-digit form that solidColour returns; with #abc the read at position 5 would throw.
// The result runs from 0 to 255.
double lightness(const std::string& colour) {
    const auto channel = [&](std::size_t at) { return std::stoi(colour.substr(at, 2), nullptr, 16); };
    return 0.299 * channel(1) + 0.587 * channel(3) + 0.114 * channel(5);
}

// The back of a leaf is the face in shadow; a dark face darkens less, so that the back still reads.
std::string backShade(const std::string& face) {
    // #5a4030 has a lightness of 69.95, just under 70, and darkens by 14; a paint that is not a
    // solid colour takes 28.
    const std::optional<std::string> solid = solidColour(face);
    return tinted(face, solid && lightness(*solid) < 70 ? -14 : -28);
}

// The colour of the first solid paint, which on a door or a lid is its face.
std::string faceColour(Node part) {
    std::string colour;
    forEachElement(part, [&](Node element) {
        // The test for an empty colour keeps the first match in document order. Only six-digit
        // paints count, and the opacity is that of the element alone, not of the groups around it.
        const std::string_view fill = element.attribute("fill").value();
        if (colour.empty() && fill.size() == 7 && fill.starts_with('#') &&
            element.attribute("fill-opacity").as_double(1) >= 0.6 &&
            element.attribute("opacity").as_double(1) >= 0.6)
            colour = fill;
    });
    return colour.empty() ? "#5a4030" : colour;
}

}  // namespace

// Walks one coloured copy of the document.
class PropFile::Reader {
public:
    // The paint runs before the definitions are serialised, so gradient stops inside defs carry
    // their new colours into each layer. Only defs and style elements directly under the root are
    // gathered.
    Reader(const PropFile& file, const std::function<void(Node)>& paint, LockedAt lockedAt = {})
        : file_(file), lockedAt_(std::move(lockedAt)) {
        copy_.reset(*file.document_);
        root_ = copy_.child("svg");
        std::istringstream box(root_.attribute("viewBox").value());
        // Four numbers with white space between them; a comma stops the read and the constructor
        // throws.
        if (!(box >> viewBox_.x >> viewBox_.y >> viewBox_.width >> viewBox_.height))
            fail(root_, "the root needs a viewBox");
        forEachElement(root_, paint);
        for (const Node child : root_.children())
            if (isDefinition(child)) definitions_ += markupOf(child);
    }

    Prop prop() {
        // Both steps edit the copy and must come before any layer is cut. Hardware goes first so
        // that the leaf, copied from its front, does not bring it back; the leaves then widen
        // viewBox_, against which the layers are measured.
        dropUnlockedHardware();
        addOpenLeaves();
        Prop result{.name = file_.path_.stem().string()};
        for (const pugi::xml_attribute attribute : root_.attributes())
            if (const std::string name = attribute.name(); name.starts_with("data-"))
                result.data[name.substr(5)] = attribute.value();
        if (result.attribute("stands") == "wall") result.stands = Prop::Stands::wall;
        if (result.attribute("stands") == "flat") result.stands = Prop::Stands::flat;

        // Neighbouring still children are pooled into one part. A moving part or the marks close
        // the pool first, since parts are painted in list order: still, still, door, still gives
        // three parts.
        std::vector<Node> still;
        const auto closeStillPart = [&] {
            if (!still.empty()) result.parts.push_back({std::nullopt, layers(still)});
            still.clear();
        };
        for (const Node child : root_.children()) {
            if (isDefinition(child)) continue;
            const std::string_view layer = child.attribute("data-layer").value();
            if (layer == "light") {
                // Light is kept out of the parts and does not close the pool, so still pieces on
                // both sides of it share one part. Its extent is the whole view box, unmeasured.
                result.light.add({definitions_ + markupOf(child), viewBox_});
            } else if (layer == "marks") {
                closeStillPart();
                // Only the group's children are passed on, here and for a moving part, so a
                // transform or fill on the group itself does not reach the drawing.
                result.parts.push_back({std::nullopt, layers({child.begin(), child.end()}), true});
            } else if (child.attribute("data-to") || child.attribute("data-from")) {
                closeStillPart();
                refuseStretchedLeaf(child);
                result.parts.push_back(
                    {motion(child), layers({child.begin(), child.end()}), false, goneTo(child)});
            } else {
                still.push_back(child);
            }
        }
        closeStillPart();
        const Anchor* body = result.anchor("body");
        // Without a body anchor, what the shut prop paints is its body. Prop::into scales from
        // this box, so an empty one is refused.
        result.body = body ? body->box : result.closed().extent();
        if (result.body.empty()) fail(root_, "the prop paints nothing");
        return result;
    }

    std::vector<Drawing> faces() {
        std::vector<Drawing> result;
        // Counts up until a number is missing, so face1, face2 and face4 give two faces. Face n
        // ends up at index n - 1.
        while (Node face = root_.find_child_by_attribute(
                   "id", ("face" + std::to_string(result.size() + 1)).c_str())) {
            // Dropped so that the face lies around its own origin, where the 112 by 112 cell
            // expects it.
            face.remove_attribute("transform");
            std::string markup = definitions_ + markupOf(face);
            std::vector<Rect>& extents = file_.faceExtents_;
            if (result.size() == extents.size()) {
                const Rect cell = Rect::around({}, 112, 112);
                const Rect ink = inkBounds({markup, cell});
                // A face without ink takes the whole cell and so still holds its index. Otherwise
                // half a unit is left round the ink, but not beyond the cell.
                extents.push_back(ink.empty() ? cell : ink.grown(0.5).intersection(cell));
            }
            result.emplace_back(std::move(markup), extents[result.size()]);
        }
        if (result.empty()) fail(root_, "a set of faces needs groups face1, face2, ...");
        return result;
    }

private:
    // A shared prop that is locked in one level and opens at a tap in another marks its lock's hardware
    // (the case on its open leaf, a keyhole) with data-case="lock": where no lock waits on the part, it
    // goes, so that the front keeps its knob and offers no slot to drop into.
    void dropUnlockedHardware() {
        // Without a lockedAt function nothing is known of locks, and all hardware stays.
        if (!lockedAt_) return;
        for (const Node part : root_.children()) {
            if (!isMoving(part) || lockedAt_(part.attribute("data-stage").as_int())) continue;
            // Gathered first and removed afterwards: a removal during the walk would take away the
            // node whose children and next sibling the walk still needs.
            std::vector<Node> hardware;
            forEachElement(part, [&](Node element) {
                if (std::string_view(element.attribute("data-case").value()) == "lock")
                    hardware.push_back(element);
            });
            for (Node element : hardware) element.parent().remove_child(element);
        }
    }

    // A door, front or lid that folds flat to its hinge, with no leaf drawn open and no word of where it
    // went, gets its leaf: unfolded on the other side of the hinge, foreshortened, showing its back (what
    // is built into the front, in the back's shade, with the case of its lock where one waits on it), its
    // lit edge and its shadow on what it meets.
    void addOpenLeaves() {
        // A snapshot, because addOpenLeaf inserts siblings among the root's children, and the new
        // leaves must not be handled in turn.
        std::vector<Node> moving;
        std::ranges::copy_if(root_.children(), std::back_inserter(moving), isMoving);
        for (const Node part : moving) {
            if (part.attribute("data-gone") || part.attribute("data-from")) continue;
            const Pose to = pose(part, "data-to");
            const bool aboutX = isFlat(to.scaleX);
            // Exactly one axis may go flat and nothing else may change: sx=0 sy=1 passes, while
            // s=0, a shift, a turn or a fade leaves the part as it is.
            if (aboutX == isFlat(to.scaleY) || to.x != 0 || to.y != 0 || to.rotation != 0 || to.alpha != 1 ||
                (aboutX ? to.scaleY : to.scaleX) != 1)
                continue;
            const Point pivot = pointOf(part, "data-pivot");
            // A leaf already drawn is known by its opening from flat on the same axis, in the same
            // stage, with its pivot less than 2.5 units away.
            const bool hasLeaf = std::ranges::any_of(moving, [&](Node other) {
                const Pose from = pose(other, "data-from");
                const Point gap = pointOf(other, "data-pivot") - pivot;
                return other.attribute("data-from") && isFlat(aboutX ? from.scaleX : from.scaleY) &&
                       std::hypot(gap.x, gap.y) < 2.5 &&
                       other.attribute("data-stage").as_int() == part.attribute("data-stage").as_int();
            });
            if (!hasLeaf) addOpenLeaf(part, aboutX, pivot);
        }
    }

    // A leaf drawn open shows its front foreshortened: the front's back, mirrored into it at more than its
    // own breadth, magnifies a bar or a plank into a plain slab, which reads as another door.
    void refuseStretchedLeaf(Node part) const {
        const Pose from = pose(part, "data-from");
        const bool aboutX = isFlat(from.scaleX);
        if (!part.attribute("data-from") || aboutX == isFlat(from.scaleY)) return;
        forEachElement(part, [&](Node element) {
            std::string text = element.attribute("transform").value();
            if (!text.starts_with("matrix(")) return;
            std::ranges::replace(text, ',', ' ');
            std::istringstream numbers(text.substr(7));
            // Of the six matrix numbers the first four suffice: a is tested if the leaf opens from
            // a flat sx, d if from a flat sy. A value of -0.3 passes, -1.2 is refused.
            double a = 0, b = 0, c = 0, d = 0;
            if (!(numbers >> a >> b >> c >> d)) return;
            // Mirrored, it is the front's back; a plain scale may draw the leaf's own shape.
            if ((aboutX ? a : d) < -1)
                fail(element,
                     "a leaf drawn open stretches the front it copies: foreshorten it, as the front "
                     "seen on edge is narrower than the front");
        });
    }

    void addOpenLeaf(Node part, bool aboutX, Point pivot) {
        std::string face;
        for (const Node child : part.children())
            if (child.type() == pugi::node_element && !child.attribute("data-anchor"))
                face += markupOf(child);
        // Measured without the anchors, whose rectangles are not paint. A front with no ink gets
        // no leaf and is left unchanged.
        const Rect ink = inkBounds({definitions_ + face, viewBox_});
        if (ink.empty()) return;
        // Only a part hinged at its edge swings; one that folds to its middle has gone, and says where.
        const double hinge = aboutX ? pivot.x : pivot.y;
        const double near = aboutX ? ink.x : ink.y;
        const double far = aboutX ? ink.right() : ink.bottom();
        const double size = far - near;
        // The hinge may lie up to a fifth of the size from either edge. For ink from 10 to 110, a
        // hinge at 25 passes, and one at 60 returns before anything has been changed.
        if (std::abs(hinge - near) > 0.2 * size && std::abs(hinge - far) > 0.2 * size) return;
        // 1 if the front extends to the right of its hinge or below it, -1 if it extends the other
        // way.
        const double outwards = std::abs(hinge - near) < std::abs(hinge - far) ? 1 : -1;

        constexpr double foreshortened = 0.3;
        // Divided by the foreshortening because the edge is drawn inside the mirrored group: a
        // front of size 100 gets 3.5 / 0.3 = 11.67 here, which is 3.5 on the page. The clamp keeps
        // the drawn edge between 1.5 and 5.
        const double thickness = std::clamp(0.035 * size, 1.5, 5.0) / foreshortened;
        const std::string colour = faceColour(part);
        // Maps x to -0.3 x + 1.3 hinge, which leaves the hinge in place. With the hinge at 10, a
        // far edge at 110 lands at -33 + 13 = -20, so 100 units of front become 30 on the other
        // side. The Matrix at the end of this method must stay equal to it.
        const std::string mirror = aboutX ? "matrix(" + number(-foreshortened) + " 0 0 1 " +
                                                number((1 + foreshortened) * hinge) + " 0)"
                                          : "matrix(1 0 0 " + number(-foreshortened) + " 0 " +
                                                number((1 + foreshortened) * hinge) + ")";
        const std::string shift = aboutX ? "translate(" + number(outwards * thickness) + " 0)"
                                         : "translate(0 " + number(outwards * thickness) + ")";

        // Pressed to a sliver, it folds the whole way: the leaf shows it open.
        set(part, "data-to", aboutX ? "sx=0" : "sy=0");
        // Inserted right after the front, so it is painted over the front and under what follows
        // in the document.
        Node leaf = root_.insert_child_after("g", part);
        set(leaf, "data-from", aboutX ? "sx=0" : "sy=0");
        set(leaf, "data-pivot", number(pivot.x) + " " + number(pivot.y));
        if (part.attribute("data-stage")) set(leaf, "data-stage", part.attribute("data-stage").value());
        Window window;
        std::istringstream(part.attribute("data-during").as_string("0 1")) >> window.start >> window.end;
        // The front takes the first 55 per cent of the window and the leaf the rest: a window from
        // 0.2 to 0.6 splits at 0.42, and the leaf starts to unfold just as the front is edge on.
        const double turn = window.start + 0.55 * (window.end - window.start);
        set(part, "data-during", number(window.start) + " " + number(turn));
        set(leaf, "data-during", number(turn) + " " + number(window.end));

        Node turned = leaf.append_child("g");
        set(turned, "transform", mirror);
        // Stamps the front's shapes into a group in one flat paint. The copies lose their ids,
        // which must stay unique for the lookup in isShading, and their classes, through which a
        // style rule could override the paint.
        const auto outline = [&](Node into, const std::string& paint, const std::string& stroke) {
            for (const Node child : part.children()) {
                if (child.type() != pugi::node_element || child.attribute("data-anchor")) continue;
                Node copy = into.append_copy(child);
                const auto flat = [&](Node element) {
                    element.remove_attribute("id");
                    element.remove_attribute("data-tint");
                    element.remove_attribute("class");
                    flatten(element, paint);
                    // Only what still has a fill gets a stroke, so shading that flatten has turned
                    // to none does not come back as a line.
                    if (!stroke.empty() && std::string_view(element.attribute("fill").value()) != "none") {
                        set(element, "stroke", stroke);
                        set(element, "stroke-width", number(1.6));
                        set(element, "stroke-linejoin", "round");
                    }
                };
                flat(copy);
                forEachElement(copy, flat);
            }
        };
        // Beneath it, its shadow on the wall or floor it meets; then its edge, lit, and its back in the
        // back's own shade, framed by its dark rim.
        Node cast = leaf.insert_child_before("g", turned);
        set(cast, "transform",
            aboutX ? "translate(" + number(-outwards * 0.07 * size) + " " + number(0.02 * size) + ")"
                   : "translate(" + number(0.03 * size) + " " + number(-outwards * 0.04 * size) + ")");
        set(cast, "opacity", ".3");
        // The mirror sits inside the offset, so the shadow is shifted in page units, not
        // foreshortened ones: a front of size 100 to the right of its hinge casts it 7 to the left
        // and 2 down.
        Node castTurned = cast.append_child("g");
        set(castTurned, "transform", mirror);
        outline(castTurned, "#140c06", "");
        // Later groups paint over earlier ones: the lit edge shows past the dark rim on the side
        // away from the hinge, and the rim shows round the smaller back.
        Node edge = turned.append_child("g");
        set(edge, "transform", shift);
        outline(edge, tinted(colour, 22), tinted(colour, -55));
        outline(turned, tinted(colour, -62), "");
        // Shrinks about the centre of the ink, which .94 c + .06 c = c keeps in place. On a front
        // 100 wide, 3 units of rim are left at each side before the foreshortening.
        Node back = turned.append_child("g");
        set(back, "transform",
            aboutX ? "matrix(.94 0 0 .97 " + number(0.06 * ink.centre().x) + " " +
                         number(0.03 * ink.centre().y) + ")"
                   : "matrix(.97 0 0 .94 " + number(0.03 * ink.centre().x) + " " +
                         number(0.06 * ink.centre().y) + ")");
        // A plain base, so that where paintBack leaves something translucent or unpainted the
        // back's shade shows through and not the rim.
        outline(back, backShade(colour), "");
        paintBack(back, part, colour);
        // Squeezes the silhouette to 30 per cent towards the hinge, which .3 h + .7 h = h holds
        // fixed, and so darkens a band beside it.
        Node hingeShade = turned.append_child("g");
        set(hingeShade, "transform",
            aboutX ? "matrix(.3 0 0 1 " + number(0.7 * hinge) + " 0)"
                   : "matrix(1 0 0 .3 0 " + number(0.7 * hinge) + ")");
        set(hingeShade, "opacity", ".22");
        outline(hingeShade, "#000", "");
        // A front that opens at a tap has no lock: a case there would only offer a slot to drop into.
        const bool locked = !lockedAt_ || lockedAt_(part.attribute("data-stage").as_int());
        for (const Node child : part.children()) {
            if (!locked) break;
            if (std::string_view(child.attribute("data-anchor").value()) != "lock") continue;
            const auto value = [&](const char* name) { return child.attribute(name).as_double(); };
            // Cut to the ink so that an anchor larger than the front does not push the case past
            // it; one wholly outside gets no case.
            const Rect box = Rect{value("x"), value("y"), value("width"), value("height")}.intersection(ink);
            if (box.empty()) continue;
            // The case takes 62 per cent of the box about its centre: a box of 20 by 20 gives 12.4
            // by 12.4, with a knob of radius 0.2 * 12.4 = 2.48.
            const Rect plate = Rect::around(box.centre(), box.width * 0.62, box.height * 0.62);
            pugi::xml_document lock;
            const std::string rect = "x='" + number(plate.x) + "' y='" + number(plate.y) + "' width='" +
                                     number(plate.width) + "' height='" + number(plate.height) + "' rx='" +
                                     number(0.08 * std::min(plate.width, plate.height)) + "'";
            const double least = std::min(plate.width, plate.height);
            const auto shifted = [&](double dx, double dy) {
                return "x='" + number(plate.x + dx) + "' y='" + number(plate.y + dy) + "' width='" +
                       number(plate.width) + "' height='" + number(plate.height) + "' rx='" +
                       number(0.08 * least) + "'";
            };
            // The case stands off the back: its shadow, its body, a lit rim and a knob to draw it.
            std::string markup =
                "<g><rect " + shifted(0.06 * least, 0.08 * least) +
                " fill='#000' fill-opacity='.35'/><rect " + rect + " fill='" + tinted(colour, -72) +
                "'/><rect " + rect + " fill='none' stroke='#fff' stroke-opacity='.3' stroke-width='1'/>" +
                "<circle cx='" + number(plate.centre().x) + "' cy='" + number(plate.centre().y) + "' r='" +
                number(0.2 * least) + "' fill='#8a7c62' stroke='#2a2218' stroke-width='.8'/><circle cx='" +
                number(plate.centre().x - 0.05 * least) + "' cy='" + number(plate.centre().y - 0.06 * least) +
                "' r='" + number(0.08 * least) + "' fill='#fff' fill-opacity='.35'/>";
            const double inset = 0.16 * least;
            for (const Point corner :
                 {Point{plate.x + inset, plate.y + inset}, Point{plate.right() - inset, plate.y + inset},
                  Point{plate.x + inset, plate.bottom() - inset},
                  Point{plate.right() - inset, plate.bottom() - inset}})
                markup += "<circle cx='" + number(corner.x) + "' cy='" + number(corner.y) + "' r='" +
                          number(0.06 * std::min(plate.width, plate.height)) + "' fill='#a89a80'/>";
            // Parsed in a document of its own and then deep-copied, so that document may go at the
            // end of the loop. The coordinates are the front's; the turned group mirrors and
            // narrows them with the rest.
            lock.load_string((markup + "</g>").c_str());
            turned.append_copy(lock.first_child());
        }

        const Matrix turning = aboutX ? Matrix{-foreshortened, 0, 0, 1, (1 + foreshortened) * hinge, 0}
                                      : Matrix{1, 0, 0, -foreshortened, 0, (1 + foreshortened) * hinge};
        // Layers are measured and cut within viewBox_, and a leaf can reach outside it, as the far
        // edge at -20 does if the box starts at 0. The inner margin makes room for the edge and
        // its outline, the outer one for the shadow.
        viewBox_ = viewBox_.united(turning(ink.grown(thickness + 2)).grown(0.06 * size));
    }

    // The back of a front shows what is built into it, in the back's own shade: a panel darker than the
    // face stays darker, mouldings keep their translucent light and shade, and what is fixed on the front
    // (fittings, lettering) shows only as faint relief.
    void paintBack(Node into, Node part, const std::string& face) const {
        const std::string shade = backShade(face);
        const double faceLight = lightness(face);
        const auto mapped = [&](const std::string& paint) {
            const std::optional<std::string> solid = solidColour(paint);
            if (!solid) return shade;
            // The distance in lightness from the face, as a share of it: a panel at 60 on a face
            // at 100 gives -0.4 * 55 = -22 and comes out darker than the back. One at 150 would
            // give 27.5 and is held to 8, so bright fittings hardly stand out. The floor of 24
            // keeps the share from exploding on a nearly black face.
            const double relative = (lightness(*solid) - faceLight) / std::max(faceLight, 24.0);
            return tinted(shade, std::clamp(relative * 55, -45.0, 8.0));
        };
        for (const Node child : part.children()) {
            if (child.type() != pugi::node_element || child.attribute("data-anchor")) continue;
            Node copy = into.append_copy(child);
            const auto repaint = [&](Node element) {
                element.remove_attribute("id");
                element.remove_attribute("data-tint");
                element.remove_attribute("class");
                const std::string_view name = element.name();
                // Text stays as an element but paints nothing, and the return keeps the loop below
                // from giving it a colour again.
                if (name == "text" || name == "tspan") {
                    set(element, "fill", "none");
                    set(element, "stroke", "none");
                    return;
                }
                for (const std::string paint : {"fill", "stroke"}) {
                    const std::string value = element.attribute(paint.c_str()).value();
                    if (value.empty() || value == "none") continue;
                    // Faint by either measure, the paint's own opacity or the element's. Those
                    // attributes stay, so the white or near-black put in below remains
                    // translucent.
                    const bool faint = element.attribute((paint + "-opacity").c_str()).as_double(1) < 0.6 ||
                                       element.attribute("opacity").as_double(1) < 0.6;
                    // A reference that is shading stays as it is; one that gives a surface its
                    // colour, such as a gradient with an opaque stop, becomes the plain shade.
                    if (value.starts_with("url(")) {
                        if (!isShading(value)) set(element, paint.c_str(), shade);
                    } else if (faint) {
                        const std::optional<std::string> solid = solidColour(value);
                        set(element, paint.c_str(), solid && lightness(*solid) > 128 ? "#fff" : "#1a1008");
                    } else {
                        set(element, paint.c_str(), mapped(value));
                    }
                }
            };
            repaint(copy);
            forEachElement(copy, repaint);
        }
    }

    // A pattern (grain) or a gradient of translucent stops is shading, which the back keeps.
    bool isShading(const std::string& paint) const {
        // Takes the id out of the reference: url(#grain) gives grain. A paint of another form, or
        // an id that is not found, does not count as shading.
        const std::size_t open = paint.find('#');
        const std::size_t close = paint.find(')');
        if (open == std::string::npos || close == std::string::npos || close < open) return false;
        const std::string id = paint.substr(open + 1, close - open - 1);
        const Node found =
            root_.find_node([&](Node node) { return std::string_view(node.attribute("id").value()) == id; });
        if (!found) return false;
        if (std::string_view(found.name()) == "pattern") return true;
        // One stop at 0.6 or above, or with no opacity given, makes the gradient a paint. A
        // gradient without children is ruled out by the last test, as no stop could speak against
        // it.
        bool translucent = true;
        for (const Node stop : found.children("stop"))
            translucent = translucent && stop.attribute("stop-opacity").as_double(1) < 0.6;
        return translucent && found.first_child();
    }

    std::vector<std::variant<Drawing, Anchor>> layers(const std::vector<Node>& nodes) {
        std::vector<std::variant<Drawing, Anchor>> result;
        std::string markup;
        // Paint is gathered until an anchor cuts it: rect, rect, anchor, rect gives drawing,
        // anchor, drawing. The anchor's own rectangle is not painted. Each drawing carries all the
        // definitions, so it can be rendered alone.
        const auto closeLayer = [&] {
            if (!markup.empty()) result.emplace_back(measured(definitions_ + markup));
            markup.clear();
        };
        for (const Node node : nodes) {
            if (!node.attribute("data-anchor")) {
                refuseBuriedParts(node);
                markup += markupOf(node);
                continue;
            }
            closeLayer();
            const auto number = [&](const char* name) { return node.attribute(name).as_double(); };
            const Rect box{number("x"), number("y"), number("width"), number("height")};
            if (box.empty()) fail(node, "an anchor is a rectangle with a width and a height");
            result.emplace_back(
                Anchor{node.attribute("data-anchor").value(), box, node.attribute("data-ink").value()});
        }
        closeLayer();
        return result;
    }

    void refuseBuriedParts(Node node) const {
        // find_node looks below the node and not at it; layers has dealt with the node's own
        // data-anchor before. An anchor inside a plain group would otherwise be swallowed as
        // paint.
        const Node buried = node.find_node([](Node inner) {
            return inner.attribute("data-anchor") || inner.attribute("data-to") ||
                   inner.attribute("data-from");
        });
        if (buried) fail(buried, "anchors and moving parts cannot lie this deep");
    }

    Drawing measured(const std::string& markup) {
        std::vector<Rect>& extents = file_.layerExtents_;
        // The first reading measures and appends; later ones find the extent by the running index.
        // That fits only while each reading cuts the same layers in the same order, so a step that
        // adds or drops layers must do so in all of them.
        if (layersRead_ == extents.size()) {
            const Rect ink = inkBounds({markup, viewBox_});
            // A layer without ink is stored as an empty extent, since leaving it out would shift
            // the index of those after it.
            extents.push_back(ink.empty() ? ink : ink.grown(0.5).intersection(viewBox_));
        }
        const Rect extent = extents[layersRead_++];
        return extent.empty() ? Drawing{} : Drawing{markup, extent};
    }

    // Missing attributes give a default pose, a pivot at 0 0, the whole window from 0 to 1 and
    // stage 0.
    Motion motion(Node group) const {
        Motion result{pose(group, "data-from"), pose(group, "data-to")};
        std::istringstream(group.attribute("data-pivot").as_string("0 0")) >> result.pivot.x >>
            result.pivot.y;
        std::istringstream(group.attribute("data-during").as_string("0 1")) >> result.window.start >>
            result.window.end;
        result.stage = group.attribute("data-stage").as_int();
        return result;
    }

    std::string goneTo(Node group) const {
        const std::string gone = group.attribute("data-gone").value();
        if (!gone.empty() && gone != "taken" && gone != "fallen" && gone != "beyond")
            fail(group, "a part is gone \"taken\", \"fallen\" or \"beyond\", not \"" + gone + "\"");
        return gone;
    }

    Pose pose(Node group, const char* attribute) const {
        std::string text = group.attribute(attribute).value();
        // With the equals signs gone, "sx=0 alpha=0.5" reads as pairs of word and number. Later
        // words override earlier ones, so s=0.5 sx=1 gives 1 across and 0.5 down.
        std::ranges::replace(text, '=', ' ');
        std::istringstream words(text);
        Pose result;
        for (std::string name; words >> name;) {
            double value = 0;
            if (!(words >> value)) fail(group, "\"" + name + "\" needs a number");
            if (name == "x")
                result.x = value;
            else if (name == "y")
                result.y = value;
            else if (name == "sx")
                result.scaleX = value;
            else if (name == "sy")
                result.scaleY = value;
            else if (name == "s")
                result.scaleX = result.scaleY = value;
            else if (name == "turn")
                result.rotation = value;
            else if (name == "alpha")
                result.alpha = value;
            else
                fail(group, "a part cannot change \"" + name + "\"");
        }
        return result;
    }

    // The copy has lost its offsets, so the line is found through the same element of the original.
    [[noreturn]] void fail(Node node, const std::string& what) const {
        // Each step notes the node's place among its siblings, from the element up to the
        // document, so the path is followed backwards to go down again.
        std::vector<std::ptrdiff_t> path;
        for (; node.parent(); node = node.parent())
            path.push_back(std::distance(node.parent().begin(), pugi::xml_node_iterator(node)));
        Node original = *file_.document_;
        std::for_each(path.rbegin(), path.rend(),
                      [&](auto index) { original = *std::next(original.begin(), index); });
        throw SourceError(file_.path_, file_.lineAt(original.offset_debug()), what);
    }

    const PropFile& file_;
    LockedAt lockedAt_;
    pugi::xml_document copy_;
    Node root_;
    Rect viewBox_;
    std::string definitions_;
    std::size_t layersRead_ = 0;
};

PropFile::PropFile(std::filesystem::path path, std::string text)
    : path_(std::move(path)), text_(std::move(text)) {
    // load_buffer works on its own copy, so text_ stays whole for lineAt, here and in later
    // errors. document_ is set only after a successful parse.
    auto document = std::make_shared<pugi::xml_document>();
    const pugi::xml_parse_result parsed = document->load_buffer(text_.data(), text_.size());
    if (!parsed) throw SourceError(path_, lineAt(parsed.offset), parsed.description());
    document_ = std::move(document);
}

int PropFile::lineAt(std::ptrdiff_t offset) const {
    const auto end = text_.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text_));
    return 1 + static_cast<int>(std::count(text_.begin(), end, '\n'));
}

Prop PropFile::prop(const Palette& palette, const LockedAt& lockedAt) const {
    const auto paint = [&](Node element) { recolour(element, palette); };
    // A fresh Reader for each call: reading alters its copy and its running index, so one cannot
    // be used twice.
    return Reader(*this, paint, lockedAt).prop();
}

Drawing PropFile::silhouette(const std::string& colour) const {
    prop({});  // measures the layers while they still have all their paint
    // No lockedAt is given, so lock hardware stays in the outline. closed() passes over leaves
    // that open from sx=0 or sy=0.
    return Reader(*this, [&](Node element) { flatten(element, colour); }).prop().closed();
}

Drawing PropFile::greyed(const Palette& palette) const {
    prop({});  // measures the layers while they still have all their paint
    return Reader(*this,
                  [&](Node element) {
                      // The order matters: recolour writes the palette's colours, and greyscale
                      // turns whatever is then there to grey.
                      recolour(element, palette);
                      greyscale(element);
                  })
        .prop()
        .closed();
}

std::vector<Drawing> PropFile::faces(const Palette& palette) const {
    // Face extents are cached apart from those of the layers, so neither reading disturbs the
    // other's index.
    return Reader(*this, [&](Node element) { recolour(element, palette); }).faces();
}

}  // namespace zandrel::bake
