// The keys that a level's save holds and restores: one name space for all levels.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/rules.h"

namespace zandrel {

// Every counter and item-use flag that rules may name.
const std::vector<std::string>& counterKeys();
bool isCounterKey(std::string_view name);

// The keys and the board that go with a special view, such as "zoom61".
struct SpecialNames {
    explicit SpecialNames(std::string_view view);

    Key solved;         // puzzle61
    Key marker;         // puzzle51: the gate has played its reward
    Key skipPaid;       // puzz61Skip
    std::string board;  // puzz61
};

}  // namespace zandrel
