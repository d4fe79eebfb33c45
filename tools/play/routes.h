// The ways between a level's views as they stand now, read from its art, its rules and its state.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/play/device.h"

namespace zandrel::play {

// The room that an arrow of this name leads to; empty for any other name.
std::string roomBehind(const std::string& arrow);

// What to tap first on the shortest way into a view; nothing if there is no way. The way into the view on
// show leads out of it and back.
std::optional<std::string> firstTapTowards(const Device& device, const std::string& label);

}  // namespace zandrel::play
