// Locks, sequences, hints, the special view, keyboards, clips that open themselves, and echoes.
#include <map>
#include <queue>

#include "puzzles/keyboard_word.h"
#include "puzzles/puzzle_rules.h"
#include "puzzles/slide_into_blank.h"
#include "runtime/echoes.h"
#include "runtime/elements.h"
#include "runtime/shapes.h"
#include "tests/runtime/level_fixture.h"

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Adds the handling of numbered buttons to the level fixture. They are children named q1, q2 and
// so on, and are pressed with a wait for rest after each.
class Puzzles : public LevelTest {
protected:
    void press(const std::string& name, const std::vector<int>& buttons) {
        for (const int button : buttons) tap(numbered(name + ".q", button));
    }
    // Sets each wheel by pressing it once less than its value, since it starts at 1: {5, 4, 2, 6}
    // takes 4, 3, 1 and 5 presses. The wheels must stand at 1 beforehand, and a value must be at
    // least 1, as 0 would ask for a vector of negative size.
    void dial(const std::string& name, const std::vector<int>& values) {
        for (int number = 1; number <= std::ssize(values); ++number)
            press(name, std::vector<int>(values[number - 1] - 1, number));
    }
    // With puzzle11 at 1, continuing in zoom11 leads on to the board in zoom61.
    void enterSpecialView() { continueAt("zoom11", {{"puzzle11", 1}}); }
};

TEST_F(Puzzles, ALockRefusesItsAnswerUntilTheClueHasBeenSeen) {
    continueAt("zoom13");
    EXPECT_FALSE(clip("hint_btn").visible());
    // One press fewer than the clip has frames leaves the wheel at frame 1, which is where `dial`
    // needs it.
    press("zm13_mc", std::vector<int>(clip("zm13_mc.q1").totalFrames() - 1, 1));
    EXPECT_EQ(clip("zm13_mc.q1").currentFrame(), 1);
    dial("zm13_mc", {5, 4, 2, 6});
    EXPECT_EQ(value("puzzle13"), 0);

    // The same answer is dialled again; the one difference is puzzle12, which stands for the clue.
    // Without it the right numbers change nothing.
    continueAt("zoom13", {{"puzzle12", 1}});
    // The same button opens the hint, at frame 2, and closes it again, at frame 1.
    for (const int frame : {2, 1}) {
        tap("hint_btn.clsbtn");
        EXPECT_EQ(clip("hint_btn").currentFrame(), frame);
    }
    dial("zm13_mc", {5, 4, 2, 6});
    EXPECT_EQ(value("puzzle13"), 1);
    EXPECT_EQ(clip("zm13_mc.lock1").currentFrame(), 2);
    EXPECT_FALSE(clip("hint_btn").visible());

    // A solved lock has to be drawn open when the view is entered from a save, with no press to
    // trigger it.
    continueAt("zoom13", {{"puzzle12", 1}, {"puzzle13", 1}});
    EXPECT_EQ(clip("zm13_mc.lock1").currentFrame(), 2);
}

TEST_F(Puzzles, ASequenceListensOnceItsClueIsKnownAndAWrongPressIsNoFirstStep) {
    continueAt("zoom10", {{"i14_hit", 1}});
    press("zm10_mc", {2, 1, 1, 2, 2, 1});
    EXPECT_EQ(value("puzzle10"), 0);

    // Two right presses bring the lamp clip to frame 4. The third should be 1, so the following 2
    // clears the sequence, and the 1 after it is no valid start either. Were the wrong 2 taken as
    // a first step, the two presses would end at frame 4 again and not at 1.
    continueAt("zoom10", {{"i14_hit", 1}, {"i23_hit", 1}});
    press("zm10_mc", {2, 1});
    EXPECT_EQ(clip("zm10_mc.loadMc1").currentFrame(), 4);
    press("zm10_mc", {2, 1});
    EXPECT_EQ(clip("zm10_mc.loadMc1").currentFrame(), 1);
    press("zm10_mc", {2, 1, 1, 2, 2, 1});
    EXPECT_EQ(value("puzzle10"), 1);
    EXPECT_TRUE(inputOn());

    continueAt("zoom10", {{"i14_hit", 1}, {"i23_hit", 1}, {"puzzle10", 1}});
    EXPECT_EQ(clip("zm10_mc.loadMc1").currentFrame(), clip("zm10_mc.loadMc1").totalFrames());
}

