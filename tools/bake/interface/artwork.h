// One SVG file of the interface, and the ways to lay it over a box.
#pragma once

#include <filesystem>
#include <string>

#include "tools/bake/core/drawing.h"
#include "tools/bake/core/source.h"

namespace zandrel::bake {

class Artwork {
public:
    Artwork(Sources& sources, const std::filesystem::path& file);

    const Rect& viewBox() const { return viewBox_; }
    Drawing drawing() const { return {markup_, viewBox_}; }

    // Covers the box with the middle of `view`, undistorted.
    Drawing covering(const Rect& box, const Rect& view) const;

    // A frame says data-slice="X Y": so much of each side keeps its size while the middle stretches.
    // It may say data-overhang="N": so much of each side (a shadow) lies outside the box.
    bool isFrame() const { return slice_ != Point{}; }
    Drawing framing(const Rect& box) const;

private:
    std::string markup_;
    Rect viewBox_;
    Point slice_;
    double overhang_ = 0;
};

}  // namespace zandrel::bake
