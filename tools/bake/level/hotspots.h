// Lays a room's hotspots on the things they enlarge, clear of each other and of the panels.
#pragma once

#include <vector>

#include "tools/bake/interface/level_timeline.h"
#include "tools/bake/level/scene.h"

namespace zandrel::bake {

std::vector<Hotspot> hotspotsOf(const Place& room, Complaints& complaints);

}  // namespace zandrel::bake
