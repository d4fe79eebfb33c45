/*
 * Expands the rule into a multi-drop rule: every slot gets the whole item list and its own flag,
 * in the given order.
 */
#include "puzzles/interchangeable_drop.h"

namespace zandrel {

MultiDropRule InterchangeableDropRule::rule() const {
    MultiDropRule drop{.clip = clip, .completion = completion};
    for (const Key& flag : slots) drop.slots.push_back({items, flag});
    return drop;
}

}  // namespace zandrel
