// What can be done in the view on show, as lines of a script.
#pragma once

#include <string>
#include <vector>

#include "tools/play/device.h"

namespace zandrel::play {

// What the rules say might get the player on. The game may refuse any of it, as for a clue not yet seen.
std::vector<std::string> promisingMoves(const Device& device);

// The hotspots, arrows and close buttons on show, and the items that can be examined.
std::vector<std::string> waysOut(const Device& device);

}  // namespace zandrel::play
