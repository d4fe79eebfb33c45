// Picking up, dragging, dropping and examining.
#include <algorithm>
#include <filesystem>

#include "tests/runtime/level_fixture.h"

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Items = LevelTest;

TEST_F(Items, ARoomsCopiesShowTheState) {
    // Nothing is played here: the saved keys alone must put main1's copies in their final state,
    // zm3_mc on its last frame and zoom10 hidden.
    continueAt("main1", {{"puzzle3", 1}, {"puzzle10", 2}});
    EXPECT_EQ(clip("zm3_mc").currentFrame(), clip("zm3_mc").totalFrames());
    EXPECT_FALSE(clip("zoom10").visible());
}

// A room's art shields its copies as well, so here the close-up's own clip is made to count as a copy.
TEST_F(Items, ACopyTakesNoInput) {
    // The rules are edited before continueAt because openLevel builds the runtime from levelRules.
    std::ranges::find(levelRules.clips, "zm3_mc", &PuzzleClip::name)->view = "zoom4";
    for (const int opened : {0, 1}) {
        continueAt("zoom3", {{"puzzle3", opened}});
        // The point comes straight from the clip's bounds because pointOn throws for a clip that
        // cannot be reached, which would end the test before the tap.
        front.tap(clip(opened == 0 ? "zm3_mc" : "zm3_mc.obj3").stageBounds().centre());
        settle();
        EXPECT_EQ(value("puzzle3"), opened);
        EXPECT_THAT(level->items(), IsEmpty());
    }
}

TEST_F(Items, AFlightCutShortLeavesTheItemToBeTakenAgain) {
    continueAt("zoom3", {{"puzzle3", 1}});
    touch("zm3_mc.obj3");
    // Input still being off shows that the flight is unfinished when the state is saved, so the
    // reload has to give up the pickup and leave item 3 in the room.
    wait(400);
    EXPECT_FALSE(inputOn());
    level->saveData();
    continueGame();
    EXPECT_THAT(level->items(), IsEmpty());
    tap("zm3_mc.obj3");
    EXPECT_THAT(shownItems(), ElementsAre(3));
    EXPECT_EQ(value("puzzle3"), 2);
    EXPECT_TRUE(inputOn());
}

TEST_F(Items, ADropNeedsTheRightItemPlaceAndFrame) {
    continueAt("zoom2", {}, {3, 1, 4});
    const Point home = slotOf(1);
    // Three misses in turn: item 1 before the tap has changed the clip, item 3 after it, then item
    // 1 swiped to empty space. Only the right item on the changed clip is accepted further down.
    drag(1, "zm2_mc");
    tap("zm2_mc");
    drag(3, "zm2_mc");
    front.swipe(home, home + Point{0, 100});
    EXPECT_THAT(shownItems(), ElementsAre(3, 1, 4));
    EXPECT_EQ(slotOf(1), home);

    drop(1, "zm2_mc");
    EXPECT_FALSE(inputOn());
    settle();
    EXPECT_THAT(shownItems(), ElementsAre(3, 4));
    // Items 3, 1, 4 fill slots 1 to 3, so home is slot 2. Once item 1 is gone, item 4 moves up
    // from slot 3 into that place.
    EXPECT_EQ(slotOf(4), home);
    EXPECT_TRUE(inputOn());
}

TEST_F(Items, ACancelledDragSendsTheItemHome) {
    continueAt("zoom4", {}, {3});
    const Point home = slotOf(3);
    front.stage().press(home);
    EXPECT_EQ(text("txtObject"), "Key");
    front.stage().move(clip("zm4_mc").stageBounds().centre());
    // The pointer is over the accepting clip when it is cancelled, so i3_hit staying 0 shows that
    // a cancel does not count as a drop. The full drag below proves the target would have taken
    // the key.
    front.stage().cancelPointer();
    EXPECT_EQ(text("txtObject"), "");
    EXPECT_EQ(slotOf(3), home);
    EXPECT_EQ(value("i3_hit"), 0);
    drag(3, "zm4_mc");
    EXPECT_EQ(value("i3_hit"), 1);
}

TEST_F(Items, AToolKeepsItsSlotThroughItsAnimationEvenIfTheAppEnds) {
    continueAt("zoom7", {}, {14, 2});
    drop(14, "zm7_mc");
    // The 0 is a hidden slot that is still occupied: item 14 is away in the animation, and item 2
    // must not slide into slot 1. After the restart 14 is back in it.
    EXPECT_THAT(shownItems(), ElementsAre(0, 2));
    level->saveData();
    continueGame();
    EXPECT_THAT(shownItems(), ElementsAre(14, 2));
    tap("downbtn");
    tap("zoom8");
    drag(14, "zm8_mc");
    EXPECT_THAT(shownItems(), ElementsAre(2));
}

TEST_F(Items, AnItemThatHasLeftCannotBeShownAgain) {
    // The clip's last frame asks for the screwdriver to be shown, and its old slot is the last one.
    std::ranges::find(levelRules.drops, "zm7_mc", &DropRule::clip)->kept = false;
    // With 14 in slot 2, nothing moves up when it leaves, so a slot wrongly shown again would
    // appear as a second entry after the 2.
    continueAt("zoom7", {}, {2, 14});
    drag(14, "zm7_mc");
    EXPECT_THAT(shownItems(), ElementsAre(2));
}

