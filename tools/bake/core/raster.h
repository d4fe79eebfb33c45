// Turns drawings into pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/bake/core/drawing.h"

namespace zandrel::bake {

struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Premultiplied 0xAARRGGBB, row by row.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    PixelBox paintedBox() const;  // of no size if nothing is painted
    Bitmap cropped(const PixelBox& box) const;
};

// The smallest box around `region` whose edges lie between pixels. Pictures cut along this one grid
// line up exactly when they are laid over each other.
Rect snapToPixels(const Rect& region, double density);

// `light` goes on last, and only where the drawing has paint.
Bitmap render(const Drawing& drawing, const Rect& region, double density, const Drawing& light = {});

// The box around what the drawing really paints.
Rect inkBounds(const Drawing& drawing);

void writePng(const Drawing& drawing, const Rect& region, double density, const std::filesystem::path& file);

}  // namespace zandrel::bake
