// Turns a puzzle's plain data into the rules that the engine runs, and finds the data again for the tools.
#pragma once

#include <memory>
#include <utility>

#include "runtime/machine.h"

namespace zandrel {

template <class Puzzle>
class PuzzleRules final : public MachineRules {
public:
    explicit PuzzleRules(Puzzle puzzle) : puzzle_(std::move(puzzle)) {}

    const Puzzle& puzzle() const { return puzzle_; }

    std::unique_ptr<Machine> makeMachine(MachineHost& host) const override {
        return puzzle_.makeMachine(host);
    }
    std::vector<Key> keys() const override {
        if constexpr (requires { puzzle_.keys(); }) return puzzle_.keys();
        return {};
    }

private:
    Puzzle puzzle_;
};

// For a SpecialPuzzle or a ClipMachine: `.machine = machine(PairMatchPuzzle{.pairs = 9})`.
template <class Puzzle>
std::shared_ptr<const MachineRules> machine(Puzzle puzzle) {
    return std::make_shared<const PuzzleRules<Puzzle>>(std::move(puzzle));
}

// Null when the rules are those of another kind of puzzle.
template <class Puzzle>
const Puzzle* puzzleIn(const MachineRules& rules) {
    const auto* typed = dynamic_cast<const PuzzleRules<Puzzle>*>(&rules);
    return typed != nullptr ? &typed->puzzle() : nullptr;
}

}  // namespace zandrel
