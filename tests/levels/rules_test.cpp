/*
 * Runs checkRules over the game's levels, where it must find nothing, and over small levels built
 * here with a mistake in each, where a complaint must contain the expected words.
 */
#include <gmock/gmock.h>

#include "levels/levels.h"
#include "runtime/rules_check.h"
#include "runtime/shapes.h"

namespace zandrel::rules {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Rules, EveryLevelIsSound) {
    // Without this an empty list would let the loop below pass with nothing checked.
    ASSERT_THAT(levelNumbers(), Contains(1));
    for (const int number : levelNumbers()) {
        const LevelRules rules = rulesOf(number);
        EXPECT_EQ(rules.number, number);
        EXPECT_THAT(checkRules(rules), IsEmpty());
    }
}

TEST(Rules, MistakesAreNamed) {
    const auto second = [] { return closeUp("zoom2", "main1"); };
    const std::vector<std::pair<Place, std::string>> cases{
        {second().opensOnTap().gives(item(2), hit(15, 1)), "level 7, zm2_mc: the save cannot hold i15_hit1"},
        {second().opensOnTap().leadsTo("main4"), "no view main4"},
        {second().opensOnDrop(item(9)), "nothing hands out item 9"},
        {second().dialLock({1, 2}, puzzle(30)), "nothing ever sets puzzle30"},
        {second().buttonSequence(2, {1, 3}, puzzle(1)), "a button that is not there"},
        {second().drop({"zm9_mc", 1, hit(1)}), "drop on zm9_mc"},
        {second().opensOnTap().script(1, {goTo(12)}), "no script waits on frame 12"},
    };
    // Sound by itself, as the next line proves, so the complaints further down come from the place
    // added to it. It gives item 1 alone, which leaves item 9 without a source.
    const Place first = closeUp("zoom1", "main1").opensOnTap().gives(item(1)).endsLevel();
    EXPECT_THAT(checkRules(level(7, {first})), IsEmpty());
    for (const auto& [place, complaint] : cases) {
        EXPECT_THAT(checkRules(level(7, {first, place})), Contains(HasSubstr(complaint)));
    }
    // This mistake is caught while the place is being built, before checkRules sees it.
    EXPECT_THROW(second().opensOnTap().opensOnTap(), std::logic_error);
}

}  // namespace
}  // namespace zandrel::rules
