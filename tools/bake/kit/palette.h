// The base colours that restyle a prop: class name to "#rrggbb".
#pragma once

#include <map>
#include <string>

#include "tools/bake/core/source.h"

namespace zandrel::bake {

class Palette {
public:
    // This palette, overridden by the table's `palette` entry if it has one.
    Palette with(const Table& owner) const;
    Palette with(const std::string& name, std::string colour) const;

    const std::string* find(const std::string& name) const;
    // For art drawn in code: the colour, or the house default for wall, wood, dark, floor, cloth, metal,
    // steel, stone, paper, accent and ink.
    std::string colour(const std::string& name) const;

private:
    std::map<std::string, std::string> colours_;
};

// "#rrggbb" of channels from 0 to 255.
std::string hexColour(int red, int green, int blue);

// The colour mixed with that much white, or with black if the share is negative.
std::string tinted(const std::string& colour, double percent);

}  // namespace zandrel::bake
