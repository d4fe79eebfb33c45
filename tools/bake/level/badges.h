// The marks above a lock that say how it stands: the padlock `lock1` and the progress bar `loadMc1`.
#pragma once

#include <vector>

#include "tools/bake/core/package_builder.h"
#include "tools/bake/level/locks.h"

namespace zandrel::bake {

std::vector<Placement> badgesFor(const std::vector<const Lock*>& locks, PackageBuilder& package);

}  // namespace zandrel::bake
