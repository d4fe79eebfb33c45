// Makes a level's package from its rules and its scene file.
#pragma once

#include <filesystem>

#include "runtime/rules.h"
#include "tools/bake/core/package_builder.h"
#include "tools/bake/core/source.h"

namespace zandrel::bake {

// Throws, naming file, line and view, where the scene lacks something or would be unfair to play.
void bakeLevel(const LevelRules& rules, Sources& sources, const std::filesystem::path& projectRoot,
               PackageBuilder& package);

// Draws the rooms side by side with their hotspots, and only then complains as the bake would.
void previewRooms(const LevelRules& rules, const std::filesystem::path& projectRoot,
                  const std::filesystem::path& png);

}  // namespace zandrel::bake