// The marks are looked at after 900 and after 1100 milliseconds, on either side of the second.
// zoom3 gets none because its puzzle is already at 2.
TEST_F(Puzzles, ARoomsHintMarksTheRemainingHotspotsForASecond) {
    continueAt("main1", {{"puzzle3", 2}});
    EXPECT_FALSE(clip("hzoom4.mc").visible());
    touch("hint_btn");
    wait(900);
    EXPECT_TRUE(clip("hzoom4.mc").visible());
    EXPECT_FALSE(clip("hzoom3.mc").visible());
    wait(200);
    EXPECT_FALSE(clip("hzoom4.mc").visible());
}

// Every arrangement that taps can reach from the deal, each with a shortest way there.
std::map<Faces, std::vector<int>> reachable(const SlideIntoBlankPuzzle& board) {
    // A breadth-first search: arrangements are taken in order of their distance from the deal, so
    // the first way found to each is a shortest one.
    std::map<Faces, std::vector<int>> ways{{board.start, {}}};
    std::queue<Faces> waiting({board.start});
    for (; !waiting.empty(); waiting.pop()) {
        // The reference stays valid while more arrangements are pushed, because a queue on a deque
        // does not move its elements; the front is popped only in the loop's step.
        const Faces& faces = waiting.front();
        for (int tile = 1; tile <= std::ssize(faces); ++tile) {
            // Tiles are numbered from 1, which leaves 0 free to say that this tile cannot move
            // now.
            const int target = board.targetOf(tile, faces);
            if (target == 0) continue;
            Faces next = faces;
            std::swap(next[tile - 1], next[target - 1]);
            // This test has to come before the assignment below, or a later and longer way would
            // replace the first.
            if (ways.contains(next)) continue;
            ways[next] = ways[faces];
            ways[next].push_back(tile);
            waiting.push(next);
        }
    }
    return ways;
}

TEST_F(Puzzles, TheStudysBoardSlidesOneTileAtATimeAndOnlyAMoveCanSolveIt) {
    const auto& board = *puzzleIn<SlideIntoBlankPuzzle>(*levelRules.specialPuzzles.at(0).machine);
    const auto ways = reachable(board);
    // 40320 is 8 × 7 × 6 × 5 × 4 × 3 × 2 × 1, so no order is cut off from the deal.
    EXPECT_EQ(ways.size(), 40320U);  // every order of the eight pictures
    ASSERT_TRUE(ways.contains(board.goal));
    EXPECT_EQ(ways.at(board.goal).size(), 25U);

    // A picture's number is the current frame of the tile's clip, so the board is read from what
    // is shown and not from the machine's state.
    const auto faces = [this] {
        Faces shown;
        for (int tile = 1; tile <= 8; ++tile)
            shown.push_back(clip(numbered("puzz61.i", tile)).currentFrame());
        return shown;
    };
    const auto glowing = [this] {
        std::vector<int> tiles;
        for (int tile = 1; tile <= 8; ++tile)
            if (clip(numbered("puzz61.i", tile)).glows()) tiles.push_back(tile);
        return tiles;
    };
    const Faces dealt{7, 6, 5, 4, 3, 2, 1, 8};
    enterSpecialView();
    EXPECT_EQ(faces(), dealt);
    front.sound().takeNames();
    // Picture 8 is the blank and lies at place 8. Only places 5 and 7 can slide into it, so these
    // six taps must neither lock the input nor change or light anything.
    for (const int tile : {1, 2, 3, 4, 6, 8}) {
        touch(numbered("puzz61.i", tile));
        EXPECT_TRUE(inputOn()) << tile;
        settle();
        EXPECT_EQ(faces(), dealt) << tile;
        EXPECT_THAT(glowing(), IsEmpty()) << tile;
    }

    touch("puzz61.i5");
    // The slide ends between 450 and 510 milliseconds. Until then the tile glows, the input is
    // locked and the pictures are unchanged; they swap at the end, when 3 goes to place 8 and the
    // blank to place 5.
    wait(450);
    EXPECT_FALSE(inputOn());
    EXPECT_THAT(glowing(), ElementsAre(5));
    EXPECT_EQ(faces(), dealt);
    wait(60);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(faces(), (Faces{7, 6, 5, 4, 8, 2, 1, 3}));
    EXPECT_THAT(glowing(), IsEmpty());
    EXPECT_THAT(front.sound().takeNames(), IsEmpty());

    tap("reset_btn");
    EXPECT_EQ(faces(), dealt);
    // One move is made and the board is left unsolved. Coming back deals it anew, so an unfinished
    // position is not kept.
    tap("puzz61.i7");
    tap("downbtn");
    tap("zoom11");
    ASSERT_EQ(view(), "zoom61");
    EXPECT_EQ(faces(), dealt);

    // Plays the shortest way found above. The view is checked before each tap, so the board may
    // not count as solved before the last of the 25.
    for (const int tile : ways.at(board.goal)) {
        ASSERT_EQ(view(), "zoom61");
        tap(numbered("puzz61.i", tile));
    }
    EXPECT_EQ(view(), "zoom11");
    EXPECT_EQ(value("puzzle61"), 1);
    // The solve is in memory only at this point, since no save has followed it.
    EXPECT_FALSE(savedRecord().has("puzzle61"));
}

