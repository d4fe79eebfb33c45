// A thing of a scene with all that moves on it, in its room's coordinates: what any camera then films.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "tools/bake/core/package_builder.h"
#include "tools/bake/kit/prop.h"

namespace zandrel::bake {

struct Figure;
using Figures = std::vector<Figure>;

// Something that scripts show and hide by name: a reward, or the ghost of a dropped item.
struct Token {
    std::string name;
    Drawing drawing;
    Rect area;  // where a reward is tapped, and gleams; empty: it takes no input
};

// A dial or a button. Its frames lie about the origin, so that equal ones share their pictures.
struct Control {
    std::string name;
    std::vector<Drawing> frames;
    Rect area;
};

// Placements that are already baked, such as a keyboard's keys.
struct Prebuilt {
    std::vector<Placement> placements;
    Matrix place;
};

// Carries its members through a motion while the clip plays between two frames.
struct Moving {
    Motion motion;
    int from = 1;
    int to = 1;
    Figures members;
};

struct Figure {
    enum class Seen { always, upClose, fromAfar };  // up close: in the thing's own view

    std::variant<Drawing, Token, Control, Prebuilt, Moving> body;
    Seen seen = Seen::always;
    int firstFrame = 1;
    int lastFrame = 0;
    // A clue's marks are read in its own view, where the rules wait for them. Every other view, the room
    // too, shows them faint in the same places, since the lock would refuse an answer read there.
    bool marks = false;
    bool faint = false;
    bool echo = false;  // marks whose own view is elsewhere: up close too, they are seen as from another view

    // The drawing, if this is one that never changes.
    const Drawing* still() const;
    bool isSeen(bool upClose) const;
};

// Where a doorway shows what lies beyond it. The scene paints that place in once every place is built,
// since the place may be built after the doorway.
Figure vistaWindow(const Rect& box);
// The box of a figure made by `vistaWindow`; empty for any other.
Rect vistaBoxOf(const Figure& figure);

// All that the figures cover at either end of their motions.
Rect reachOf(const Figures& figures);

// What a camera needs to turn figures into placements on the stage.
struct Shot {
    Matrix camera;
    Drawing light;  // on the stage
    bool upClose = false;
};

// Figures that the camera does not see are left out.
std::vector<Placement> film(const Figures& figures, const Shot& shot, PackageBuilder& package);

}  // namespace zandrel::bake
