// Draws a lock's answer: veiled as a clue, or outright as a hint.
#pragma once

#include <vector>

#include "tools/bake/level/locks.h"

namespace zandrel::bake {

// Where a clue is painted.
struct ClueSurface {
    Rect box;
    std::string ink;          // empty: the palette's
    std::vector<Rect> spots;  // the places that the prop keeps for signs
};

// The signs on their carriers. A room and its other close-ups show the same marks, only smaller: the
// same picture through a wider camera.
struct ClueArt {
    Drawing drawing;
    double signSize = 0;

    ClueArt transformed(const Matrix& change) const {
        return {drawing.transformed(change), signSize * change.a};
    }
};

// Draws the next clue of the lock that the table names, and notes which places of the answer it tells.
ClueArt drawClue(const Table& clue, const ClueSurface& surface, const Palette& palette, Locks& locks,
                 Library& library);

// Within plan::hintPicture.
Drawing drawHint(const std::vector<const Lock*>& locks, Library& library);

}  // namespace zandrel::bake