TEST_F(Puzzles, APaidSkipReachesTheFileFirstAndIsNotChargedTwice) {
    enterSpecialView();
    ASSERT_EQ(view(), "zoom61");
    tap("skip_btn");
    ASSERT_TRUE(host.skip);
    // The stored callback is cleared before it runs, so a filled `skip` later on can only mean
    // that a second dialog was opened.
    front.stage().run([this] { std::exchange(host.skip, nullptr)(true); });
    EXPECT_EQ(view(), "zoom11");
    EXPECT_FALSE(inputOn());
    // The payment is in the file while the way to the reward still holds the input. A game broken
    // off here comes back to the unsolved board, where the skip below asks for nothing.
    EXPECT_EQ(savedRecord().get("puzz61Skip"), Value(true));

    continueGame();
    ASSERT_EQ(view(), "zoom61");
    tap("skip_btn");
    EXPECT_FALSE(host.skip);
    tap("zm11_mc.obj8");
    EXPECT_EQ(value("puzzle51"), 1);
    EXPECT_EQ(value("puzzle11"), 2);
}

TEST_F(Puzzles, ResetDealsAgainForFreeAndASolvedBoardIsNeitherDealtNorOffered) {
    enterSpecialView();
    tap("puzz61.i5");
    ASSERT_EQ(clip("puzz61.i5").currentFrame(), 8);
    tap("reset_btn");
    // Place 5 was dealt picture 3 and held the blank, 8, after the move.
    EXPECT_EQ(clip("puzz61.i5").currentFrame(), 3);
    EXPECT_EQ(view(), "zoom61");
    EXPECT_FALSE(host.skip);
    EXPECT_FALSE(level->state().flag({"puzz61Skip"}));
    EXPECT_NE(level->machine(), nullptr);

    // A board saved as solved gets no machine and none of its three buttons, but the view can
    // still be entered and left.
    continueAt("zoom61", {{"puzzle11", 1}, {"puzzle61", 1}});
    for (const char* button : {"skip_btn", "reset_btn", "hint_btn"}) EXPECT_FALSE(clip(button).visible());
    EXPECT_EQ(level->machine(), nullptr);
    tap("downbtn");
    EXPECT_EQ(view(), "main2");
}

TEST_F(Puzzles, ASkipConfirmedAfterTheLevelWasLeftDoesNothing) {
    enterSpecialView();
    tap("skip_btn");
    tap("Home_btn");
    // The dialog's answer arrives after the level has gone. It must be harmless to run and must
    // not mark the skip as paid.
    front.stage().run([this] { host.skip(true); });
    EXPECT_FALSE(savedRecord().has("puzz61Skip"));
}

