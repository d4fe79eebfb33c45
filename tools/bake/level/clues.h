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

struct ClueArt {
    Drawing bare;     // what any view may show: carriers without their signs
    Drawing secret;   // what only the clue's own view shows
    Drawing standIn;  // what other views show in its place: marks too faint to read
    double signSize = 0;

    ClueArt transformed(const Matrix& change) const {
        return {bare.transformed(change), secret.transformed(change), standIn.transformed(change),
                signSize * change.a};
    }
};

// Draws the next clue of the lock that the table names, and notes which places of the answer it tells.
ClueArt drawClue(const Table& clue, const ClueSurface& surface, const Palette& palette, Locks& locks,
                 Library& library);

// Within plan::hintPicture.
Drawing drawHint(const std::vector<const Lock*>& locks, Library& library);

}  // namespace zandrel::bake
