// Draws a lock's answer: veiled as a clue, or outright as a hint.
#pragma once

#include <vector>

#include "tools/bake/level/legibility.h"
#include "tools/bake/level/locks.h"

namespace zandrel::bake {

// Where a clue is painted.
struct ClueSurface {
    Rect box;
    std::string ink;          // empty: the palette's
    std::vector<Rect> spots;  // the places that the prop keeps for signs
};

// The signs on their carriers. A room and its other close-ups show the same marks in the same places, but
// faint: the answer is read only in the clue's own view. The emblem shows plainly everywhere, so that the
// player sees there is a clue to look at, and for which lock.
struct ClueArt {
    Drawing carriers;     // the things the signs are painted on, which tell nothing of the answer
    Drawing emblem;       // the lock's, with nothing of the answer
    Drawing drawing;      // the marks: signs, positions, arrows and figures
    double signSize = 0;  // the side of a sign's cell
    SignSizes signs;      // all that a player must tell apart: signs, positions, numbers, the emblem

    ClueArt transformed(const Matrix& change) const {
        return {carriers.transformed(change), emblem.transformed(change), drawing.transformed(change),
                signSize * change.a, signs.scaled(change.a)};
    }
};

// Draws the next clue of the lock that the table names, and notes which places of the answer it tells.
// An echo draws the marks of the lock's clue again, or of its `part`, and tells nothing.
ClueArt drawClue(const Table& clue, const ClueSurface& surface, const Palette& palette, Locks& locks,
                 Library& library);

// Within plan::hintPicture, on the stage; `signs` gathers what a player must tell apart in it.
Drawing drawHint(const std::vector<const Lock*>& locks, Library& library, SignSizes& signs);

}  // namespace zandrel::bake