TEST_F(Puzzles, ABoardThatShowsItsGoalOffersNoPaidSkipButAFreeOneStillLeadsOn) {
    // A machine that shows its goal from the start, to reach the moment in which a board is
    // finished but its solve has not been counted.
    struct Finished : Machine {
        void deal(Clip& /*board*/) override {}
        bool showsGoal() const override { return true; }
    };
    struct FinishedRules : MachineRules {
        std::unique_ptr<Machine> makeMachine(MachineHost& /*host*/) const override {
            return std::make_unique<Finished>();
        }
    };
    // Has to be in place before the level is opened, as the board's machine is made from these
    // rules.
    levelRules.specialPuzzles[0].machine = std::make_shared<FinishedRules>();
    enterSpecialView();
    tap("skip_btn");
    EXPECT_FALSE(host.skip);
    EXPECT_EQ(view(), "zoom61");

    // Paid for earlier in this level: the skip need not wait for the solve.
    writeSave("zoom61", {{"puzzle11", 1}});
    // `writeSave` takes whole numbers only, so the flag is added through a level state of its own,
    // after the rest of the save has been written.
    LevelState save(front.storage(), 1);
    save.setFlag({"puzz61Skip"});
    save.saveData();
    continueGame();
    tap("skip_btn");
    EXPECT_FALSE(host.skip);
    EXPECT_EQ(view(), "zoom11");
    EXPECT_EQ(value("puzzle61"), 1);
}

TEST_F(Puzzles, ASolveHoldsTheInputForTheRewardUnlessItsPuzzleSaysOtherwise) {
    // With this rule switched off the input is free as soon as the skip leads back, where the
    // usual rule keeps it locked until the reward.
    levelRules.specialPuzzles[0].returnsOnlyFromItsView = false;
    enterSpecialView();
    tap("skip_btn");
    front.stage().run([this] { host.skip(true); });
    EXPECT_EQ(view(), "zoom11");
    EXPECT_TRUE(inputOn());

    // The player walks out on the reward, and finds it waiting.
    touch("downbtn");
    tap("zoom11");
    tap("zm11_mc.obj8");
    EXPECT_EQ(value("puzzle11"), 2);
}

// Level 2 has a keyboard and a door that opens itself.
class SecondLevel : public Puzzles {
protected:
    // Runs before the test's body, so the rules are those of level 2 by the time it opens the
    // level. Where the package is absent, the skip also keeps the body from running.
    void SetUp() override {
        if (!std::filesystem::exists(ZANDREL_PACKAGES_DIR "/packages/Tolvar2.zip"))
            GTEST_SKIP() << "level 2 is not baked in this build";
        levelRules = rulesOf(2);
    }
    // Key numbers follow the letter's place in `letters`, counted from 1, so a word may contain
    // only letters found there. The enter key is pressed at the end, and no game time passes in
    // between.
    void type(std::string_view word) {
        for (const char letter : word)
            touch(numbered("zm9_mc.k", static_cast<int>(KeyboardWordPuzzle::letters.find(letter)) + 1));
        touch(numbered("zm9_mc.k", KeyboardWordPuzzle::enterKey));
    }
};

TEST_F(SecondLevel, AKeyboardWaitsForItsClueForgetsItsWordAndStaysSolved) {
    continueAt("zoom9", {{"i4_hit", 1}, {"puzzle9", 1}});
    type("BENTLOW");
    EXPECT_EQ(text("zm9_mc.displaytxt"), "");
    EXPECT_EQ(value("puzzle40"), 0);

    continueAt("zoom9", {{"i4_hit", 1}, {"puzzle9", 1}, {"puzzle6", 1}});
    // The wrong word is forgotten at once: the display then reads BEN, not BELOWSBEN, although its
    // message is still showing.
    type("BELOWS");
    EXPECT_EQ(text("zm9_mc.ststustxt"), "Incorrect Password");
    type("BEN");
    EXPECT_EQ(text("zm9_mc.displaytxt"), "BEN");
    // Left while the message's timeout still runs.
    tap("downbtn");
    tap("zoom9");
    // Neither the leftover BEN nor the old message's timeout may disturb the word typed after
    // coming back.
    type("BENTLOW");
    EXPECT_EQ(value("puzzle40"), 1);

    tap("downbtn");
    touch("zoom9");
    // Checked straight after the touch, so the solved clip must stand at its last frame on entry
    // and not play its way there.
    EXPECT_EQ(clip("zm9_mc").currentFrame(), clip("zm9_mc").totalFrames());
    EXPECT_FALSE(clip("hint_btn").visible());
}