TEST_F(Items, TheExaminedItemStaysHiddenWhileOthersCloseUp) {
    continueAt("main1", {}, {6, 5, 4});
    front.tap(slotOf(5));
    ASSERT_EQ(view(), "iner1");
    drag(6, "in1_mc");
    // Item 5 is hidden while examined but keeps its place. Using up item 6 moves it from slot 2 to
    // slot 1, hence 0, 4, and closing the view turns the 0 back into 5.
    EXPECT_THAT(shownItems(), ElementsAre(0, 4));
    tap("closeBtn");
    EXPECT_EQ(view(), "main1");
    EXPECT_THAT(shownItems(), ElementsAre(5, 4));

    front.tap(slotOf(5));
    drag(4, "in1_mc");
    tap("in1_mc.obj14");
    level->saveData();
    continueGame();
    EXPECT_EQ(view(), "main1");
    // The reload shows that the exchange reached the save: 5 and 4 are both gone and 14 is the
    // only item held.
    EXPECT_THAT(shownItems(), ElementsAre(14));
}

// Level 4 has several items to examine.
class ExaminedItems : public LevelTest {
protected:
    // Replacing the rules here is early enough, since a level is opened only in the test body.
    // Without the check, openPackage would throw and the test would fail instead of being skipped.
    void SetUp() override {
        if (!std::filesystem::exists(ZANDREL_PACKAGES_DIR "/packages/Tolvar4.zip"))
            GTEST_SKIP() << "level 4 is not baked in this build";
        levelRules = rulesOf(4);
    }
};

TEST_F(ExaminedItems, AnotherItemPressedInsideAnExamineViewNeitherOpensNorMoves) {
    continueAt("main1", {}, {3, 4});
    front.tap(slotOf(3));
    settle();
    ASSERT_EQ(view(), "iner1");
    const Point home = slotOf(4);
    front.stage().press(home);
    front.stage().move(home - Point{200, 0});
    // Checked while the pointer is still down, because a dragged item would be back in its slot
    // after the release anyway.
    EXPECT_EQ(slotOf(4), home);
    front.stage().release(home - Point{200, 0});
    settle();
    EXPECT_EQ(view(), "iner1");
    EXPECT_THAT(shownItems(), ElementsAre(0, 4));

    tap("closeBtn");
    EXPECT_EQ(view(), "main1");
    EXPECT_THAT(shownItems(), ElementsAre(3, 4));
}

TEST_F(Items, SeveralDropsKeepTheirGhostsAndOpenWithTheLast) {
    continueAt("zoom24", {{"i9_hit", 1}, {"i12_hit", 1}}, {11, 10});
    drop(11, "zm24_mc");
    // Items 9 and 12 count from the save and 11 is the third drop, so no closing animation blocks
    // input yet. Ghost i2 stays hidden until item 10 arrives.
    EXPECT_TRUE(inputOn());
    for (const char* ghost : {"zm24_mc.i1", "zm24_mc.i3", "zm24_mc.i4"}) EXPECT_TRUE(clip(ghost).visible());
    EXPECT_FALSE(clip("zm24_mc.i2").visible());
    drag(10, "zm24_mc");
    tap("zm24_mc.obj13");
    EXPECT_THAT(shownItems(), ElementsAre(13));
}

TEST_F(Items, TheScrollBarBringsLateSlotsIntoReach) {
    continueAt("main1", {}, {1, 2, 3, 4, 6, 7, 8, 9, 10, 11});
    // Item 5 is not held, so item 11 sits in slot 10, which is out of reach until the list is
    // scrolled.
    EXPECT_THROW(slotOf(11), std::runtime_error);
    const Point thumb = pointOn("_mcScrollbar.thumb");
    front.swipe(thumb, thumb + Point{0, 60});
    settle();
    EXPECT_NO_THROW(slotOf(11));
}

TEST_F(Items, ScrollButtonsShowWhileThereIsMoreAndLeadToItemsThatCanBeDragged) {
    continueAt("zoom24", {}, {1, 2, 3, 4, 6, 7, 8, 9});
    EXPECT_FALSE(clip("scrollDown").visible());

    // Item 9 is in slot 10 and item 12 in slot 13. Dropping 9 moves 12 up to slot 12, and the
    // second scroll has to reach it there.
    continueAt("zoom24", {}, {1, 2, 3, 4, 6, 7, 8, 13, 14, 9, 10, 11, 12});
    EXPECT_FALSE(clip("scrollUp").visible());
    tap("scrollDown");
    drag(9, "zm24_mc");
    tap("scrollDown");
    EXPECT_FALSE(clip("scrollDown").visible());
    drag(12, "zm24_mc");
    EXPECT_EQ(value("i9_hit") + value("i12_hit"), 2);

    tap("scrollUp");
    tap("scrollUp");
    EXPECT_FALSE(clip("scrollUp").visible());
    EXPECT_NO_THROW(slotOf(1));
}

TEST_F(Items, ACounterIsRaisedFromTheValueItHadWhenArmed) {
    // The reference matters: the added steps must land in levelRules itself. They write 5 and 7 to
    // puzzle3, so a counter raised from a scripted value would give 6 or 8 instead of the expected
    // 1 and 2.
    auto& scripts = std::ranges::find(levelRules.clips, "zm3_mc", &PuzzleClip::name)->scripts;
    scripts.front().steps.push_back({SetKey{{"puzzle3"}, 5}});
    scripts.back().steps.push_back({SetKey{{"puzzle3"}, 7}});
    continueAt("zoom3");
    touch("zm3_mc");
    EXPECT_EQ(value("puzzle3"), 1);
    settle();
    tap("zm3_mc.obj3");
    EXPECT_EQ(value("puzzle3"), 2);
}

}  // namespace
}  // namespace zandrel
