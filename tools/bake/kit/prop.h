// A piece of scenery in its colours: what it paints, what of it moves, and where things go on it.
#pragma once

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/timeline/description.h"
#include "tools/bake/core/drawing.h"

namespace zandrel::bake {

// A share of an animation's time.
struct Window {
    double start = 0;
    double end = 1;

    Window within(Window outer) const {
        const double length = outer.end - outer.start;
        return {outer.start + start * length, outer.start + end * length};
    }
};

// Below this share of its size a part squeezed to its hinge or faded reads on the stage as gone: a door or
// a front pressed to a sliver of a few pixels.
constexpr double hardlySeen = 0.15;

inline bool isFlat(double scale) {
    return std::abs(scale) < hardlySeen;
}

inline bool isShown(const Pose& pose) {
    return !isFlat(pose.scaleX) && !isFlat(pose.scaleY) && pose.alpha >= hardlySeen;
}

// A box in a prop's own units, as its file writes one: "x y width height".
std::string spanOf(const Rect& box);

struct Motion {
    Pose from;
    Pose to;
    Point pivot;
    Window window;
    int stage = 0;  // counted from the prop's first stage; 0: when the prop opens

    // The same motion of a part that has been moved, scaled or mirrored.
    Motion under(const Matrix& transform) const;
};

struct Anchor {
    std::string name;
    Rect box;
    std::string ink;  // the colour that reads on this surface, if not the palette's ink
};

struct Prop {
    enum class Stands { wall, flat, floor };  // in the order they are painted

    struct Part {
        std::optional<Motion> motion;
        std::vector<std::variant<Drawing, Anchor>> layers;
        bool tells = false;  // it paints an answer, which only the prop's own view shows plainly
        // Where a part that is gone once the prop is open went: "taken", "fallen" or "beyond" (into the
        // next view). Empty for one that stays in view.
        std::string gone;

        Rect extent() const;  // what it paints, in the prop's own units, as it stands shut
    };

    std::string name;
    Stands stands = Stands::floor;
    Rect body;
    std::vector<Part> parts;
    Drawing light;
    std::map<std::string, std::string> data;  // the root's data- attributes, without the prefix

    const Anchor* anchor(std::string_view anchorName) const;
    bool says(const std::string& attribute) const { return data.contains(attribute); }
    std::string attribute(const std::string& attribute) const;

    Drawing closed() const;
    Drawing opened() const;
    // Puts the body into the box: stretched if the prop allows that, else as large as fits.
    Matrix into(const Rect& box) const;
    // The closed prop put into the box.
    Drawing drawnIn(const Rect& box) const { return closed().transformed(into(box)); }
};

}  // namespace zandrel::bake
