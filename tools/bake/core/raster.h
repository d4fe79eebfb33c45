// Turns drawings into pixels.
#pragma once

#include <filesystem>

#include "tools/bake/core/drawing.h"

namespace zandrel::bake {

// The box around what the drawing really paints.
Rect inkBounds(const Drawing& drawing);

void writePng(const Drawing& drawing, const Rect& region, double density, const std::filesystem::path& file);

}  // namespace zandrel::bake
