// Puts a level's views into the frame that all levels share: its screens, panels, buttons and inventory.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/rules.h"
#include "tools/bake/core/package_builder.h"
#include "tools/bake/core/source.h"

namespace zandrel::bake {

struct Hotspot {
    std::string label;
    Rect area;
};

struct ViewArt {
    std::string label;
    ViewDef::Kind kind = ViewDef::Kind::closeUp;
    std::vector<Placement> scenery;  // back to front, in stage coordinates; frame ranges are filled in later
    std::vector<Hotspot> hotspots;   // each gets its hint marker too
    std::string leftArrow, rightArrow, downArrow;  // the rooms that a room's arrows lead to
    Drawing hint;                                  // within plan::hintPicture; empty: no hint button
};

struct LevelArt {
    int number = 0;
    std::string titleBackdrop;     // a picture symbol that covers plan::scene
    std::map<int, Drawing> items;  // within plan::slotWindow
    std::vector<ViewArt> views;
};

// Adds `gamecontainer`.`gameMc` to the package, under its root.
void addLevelTimeline(PackageBuilder& package, const LevelArt& level, Sources& sources,
                      const std::filesystem::path& artFolder);

}  // namespace zandrel::bake
