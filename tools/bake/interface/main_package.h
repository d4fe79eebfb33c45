// The main package: the shell's screens and dialogs, the panels that levels borrow, and the sounds.
#pragma once

#include <filesystem>

#include "tools/bake/core/package_builder.h"
#include "tools/bake/core/source.h"

namespace zandrel::bake {

void addMainPackage(PackageBuilder& package, Sources& sources, const std::filesystem::path& artFolder);

}  // namespace zandrel::bake
