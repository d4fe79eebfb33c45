// The effects and the music, synthesised from the scores in art/sounds.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/bake/core/package_builder.h"
#include "tools/bake/core/source.h"
#include "tools/bake/sound/audio.h"

namespace zandrel::bake {

std::map<std::string, Audio> synthesiseSounds(Sources& sources, const std::filesystem::path& artFolder);

void addSounds(PackageBuilder& package, Sources& sources, const std::filesystem::path& artFolder);

}  // namespace zandrel::bake
