// What every part of one level's bake works with.
#pragma once

#include <map>

#include "tools/bake/core/package_builder.h"
#include "tools/bake/level/answers.h"
#include "tools/bake/level/items.h"
#include "tools/bake/level/locks.h"

namespace zandrel::bake {

// Faults of fair play. They are gathered, not thrown, so that one run reports them all.
class Complaints {
public:
    void add(const Table& where, const std::string& view, const std::string& what) {
        try {
            where.fail(view + ": " + what);
        } catch (const SourceError& error) {
            text_ += std::string(error.what()) + "\n";
        }
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

struct Workshop {
    const LevelRules& rules;
    Library& library;
    PackageBuilder& package;
    Palette palette;
    std::map<int, ItemArt> items;
    Locks locks;
    Complaints complaints;
    Answers answers;
    // By view: the emblem that a board's gate shares with each view it waits to have been seen, as a lock
    // shares its own with its clue, and the answer (Answers) that those views paint.
    struct GateEmblem {
        Drawing drawing;
        int answer = 0;
    };
    std::map<std::string, GateEmblem> emblems;
};

}  // namespace zandrel::bake
