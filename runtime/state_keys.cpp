/*
 * Builds the list of save keys once, on first use, and answers membership with a linear search
 * through it. SpecialNames derives its four names from a view's name alone and does not consult
 * the list.
 */
#include "runtime/state_keys.h"

#include <algorithm>

namespace zandrel {

const std::vector<std::string>& counterKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names{
            "fbseen",   "puzzle131", "puzzle201", "puzzle211", "i1_hit1",  "i3_hit1",  "i4_hit1",  "i5_hit1",
            "i5_hit2",  "i7_hit1",   "i9_hit1",   "i10_hit1",  "i12_hit1", "i13_hit1", "i15_hit2", "i15_hit3",
            "i15_hit4", "i16_hit1",  "i18_hit1",  "i19_hit1",  "i19_hit2", "i20_hit1", "i21_hit1", "i22_hit1",
            "i23_hit1", "i25_hit1",  "i26_hit1",  "i29_hit1",  "i30_hit1"};
        // Numbers run from 1 up to and including `count`: the "door" family adds door1 to door10.
        // Names outside such a run, like puzzle131, have to be spelled out above.
        const auto family = [&](const char* prefix, int count, const char* suffix) {
            for (int k = 1; k <= count; ++k) names.push_back(prefix + std::to_string(k) + suffix);
        };
        family("puzzle", 71, "");
        family("puzzlein", 11, "");
        family("i", 48, "_hit");
        family("door", 10, "");
        return names;
    }();
    return keys;
}

bool isCounterKey(std::string_view name) {
    return std::ranges::find(counterKeys(), name) != counterKeys().end();
}

// Only the last character counts, so the view must not be empty.
SpecialNames::SpecialNames(std::string_view view)
    : solved{std::string("puzzle6") + view.back()},
      marker{std::string("puzzle5") + view.back()},
      skipPaid{std::string("puzz6") + view.back() + "Skip"},
      board(std::string("puzz6") + view.back()) {}

}  // namespace zandrel
