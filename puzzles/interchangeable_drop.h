// A drop target whose slots all take any item of one set of like items.
#pragma once

#include <string>
#include <vector>

#include "runtime/rules.h"

namespace zandrel {

struct InterchangeableDropRule {
    std::string clip;
    std::vector<int> items;
    std::vector<Key> slots;  // their flags, filled in this order whichever item arrives
    Key completion;

    MultiDropRule rule() const;  // for LevelRules::multiDrops
};

}  // namespace zandrel
