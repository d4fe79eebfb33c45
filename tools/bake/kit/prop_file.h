// An SVG file of the kit, taken apart once and then coloured as often as scenes ask.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/bake/kit/palette.h"
#include "tools/bake/kit/prop.h"

namespace pugi {
class xml_document;
}

namespace zandrel::bake {

// Whether a lock waits on a part that moves at a stage of its prop (0: when the prop opens). The kit paints
// the case of a lock on the leaf that it unfolds only where one waits; unset, one waits everywhere.
using LockedAt = std::function<bool(int stage)>;

class PropFile {
public:
    PropFile(std::filesystem::path path, std::string text);

    Prop prop(const Palette& palette, const LockedAt& lockedAt = {}) const;
    Drawing silhouette(const std::string& colour) const;
    // Shut, in its palette's colours turned to greys of the same brightness.
    Drawing greyed(const Palette& palette) const;
    std::vector<Drawing> faces(const Palette& palette) const;

private:
    class Reader;

    int lineAt(std::ptrdiff_t offset) const;

    std::filesystem::path path_;
    std::string text_;
    std::shared_ptr<const pugi::xml_document> document_;
    // Measuring means rendering, and colours change nothing about it, so it is done once per layer.
    mutable std::vector<Rect> layerExtents_;
    mutable std::vector<Rect> faceExtents_;  // and once per face, so that a sign's size is its ink's
};

}  // namespace zandrel::bake
