// Films a scene: one backdrop for each view, with whatever can change laid over it.
#pragma once

#include <functional>

#include "tools/bake/interface/level_timeline.h"
#include "tools/bake/level/scene.h"

namespace zandrel::bake {

ViewArt filmView(const ViewDef& view, const Scene& scene, Workshop& workshop);

// A place as a new game finds it, as one lit drawing: of its things, those `shown` keeps, if it is given.
Drawing stillOf(const Place& place, const std::function<bool(const Thing&)>& shown = {});

std::string addBackdrop(const Drawing& drawing, PackageBuilder& package);

}  // namespace zandrel::bake
