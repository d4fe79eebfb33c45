// Where the fixed parts of a level's screen lie, so that scenes and panels keep out of each other's way.
#pragma once

#include <algorithm>

#include "platform/geometry.h"

namespace zandrel::bake::plan {

inline constexpr Rect scene{0, 0, 736, 480};  // all but the inventory strip
inline constexpr Rect topBar{0, 0, 736, 50};
// A clue's mark is read only where the rules wait for it. Elsewhere it is too small to make out or this
// faint.
inline constexpr double smallestLegibleMark = 6;
inline constexpr double faintestLegibleMark = 0.08;  // opacity
inline constexpr Rect leftArrow = Rect::around({30, 240}, 48, 48);
inline constexpr Rect rightArrow = Rect::around({706, 240}, 48, 48);
inline constexpr Rect downArrow = Rect::around({368, 450}, 48, 48);  // also a close-up's way back
inline constexpr Rect hintButton = Rect::around({702, 446}, 56, 56);
inline constexpr Rect closeButton = Rect::around({702, 84}, 48, 48);
inline constexpr Rect board{76, 54, 584, 368};          // a special puzzle; skip and reset lie outside it
inline constexpr Rect hintPicture{108, 100, 520, 290};  // what a hint shows, on a dark panel
inline constexpr Rect itemBox{-26, -26, 52, 52};        // an item's picture about the centre of its slot
inline constexpr Rect slotWindow =
    Rect::around({0.9, 0}, 44, 46);  // all it may paint there: within the frame
// The sign that an item opens when pressed, in a corner of its slot's window.
inline constexpr double opensSignSize = 21;

// Every sign, badge or mark that a player must tell apart is at least this large on the stage, in its own
// view: the longer side of its ink, the height of a numeral, the side of a box. A dense one may be smaller:
// one of more than `denseSigns` of its kind side by side, more than a pad of three rows of three holds.
inline constexpr double smallestSign = 20;
inline constexpr double smallestDenseSign = 16;
inline constexpr int denseSigns = 9;
inline constexpr double smallestSignAmong(int count) {
    return count > denseSigns ? smallestDenseSign : smallestSign;
}

inline constexpr double fingerSize = 44;
inline constexpr double smallFingerSize = 32;  // keyboards and the densest boards

// A box grown, about its centre, to be large enough for a finger.
inline constexpr Rect fingerSized(const Rect& box) {
    return Rect::around(box.centre(), std::max(box.width, fingerSize), std::max(box.height, fingerSize));
}

}  // namespace zandrel::bake::plan
