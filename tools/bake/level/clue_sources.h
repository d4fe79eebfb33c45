// Where the rules wait for a clue to have been seen, which is where it must be drawn.
#pragma once

#include <set>
#include <string>

#include "tools/bake/level/clip_plan.h"

namespace zandrel::bake {

// The views in which the keys are set that let this stage's lock be worked, through any derived flags.
// The examine views of their rewards count too.
std::set<std::string> clueSources(const ClipStage& stage, const LevelRules& rules);

}  // namespace zandrel::bake
