// The ornaments engraved on a board's plate.
#pragma once

#include <string_view>

#include "tools/bake/boards/relief.h"

namespace zandrel::bake::boards {

bool isPattern(std::string_view name);

// Translucent, and only within the outline.
Drawing engraving(std::string_view pattern, const Path& outline);

}  // namespace zandrel::bake::boards
