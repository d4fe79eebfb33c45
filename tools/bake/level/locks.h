// What a level's dial locks, button pads and keyboards look like, and the answers that go with them.
#pragma once

#include <list>
#include <set>
#include <string>
#include <vector>

#include "tools/bake/kit/library.h"
#include "tools/bake/level/clip_plan.h"

namespace zandrel::bake {

// Cells of 100 by 100 on a riveted plate, in units of its own.
struct Pad {
    std::vector<Rect> cells;  // of control 1, 2, ...
    Rect plate;

    // Arranged by the table's `columns`, `ring` and `places`.
    static Pad of(int count, const Table& table);
    Drawing drawPlate(const Palette& palette) const;
};

struct Lock {
    enum class Kind { dials, buttons, word };

    Kind kind = Kind::dials;
    std::string clip;
    int stage = 0;
    Table table;
    Palette palette;
    std::vector<int> answer;  // dial values, button numbers or letters of the alphabet, all from 1
    std::string faceSet;      // empty: plain buttons
    std::vector<int> pick;    // the face of each value or button
    Pad pad;
    Drawing emblem;         // a medallion within faceBox
    double emblemMark = 0;  // the longer side of the mark on the medallion, in faceBox's units
    double faceSize = 0;    // the longer side of the signs on the controls, in the pad's units

    Drawing casing;                 // plate and emblem
    std::vector<Drawing> controls;  // a dial showing each value, or each button, within faceBox
    std::vector<Drawing> pressed;

    int cluesExpected = 0;
    int cluesDrawn = 0;
    std::vector<bool> told;        // which places of the answer some clue shows
    std::set<std::string> readIn;  // the views whose visit lets it be worked: where a clue may be read

    Rect box() const;        // all of it, in the pad's units
    Rect emblemBox() const;  // the medallion over the middle of the plate's upper edge
    // The whole lock as one picture, with the dials on their first value or on the answer.
    Drawing still(bool solved) const;
    // The face of each value, from the lock's own set or from another that counts alike; counted copies as
    // large as a face of `mostShown` allows.
    std::vector<Drawing> faces(const std::string& set, const Palette& colours, Library& library,
                               const Table& asker, int mostShown = usualMostCounted) const;
};

class Locks {
public:
    // Does nothing for a stage that is no lock, and returns null.
    Lock* add(const ClipPlan& clip, int stage, const Table& table, const Palette& palette, int level,
              Library& library);

    const Lock* at(const std::string& clip, int stage) const;
    std::vector<const Lock*> of(const std::string& clip) const;
    Lock& namedBy(const Table& clue);
    // Fails on a lock whose answer no picture shows in full.
    void requireClues() const;
    struct Emblem {
        Drawing medallion;  // within faceBox
        double mark = 0;    // the longer side of the mark on it, in faceBox's units
    };
    // The next emblem that nothing bears yet, or the table's `emblem`.
    Emblem takeEmblem(const Table& table, const Palette& palette, int level, Library& library);

private:
    std::list<Lock> locks_;
    std::set<int> emblemsTaken_;
};

}  // namespace zandrel::bake