TEST_F(SecondLevel, AClipThatOpensItselfMayBeLeftAndIsThenFoundOpen) {
    continueAt("zoom23");
    settle();
    EXPECT_EQ(clip("zm23_mc").currentFrame(), 1);

    continueAt("zoom23", {{"puzzle16", 1}}, {15});
    // The puzzle counts as done when the opening starts, at frame 2, not when it ends. That is why
    // leaving in the middle loses nothing and the return finds frame 4.
    EXPECT_EQ(clip("zm23_mc").currentFrame(), 2);
    EXPECT_EQ(value("puzzle23"), 1);
    touch("downbtn");
    ASSERT_EQ(view(), "main2");
    touch("zoom23");
    EXPECT_EQ(clip("zm23_mc").currentFrame(), 4);
    drag(15, "zm23_mc");
    EXPECT_EQ(view(), "cong");
}

TEST_F(Puzzles, ADoorsEchoInANeighboursCloseUpShowsItOpenAndLeadsNowhere) {
    int echoes = 0;
    // Goes through all close-ups rather than a fixed list; those without an echo of the door are
    // passed over.
    for (const ViewDef& place : levelRules.views) {
        if (place.kind != ViewDef::Kind::closeUp) continue;
        continueAt(place.label, {{"i23_hit", 1}, {"i8_hit", 1}});
        const Clip* door = level->gameMc()->find("echo_zm9_mc");
        if (!door) continue;
        ++echoes;
        settle();
        EXPECT_EQ(view(), place.label);
        EXPECT_EQ(door->currentFrame(), door->totalFrames());
    }
    // Without this the test would pass even if no view contained an echo.
    EXPECT_GT(echoes, 0);
}

TEST_F(Puzzles, AnEchoRestsWhereItsScriptsWouldAndChangesNothing) {
    using namespace rules;
    // A close-up with two stages: it opens itself to frame 12 once puzzle9 is done, then opens
    // fully on item 1 and gives item 2.
    const LevelRules echoed = rules::level(1, {closeUp("zoom1", "main1")
                                                   .opensItself(puzzle(9) >= 1)
                                                   .then(12)
                                                   .opensOnDrop(item(1))
                                                   .gives(item(2))
                                                   .endsLevel()});
    Description art{.root = "view"};
    art.symbols["reward"] = ClipSymbol{};
    art.symbols["box"] = ClipSymbol{.frames = 30, .children = {{.name = "obj2", .symbol = "reward"}}};
    art.symbols["view"] = ClipSymbol{.children = {{.name = "echo_zm1_mc", .symbol = "box"}}};
    const auto package = Package::of(art);

    const auto expectRest = [&](Keys keys, int frame, bool rewardShows) {
        LevelState state(front.storage(), 1);
        for (const auto& [key, number] : keys) state.set({key}, number);
        // The record is compared before and after, as an echo may show progress but must not make
        // any.
        const Record before = state.record();
        LevelSound sound(front.sound(), host);
        const auto scene = front.stage().make(package);
        settleEchoes(PlayContext({front.stage(), *scene, *scene, host, echoed, state, sound}));
        EXPECT_EQ(scene->child("echo_zm1_mc").currentFrame(), frame);
        EXPECT_EQ(scene->child("echo_zm1_mc.obj2").visible(), rewardShows);
        EXPECT_EQ(state.record(), before);
    };
    // The four stages in order: untouched at frame 1, opened by itself at 12, opened fully at 30
    // with the reward still there, and at 30 with the reward taken, once puzzle1 has gone from 1
    // to 2.
    expectRest({}, 1, true);
    expectRest({{"puzzle9", 1}}, 12, true);
    expectRest({{"puzzle9", 1}, {"puzzle1", 1}, {"i1_hit", 1}}, 30, true);
    expectRest({{"puzzle9", 1}, {"puzzle1", 2}, {"i1_hit", 1}}, 30, false);
}

}  // namespace
}  // namespace zandrel
