/*
 * Tests a condition term by term up to the first that fails; for a value of 3, atLeast 2 passes
 * and equals 2 does not.
 */
#include "runtime/play_context.h"

#include <algorithm>

namespace zandrel {

bool PlayContext::holds(const Condition& condition) const {
    return std::ranges::all_of(condition.terms, [this](const auto& term) {
        const auto* test = std::get_if<KeyTerm>(&term);
        if (!test) return shows(std::get<LabelTerm>(term).label);
        const int value = state.value(test->key);
        return test->test == KeyTerm::Test::equals ? value == test->value : value >= test->value;
    });
}

}  // namespace zandrel
