// The table of levels. The build makes it from the folders here, so a new level touches no other file.
#pragma once

#include <map>
#include <vector>

#include "runtime/level_host.h"
#include "runtime/rules.h"

namespace zandrel {

std::vector<int> levelNumbers();  // rising
LevelRules rulesOf(int number);   // throws std::out_of_range for a level that is not there
std::map<int, LevelFactory> levelTable();

}  // namespace zandrel
