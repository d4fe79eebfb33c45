/*
 * Pairs each level number with a factory that looks up the rules and builds the level when it is
 * called.
 */
#include "levels/levels.h"
#include "runtime/level_runtime.h"

namespace zandrel {

std::map<int, LevelFactory> levelTable() {
    std::map<int, LevelFactory> table;
    for (const int number : levelNumbers()) {
        table[number] = [number](Platform& platform) {
            return std::make_unique<LevelRuntime>(platform, rulesOf(number));
        };
    }
    return table;
}

}  // namespace zandrel
