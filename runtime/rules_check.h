// Finds the mistakes in a level's rules that the compiler cannot.
#pragma once

#include <string>
#include <vector>

#include "runtime/rules.h"

namespace zandrel {

// One line for each fault, naming the level and the view or clip; none for sound rules.
std::vector<std::string> checkRules(const LevelRules& rules);

}  // namespace zandrel
