// Works out the taps that solve a puzzle machine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/machine.h"

namespace zandrel::play {

// What to tap from a fresh deal, in order, letting the game come to rest after each tap. The paths start
// inside the machine's clip: "i5", "rotmc.i25", "k12". Throws std::runtime_error if it finds no solution.
std::vector<std::string> solve(const MachineRules& machine);

// The keys that type a word of capitals on a keyboard and enter it.
std::vector<std::string> keysFor(std::string_view word);

}  // namespace zandrel::play
