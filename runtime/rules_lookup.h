// Finding things in a level's rules.
#pragma once

#include <functional>
#include <string_view>

#include "runtime/rules.h"

namespace zandrel {

// Null for what the level lacks.
const ViewDef* findView(const LevelRules& rules, std::string_view label);
const PuzzleClip* findClip(const LevelRules& rules, std::string_view name);
const SpecialPuzzle* findSpecialPuzzle(const LevelRules& rules, std::string_view view);

// Visits every step, those inside branches included.
void forEachStep(const Steps& steps, const std::function<void(const Step&)>& visit);
void forEachStep(const LevelRules& rules, const std::function<void(const Step&)>& visit);

// Whether some clip or close-up of the level hands the item out.
bool handsOut(const LevelRules& rules, int item);

}  // namespace zandrel
