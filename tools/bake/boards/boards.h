// Draws the boards of the puzzle machines from their rules.
#pragma once

#include <string>
#include <vector>

#include "runtime/machine.h"
#include "tools/bake/core/package_builder.h"
#include "tools/bake/kit/library.h"

namespace zandrel::bake {

struct BoardArt {
    Drawing backdrop;  // what never moves: the plate, links and goal marks, within plan::board
    ClipSymbol clip;   // `puzz61` or `puzz62`, in stage coordinates
    Drawing hint;      // the goal, within plan::hintPicture
};

// `scene` is the special view's table in the scene file.
BoardArt drawBoard(const MachineRules& machine, const Table& scene, const Palette& palette, Library& library,
                   PackageBuilder& package);

// A keyboard fills a box of this shape; at this size on the stage its keys are just large enough.
inline constexpr Rect keyboardBox{0, 0, 380, 210};
// Within it, what is read or tapped: the display of the word, and the well of the keys.
inline constexpr Rect keyboardDisplay{60, 9, 260, 48};
inline constexpr Rect keyboardKeys{5, 61, 370, 144};

struct KeyboardArt {
    Drawing casing;                   // beneath the keys
    Drawing still;                    // the whole keyboard, for views in which it takes no input
    std::vector<Placement> controls;  // the keys and text fields; all of it within keyboardBox
};

// The controls' pictures are made sharp enough to be shown `scale` times as large.
KeyboardArt drawKeyboard(const Palette& palette, double scale, PackageBuilder& package);

// The word that a keyboard machine waits for.
std::string keyboardAnswer(const MachineRules& machine);

}  // namespace zandrel::bake
