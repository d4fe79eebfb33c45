/*
 * Tests the puzzles' machines, the solver and the drawing of boards. The first tests tap on a
 * PuzzleBench: its play() waits for rest after each tap, while tap() and wait() look into the
 * middle of a movement or disturb it. The solver's taps are then replayed on such benches. The
 * last tests mostly call the bake's steps themselves, from layout through links and arrowheads to
 * goal marks, each of which needs the results of those before, and measure what comes out. Places,
 * faces and wheels are numbered from 1, so code that indexes a vector with them takes 1 away.
 */
#include <numbers>

#include "puzzles/centre_disc_slide.h"
#include "puzzles/colour_sort.h"
#include "puzzles/interchangeable_drop.h"
#include "puzzles/pair_match.h"
#include "puzzles/rotating_wheel.h"
#include "puzzles/select_two_swap.h"
#include "puzzles/slide_into_blank.h"
#include "puzzles/sliding_block.h"
#include "tests/puzzles/bench.h"
#include "tools/bake/boards/cabinet.h"
#include "tools/bake/boards/links.h"
#include "tools/bake/level/guards.h"
#include "tools/bake/stage_plan.h"
#include "tools/play/solve.h"

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* rowOfThree = "grid = [3, 1]";

// Each of the eight spokes takes three faces in a row, the last of them next to the hub, and the
// hub is the 25th. So i3 is the inner place of the first spoke and i6 that of the second. The
// blank occurs once, in the hub, both at the start and at the goal.
const CentreDiscSlidePuzzle disc{
    .start = {4, 4, 4, 3, 3, 3, 4, 4, 4, 2, 2, 2, 1, 1, 1, 3, 3, 3, 2, 2, 2, 1, 1, 1, 5},
    .goal = {1, 1, 1, 2, 2, 2, 3, 3, 3, 1, 1, 1, 4, 4, 4, 3, 3, 3, 2, 2, 2, 4, 4, 4, 5},
    .blank = 5};
// Each wheel lists its places in the order in which faces travel. Neighbouring wheels share a
// place: 2 belongs to the first and second, 3 to the first and third, 7 to the second and fourth,
// 8 to the third and fourth.
const RotatingWheelPuzzle wheels{.start = {2, 2, 7, 4, 3, 3, 1, 6, 5, 7, 1, 5},
                                 .goal = {1, 6, 7, 1, 5, 5, 7, 4, 2, 2, 3, 3},
                                 .wheels = {{1, 2, 3, 4}, {5, 6, 7, 2}, {3, 8, 9, 10}, {7, 11, 12, 8}}};
// There is one place for each of the twelve faces of the wheels, in the same order. The first four
// surround the point (-1, -1), which makes the first wheel a diamond.
constexpr const char* diamonds =
    "places = [[-1, -2], [0, -1], [-1, 0], [-2, -1], [1, -2], [2, -1], [1, 0], [0, 1], [-1, 2], [-2, 1], "
    "[2, 1], [1, 2]]\nscale = [1.4, 1]";

//  1 . > .
//  . # . .
//  2 . . goal
const SlidingBlockPuzzle tray{.columns = 4,
                              .rows = 3,
                              .blocks = {{0, 0}, {0, 2}},
                              .goal = {3, 2},
                              .walls = {{1, 1}},
                              .ratchets = {{2, 0}}};

TEST(Slide, ATileGoesToTheLastEmptyNeighbourAndNothingElseMovesMeanwhile) {
    // Face 3 is the blank, so places 1 and 3 are empty on either side of i2. Its neighbours are
    // listed as 3 and then 1, so it must go to 1, and its x falls.
    PuzzleBench bench(machine(SlideIntoBlankPuzzle{.start = {3, 1, 3, 2},
                                                   .goal = {1, 2, 3, 3},
                                                   .neighbours = {{2}, {3, 1}, {2, 4}, {3}},
                                                   .blank = 3}),
                      "grid = [4, 1]");
    const Point home = bench.clip("i2").position();
    bench.tap("i1");
    EXPECT_THAT(bench.sounds, IsEmpty());
    bench.tap("i2");
    bench.wait(100);
    EXPECT_TRUE(bench.clip("i2").glows());
    EXPECT_LT(bench.clip("i2").position().x, home.x);
    // The tap on i4 comes while i2 still moves and must be lost; taken, it would have brought face
    // 2 to place 3. Once at rest, the clip of i2 is back home and the faces have changed places
    // instead.
    bench.play({"i4"});
    EXPECT_THAT(bench.faces(), ElementsAre(1, 3, 3, 2));
    EXPECT_EQ(bench.clip("i2").position(), home);
    EXPECT_FALSE(bench.clip("i2").glows());
    EXPECT_THAT(bench.sounds, ElementsAre("click"));

    bench.reset();
    EXPECT_THAT(bench.faces(), ElementsAre(3, 1, 3, 2));
}

TEST(Slide, TheGentlePaceIsSlowAndSilentAndASolvedBoardIsDead) {
    PuzzleBench bench(machine(SlideIntoBlankPuzzle{.start = {1, 3, 2},
                                                   .goal = {1, 2, 3},
                                                   .neighbours = gridLinked(3, 1),
                                                   .blank = 3,
                                                   .pace = SlideIntoBlankPuzzle::Pace::gentle}),
                      rowOfThree);
    // Face 2 moves into the empty second place, which solves the board. The two waits put the
    // solve between 480 and 520 ms.
    bench.tap("i3");
    bench.wait(480);
    EXPECT_EQ(bench.solves, 0);
    bench.wait(40);
    EXPECT_EQ(bench.solves, 1);
    // Face 2 now stands beside the blank and could move, so it is the solved board that refuses
    // the tap.
    bench.play({"i2"});
    EXPECT_THAT(bench.faces(), ElementsAre(1, 2, 3));
    EXPECT_THAT(bench.sounds, IsEmpty());
}

TEST(Swap, OnlyAListedEmptyPlaceIsAccepted) {
    // The links are not mutual: place 3 lists place 1, but place 1 lists only place 2. In the last
    // case the refused i1 must be forgotten, so that i2 becomes the pick and moves to the empty
    // i3.
    const auto rules = machine(SelectTwoSwapPuzzle{.start = {1, 2, 3},
                                                   .goal = {3, 2, 1},
                                                   .neighbours = {{2}, {1, 3}, {1}},
                                                   .blank = 3,
                                                   .rescale = true});
    const std::vector<std::pair<std::vector<std::string>, Faces>> cases{
        {{"i1", "i1"}, {1, 2, 3}},              // itself
        {{"i1", "i2"}, {1, 2, 3}},              // not empty
        {{"i1", "i3"}, {1, 2, 3}},              // listed only the other way
        {{"i1", "i3", "i2", "i3"}, {1, 3, 2}},  // a refusal drops the pick
    };
    for (const auto& [taps, faces] : cases) {
        PuzzleBench bench(rules, "ring = 3");
        bench.play(taps);
        EXPECT_EQ(bench.faces(), faces) << testing::PrintToString(taps);
        EXPECT_TRUE(bench.inputOn());
        EXPECT_FALSE(bench.clip("i1").glows());
    }
}

TEST(Swap, TheOptionsSetWhenFacesChangeAndWhenTheSolveComes) {
    struct Case {
        SelectTwoSwapPuzzle puzzle;
        int exchanged;
        int solved;
    };
    // The two numbers are milliseconds after the second tap: when the faces are exchanged, and
    // when the solve is reported.
    for (Case c : {Case{{}, 200, 300}, Case{{.settle = true}, 400, 500},
                   Case{{.settle = true, .instant = true}, 0, 100},
                   Case{{.settle = true, .lingers = true}, 400, 1000}}) {
        c.puzzle.start = {2, 1, 3};
        c.puzzle.goal = inOrder(3);
        c.puzzle.neighbours = allLinked(3);
        PuzzleBench bench(machine(c.puzzle), rowOfThree);
        bench.tap("i1");
        bench.tap("i2");
        // The checks fall at 10, 110, 210 ms and so on, never on a boundary itself. With an
        // exchange at 200 and a solve at 300, the board changes between the checks at 110 and 210,
        // and the solve must show at 310.
        for (int time = 10; time < 1200; time += 100, bench.wait(90)) {
            bench.wait(10);
            EXPECT_EQ(bench.faces() == c.puzzle.goal, time > c.exchanged) << time;
            EXPECT_EQ(bench.inputOn(), time > c.exchanged) << time;
            EXPECT_EQ(bench.showsGoal(), time > c.exchanged) << time;
            EXPECT_EQ(bench.solves, time > c.solved ? 1 : 0) << time;
        }
    }
}

TEST(Swap, AnEarnedSolveSurvivesLeavingAndResetting) {
    // The view is left at once, but the reset comes after 200 ms. Either way the board must go on
    // showing its goal instead of the start, and the solve must be reported exactly once.
    for (const bool leaves : {true, false}) {
        PuzzleBench bench(machine(SelectTwoSwapPuzzle{.start = {2, 1, 3},
                                                      .goal = inOrder(3),
                                                      .neighbours = allLinked(3),
                                                      .instant = true,
                                                      .lingers = true}),
                          rowOfThree);
        bench.tap("i1");
        bench.tap("i2");
        if (leaves) bench.leave();
        bench.wait(200);
        if (!leaves) bench.reset();
        EXPECT_TRUE(bench.showsGoal());
        bench.wait(500);
        EXPECT_EQ(bench.solves, 1);
    }
}

TEST(Pairs, AMatchStaysLitAndAMismatchGoesDark) {
    PuzzleBench bench(machine(PairMatchPuzzle{.pairs = 2}), "grid = [2, 2]");
    // The second N1 is silent, as it is already picked. N2 clicks and fails with a cup; S1 and N1
    // click and match with a dopen. The last N1 is silent too, as its pair is already lit.
    bench.play({"N1", "N1", "N2", "S1", "N1", "N1"});
    EXPECT_THAT(bench.sounds, ElementsAre("click", "click", "cup", "click", "click", "dopen"));
    EXPECT_EQ(bench.clip("N1").currentFrame(), 2);
    EXPECT_EQ(bench.clip("N2").currentFrame(), 1);
    bench.reset();
    // With the other pair matched as well, the board would be solved if the reset had not
    // forgotten the first pair.
    bench.play({"N2", "S2"});
    EXPECT_EQ(bench.solves, 0);
}

TEST(Pairs, APendingCheckRefusesPicksAndEndsWithADealButNotWithTheView) {
    PuzzleBench bench(machine(PairMatchPuzzle{.pairs = 2, .check = PairMatchPuzzle::Check::afterASecond}),
                      "grid = [2, 2]");
    // N2 is tapped while the first two await their check, so it must stay dark. The reset then
    // calls off that check: after more than a second there are still just the two clicks of the
    // picks.
    for (const char* button : {"N1", "S1", "N2"}) bench.tap(button);
    EXPECT_EQ(bench.clip("N2").currentFrame(), 1);
    bench.reset();
    bench.wait(1100);
    EXPECT_THAT(bench.sounds, ElementsAre("click", "click"));

    bench.play({"N1", "S1", "N2"});
    EXPECT_FALSE(bench.showsGoal());
    // The goal shows as soon as the last button is picked, a second before the check. Leaving the
    // view must not lose that check, unlike the reset above.
    bench.tap("S2");
    EXPECT_TRUE(bench.showsGoal());
    bench.leave();
    bench.wait(1100);
    EXPECT_EQ(bench.solves, 1);
}

TEST(Keyboard, TakesTheWordOnlyAfterTheClue) {
    PuzzleBench bench(
        machine(KeyboardWordPuzzle{.answer = "MOVE", .clue = {"clue"}, .key = {"open"}, .doneValue = 2}));
    const auto word = [&] { return bench.board().text("displaytxt").text(); };
    const auto status = [&] { return bench.board().text("ststustxt").text(); };
    bench.play(play::keysFor("MOVE"));
    EXPECT_THAT(bench.sounds, IsEmpty());

    // The view is entered again, so that the board is dealt with the clue in hand.
    bench.state["clue"] = 1;
    bench.leave();
    bench.enter();
    // k27 takes back the last letter and does nothing to an empty word; k29 hands the word in.
    bench.play({"k27", "k1", "k26", "k29"});
    EXPECT_EQ(word(), "QV");  // too short to be judged
    bench.play({"k20"});
    bench.tap("k29");
    // The two texts are joined, so this also proves that the refused word has been emptied.
    EXPECT_EQ(word() + status(), "Incorrect Password");
    bench.wait(620);
    EXPECT_EQ(status(), "");

    // k28 clears away the first letter and k27 the second O, which leaves MOVE. Nothing opens yet,
    // although the word is right.
    bench.play({"k1", "k28", "k25", "k9", "k9", "k27", "k26", "k3"});
    EXPECT_EQ(bench.state["open"], 0);
    bench.play({"k1", "k28"});  // a letter too many enters the word, and then the keys are dead
    EXPECT_EQ(word() + status(), "MOVECorrect Password");
    EXPECT_EQ(bench.state["open"], 2);
    EXPECT_EQ(bench.board().currentFrame(), bench.board().totalFrames());
}

TEST(CentreDisc, TheOpeningAdmitsExactlyOneSpokeAtEachTurn) {
    PuzzleBench bench(machine(disc));
    for (int turns = 0; turns < 8; ++turns) {
        // The reset brings the disc back to its first spoke, so the number of presses on n2 is
        // also the number of the spoke that it faces.
        bench.reset();
        bench.play(std::vector<std::string>(turns, "n2"));
        for (int spoke = 0; spoke < 8; ++spoke) {
            const std::string inner = numbered("i", 3 * spoke + 3);
            bench.play({inner});
            // A token that gets into the hub leaves the blank in its own place, which must happen
            // for the faced spoke and for no other.
            EXPECT_EQ(bench.clip(inner).currentFrame() == disc.blank, spoke == turns) << turns << inner;
            // The token goes back out before the next spoke is tried; with the hub full, every
            // later spoke would be refused for the wrong reason.
            bench.play({"rotmc.i25"});
        }
    }
}

TEST(CentreDisc, HastyTurnsEndOnASpokeAndADealStopsThem) {
    PuzzleBench bench(machine(disc));
    const auto turned = [&bench](const char* path) { return bench.clip(path).pose().rotation; };
    bench.tap("n1");
    bench.wait(50);
    // The second press lands in the middle of the first turn. Two turns of 45 degrees must still
    // end at -90, with neither press lost and no angle left over from the interruption.
    bench.play({"n1"});
    EXPECT_DOUBLE_EQ(turned("rotmc"), -90);
    bench.tap("n2");
    bench.wait(50);
    // The deal falls in the middle of a turn. After another 300 ms both angles must be 0, so the
    // turn has not gone on behind it.
    bench.reset();
    bench.wait(300);
    EXPECT_DOUBLE_EQ(turned("rotmc"), 0);
    EXPECT_DOUBLE_EQ(turned("rotmc.i25"), 0);
}

// The disc carries the hub's token, which must still stand upright on the stage, also halfway through a
// turn and with a token in the hub.
TEST(CentreDisc, TheHubsTokenStaysUprightWhileTheDiscTurns) {
    PuzzleBench bench(machine(disc));
    const auto turned = [&bench](const char* path) { return bench.clip(path).pose().rotation; };
    bench.play({"i3"});
    ASSERT_NE(bench.clip("rotmc.i25").currentFrame(), disc.blank);
    bench.tap("n2");
    bench.wait(50);
    EXPECT_GT(turned("rotmc"), 0);
    EXPECT_NEAR(turned("rotmc") + turned("rotmc.i25"), 0, 1e-9);
    // The disc is pressed once more in mid-turn and then three times the other way: 90 - 135 =
    // -45, with the hub's token turned by as much against it.
    bench.tap("n2");
    bench.play({"n1", "n1", "n1"});
    EXPECT_DOUBLE_EQ(turned("rotmc"), -45);
    EXPECT_DOUBLE_EQ(turned("rotmc.i25"), 45);
}

// The pointer's chevron shows the way its token will go: in from the place it faces while the hub is empty,
// and out again while the hub holds a token.
TEST(CentreDisc, ThePointersChevronPointsTheWayItsTokenWillGo) {
    PuzzleBench bench(machine(disc));
    const auto chevron = [&bench] { return bench.clip("rotmc.chevron").currentFrame(); };
    EXPECT_EQ(chevron(), 1);
    bench.play({"i3"});
    EXPECT_EQ(chevron(), 2);
    // One turn brings the second spoke round, whose inner place i6 still has its token. The turn
    // back below faces i3 again, which the hub's token left empty.
    bench.play({"n2", "rotmc.i25"});  // the place it now faces is full: the token stays
    EXPECT_EQ(chevron(), 2);
    bench.play({"n1", "rotmc.i25"});
    EXPECT_EQ(chevron(), 1);
    bench.reset();
    EXPECT_EQ(chevron(), 1);
}

TEST(ColourSort, AMovedPieceStaysSelectedUntilAFarPlaceIsTapped) {
    PuzzleBench bench(
        machine(ColourSortPuzzle{
            .start = {1, 2, 3, 3, 3}, .goal = {3, 3, 3, 1, 2}, .neighbours = gridLinked(5, 1), .blank = 3}),
        "grid = [5, 1]");
    // i2 replaces i1 as the selected piece, moves to the empty i3 and, still selected, on to i4.
    bench.play({"i1", "i2", "i3", "i4"});
    EXPECT_THAT(bench.faces(), ElementsAre(1, 3, 3, 2, 3));
    EXPECT_TRUE(bench.clip("i4").glows());
    // i2 is empty but too far from i4, so the tap drops the selection. i5 is empty and next to i4,
    // so the piece would move there if it were still selected.
    bench.play({"i2", "i5"});
    EXPECT_THAT(bench.faces(), ElementsAre(1, 3, 3, 2, 3));
    EXPECT_FALSE(bench.clip("i4").glows());
}

TEST(Wheels, APressMovesItsFacesOnwardAndTakesNoSecondPressMeanwhile) {
    PuzzleBench bench(machine(wheels), diamonds);
    bench.tap("n2");
    // n1 is pressed while the second wheel turns and must do nothing. That wheel runs 5, 6, 7, 2
    // and back to 5, so its faces 3, 3, 1, 2 become 2, 3, 3, 1, and places 1, 3 and 4 keep theirs.
    bench.play({"n1"});
    EXPECT_THAT(bench.faces(), ElementsAre(2, 1, 7, 4, 2, 3, 3, 6, 5, 7, 1, 5));
    EXPECT_EQ(bench.clip("n2").currentFrame(), 1);
}

TEST(Blocks, SlidesEndOnCellsAtWallsBlocksAndRatchets) {
    const std::vector<std::pair<std::vector<std::string>, Point>> cases{
        {{"n2"}, {0, 0}},                    // nothing is selected
        {{"i1", "n1", "n4"}, {0, 0}},        // already at the edge
        {{"i1", "n2"}, {3, 0}},              // over the ratchet
        {{"i1", "n2", "n4"}, {3, 0}},        // but not back
        {{"i1", "n3", "n2"}, {0, 1}},        // up to a block, then against the wall
        {{"i1", "n2", "n3", "n4"}, {1, 2}},  // the goal means nothing to it
    };
    // One bench serves all cases, so each begins with a reset. n1 slides up, n2 right, n3 down and
    // n4 left, until something stops the block.
    PuzzleBench bench(machine(tray));
    const Point home = bench.clip("i1").position();
    for (const auto& [taps, cell] : cases) {
        bench.reset();
        bench.play(taps);
        // Positions are compared exactly: a slide must end on a cell, not near it.
        EXPECT_EQ(bench.clip("i1").position(), home + cell * SlidingBlockPuzzle::pitch)
            << testing::PrintToString(taps);
        EXPECT_TRUE(bench.inputOn());
    }
    // In the last case i1 stopped on the goal cell (3, 2) on its way, and that must not have
    // counted.
    EXPECT_EQ(bench.solves, 0);
}

TEST(Blocks, NoWorkOutlivesTheView) {
    PuzzleBench bench(machine(tray));
    bench.play({"i2"});
    // The view is left in the middle of a slide, while input is still off, and nothing may go on
    // running afterwards.
    bench.tap("n2");
    bench.wait(100);
    EXPECT_FALSE(bench.inputOn());
    bench.leave();
    EXPECT_TRUE(bench.atRest());
}

TEST(InterchangeableDrop, EverySlotTakesEveryItem) {
    const MultiDropRule rule =
        InterchangeableDropRule{.clip = "zm9_mc", .items = {1, 2, 3}, .slots = {{"i1_hit"}, {"i2_hit"}}}
            .rule();
    // The short rule names its items once, and rule() must write the full list into every slot,
    // the second as well as the first.
    ASSERT_EQ(rule.slots.size(), 2U);
    EXPECT_THAT(rule.slots[1].items, ElementsAre(1, 2, 3));
    EXPECT_EQ(rule.slots[1].flag.name, "i2_hit");
}

TEST(Solver, ItsTapsSolveEveryKindOfBoardWithTheLastTap) {
    // Each scene must offer as many places as its puzzle has tiles: seven pairs need fourteen,
    // which the rows of 5, 4 and 5 give.
    const std::vector<std::pair<std::shared_ptr<const MachineRules>, std::string>> boards{
        {machine(SlideIntoBlankPuzzle{.start = {8, 6, 7, 2, 5, 4, 3, 9, 1},
                                      .goal = inOrder(9),
                                      .neighbours = gridLinked(3, 3),
                                      .blank = 9}),
         "grid = [3, 3]"},
        {machine(SelectTwoSwapPuzzle{
             .start = {5, 4, 2, 3, 1}, .goal = inOrder(5), .neighbours = gridLinked(5, 1)}),
         "grid = [5, 1]"},
        {machine(ColourSortPuzzle{.start = {1, 1, 3, 2, 2, 3},
                                  .goal = {2, 2, 3, 1, 1, 3},
                                  .neighbours = gridLinked(3, 2),
                                  .blank = 3}),
         "grid = [3, 2]"},
        {machine(PairMatchPuzzle{.pairs = 7}), "rows = [5, 4, 5]"},
        {machine(wheels), diamonds},
        {machine(disc), ""},
        {machine(SlidingBlockPuzzle{.columns = 6,
                                    .rows = 6,
                                    .blocks = {{1, 0, 2, 1},
                                               {4, 0, 2, 1},
                                               {1, 3, 1, 2},
                                               {4, 4, 2, 1},
                                               {3, 0, 1, 3},
                                               {3, 4, 1, 2},
                                               {0, 5, 3, 1},
                                               {0, 1, 2, 2}},
                                    .goal = {5, 2},
                                    .walls = {{3, 3, 1, 1}, {5, 5, 1, 1}},
                                    .ratchets = {{2, 2, 1, 1}}}),
         ""},
    };
    for (const auto& [rules, scene] : boards) {
        PuzzleBench bench(rules, scene);
        const std::vector<std::string> taps = play::solve(*rules);
        // All taps but the last must leave the board unsolved, so the solver may not run on past a
        // goal already reached. Its list must not be empty here.
        bench.play({taps.begin(), taps.end() - 1});
        EXPECT_EQ(bench.solves, 0) << scene;
        bench.play({taps.back()});
        EXPECT_EQ(bench.solves, 1) << scene;
    }
}

TEST(Solver, SaysSoWhenABoardCannotBeSolved) {
    // On a square of four, three tiles can only follow one another round. The start has them as 2,
    // 1, 3 round the ring and the goal as 1, 2, 3, and no number of moves turns one order into the
    // other.
    const SlideIntoBlankPuzzle odd{
        .start = {2, 1, 3, 4}, .goal = inOrder(4), .neighbours = gridLinked(2, 2), .blank = 4};
    EXPECT_THROW(play::solve(*machine(odd)), std::runtime_error);
}

// Which goal mark is whose needs no guessing: each lies on the same side of its place, wholly on the field,
// but for one whose side would cover an arrowhead there, which turns round its own place.
TEST(Boards, EveryGoalMarkSitsOnTheSameSideOfItsPlace) {
    // Each place links to the next on its wheel, and the last back to the first: 1 to 2, 2 to 3, 3
    // to 4, 4 to 1. A shared place gets a link for each of its wheels, so 2 leads to both 3 and 5.
    Neighbours onward(wheels.goal.size());
    for (const auto& wheel : wheels.wheels)
        for (std::size_t i = 0; i < wheel.size(); ++i)
            onward[wheel[i] - 1].push_back(wheel[(i + 1) % wheel.size()]);
    const Neighbours ringAndHub{{6, 2, 7}, {1, 3, 7}, {2, 4, 7},         {3, 5, 7},
                                {4, 6, 7}, {5, 1, 7}, {1, 2, 3, 4, 5, 6}};
    // The last is how far, in degrees, a mark may turn from the others' side.
    const std::vector<std::tuple<Faces, Neighbours, std::string, double>> boards{
        {wheels.goal, onward, diamonds, 60},
        {inOrder(7), ringAndHub, "ring = 6\nturn = 30\nplaces = [[0, 0]]", 0},
        {inOrder(9), gridLinked(3, 3), "grid = [3, 3]\nscale = [1.3, 1]", 0},
        {inOrder(5), gridLinked(5, 1), "grid = [5, 1]", 0},
    };
    bake::Sources sources;
    bake::Library library(sources, {}, {});
    for (const auto& [goal, neighbours, scene, turn] : boards) {
        const toml::table parsed = toml::parse("faces = 'jewels'\n" + scene);
        const bake::Table table(parsed);
        const int count = static_cast<int>(neighbours.size());
        const bake::boards::Layout layout = bake::boards::layOut(table, count, 1.5);
        const bake::boards::TileArt art(table, {}, library, goal, 0);
        const auto links = bake::boards::routeLinks(neighbours, layout, table);
        const bake::boards::Path marks = bake::boards::placeMarks(
            layout, art, links, bake::boards::arrowheads(links, layout.tileSize, false), {});
        ASSERT_EQ(marks.size(), layout.places.size());
        // The first mark sets the side, and all others are measured against its offset.
        const Point offset = marks[0] - layout.places[0];
        const double radius = bake::boards::markSize(layout) / 2;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const Point own = marks[i] - layout.places[i];
            if (turn == 0) {
                EXPECT_NEAR(own.x, offset.x, 1e-9) << scene << " " << i;
                EXPECT_NEAR(own.y, offset.y, 1e-9) << scene << " " << i;
            }
            // This is the cosine of the angle between two offsets. The hundredth of a degree below
            // leaves room for rounding, since at a turn of 0 the cosine would otherwise have to
            // reach 1 exactly.
            const double cosine = (own.x * offset.x + own.y * offset.y) / std::hypot(own.x, own.y) /
                                  std::hypot(offset.x, offset.y);
            EXPECT_GE(cosine, std::cos((turn + 0.01) * std::numbers::pi / 180)) << scene << " " << i;
            // Growing by a negative width shrinks the board to the field inside its frame, and the
            // whole square of the mark must fit there, not just its centre.
            EXPECT_TRUE(bake::plan::board.grown(-bake::boards::Cabinet::frameWidth)
                            .contains(bake::boards::square(marks[i], 2 * radius)))
                << scene << " " << i;
        }
    }
}

// A link that cannot run straight past a tile bows round the outside of the board, whichever way it runs,
// and so crosses no other link: on this board of swaps, the corners of each side column are linked past
// its middle tile.
TEST(Boards, ALinkThatBowsBowsAwayFromTheMiddle) {
    const Neighbours corners{{7, 4, 2}, {1, 3, 5}, {2, 9, 6}, {1, 5, 7}, {4, 6, 2, 8},
                             {3, 9, 5}, {1, 4, 8}, {5, 7, 9}, {3, 6, 8}};
    bake::Sources sources;
    bake::Library library(sources, {}, {});
    const toml::table parsed = toml::parse("grid = [3, 3]\nscale = [1.2, 1]");
    const bake::Table table(parsed);
    const bake::boards::Layout layout = bake::boards::layOut(table, 9, 1.5, 1.8);
    // A link as tall as the whole grid joins the top row to the bottom one. The loop passes over
    // all shorter ones, which leaves 1 to 7 and 3 to 9.
    const double height = layout.places[6].y - layout.places[0].y;
    int bowed = 0;
    for (const bake::boards::Link& link : bake::boards::routeLinks(corners, layout, table)) {
        const Point from = link.path.front();
        if (std::abs(link.path.back().y - from.y) < height) continue;
        ++bowed;
        const Point middle = link.path[link.path.size() / 2];
        // The sign is chosen by the side on which the link starts, so that a positive number means
        // away from the middle column on both sides.
        const double outside = from.x < layout.places[4].x ? from.x - middle.x : middle.x - from.x;
        EXPECT_GT(outside, layout.tileSize * 0.5) << "the link at x = " << from.x;
    }
    // Without this count the test would pass on a board where no link was examined. A pair that
    // lists each other counts as one link.
    EXPECT_EQ(bowed, 2);
}

// A one-way link long enough bears a second head halfway, pointing the same way, since one head at its
// far end read on a phone much as the two heads of a link both ways; a short one keeps one head.
TEST(Boards, ALongOneWayLinkPointsItsWayHalfwayToo) {
    const std::string scene =
        "faces = 'jewels'\ntile = 'hexagon'\nplaces = [[-2.4, -1], [2.4, -1], [2.4, 0.4], [-2.4, 0.4]]";
    bake::Sources sources;
    bake::Library library(sources, {}, {});
    const toml::table parsed = toml::parse(scene);
    const bake::Table table(parsed);
    const bake::boards::Layout layout = bake::boards::layOut(table, 4, 1.5, 1.8);
    // 1 -> 2 across the board, 2 <-> 3 and 3 -> 4 across again, 4 -> 1 short.
    const auto links = bake::boards::routeLinks({{2}, {3}, {2, 4}, {1}}, layout, table);
    ASSERT_EQ(links.size(), 4U);
    const auto heads = bake::boards::arrowheads(links, layout.tileSize, false);
    // A head's path begins at its tip, so its front is the point to measure from.
    const auto tipNear = [&](Point point, double within) {
        return std::ranges::count_if(heads, [&](const bake::boards::Path& head) {
            return bake::boards::distance(head.front(), point) < within;
        });
    };
    const Point middle = (layout.places[0] + layout.places[1]) * 0.5;
    EXPECT_EQ(tipNear(middle, layout.tileSize * 0.5), 1);
    // It points on from 1 to 2, as the head at the end does.
    const auto halfway = std::ranges::find_if(heads, [&](const bake::boards::Path& head) {
        return bake::boards::distance(head.front(), middle) < layout.tileSize * 0.5;
    });
    ASSERT_NE(halfway, heads.end());
    // The tip lies to the right of a rear corner, and place 2 is to the right of place 1.
    EXPECT_GT(halfway->front().x, (*halfway)[2].x);
    EXPECT_EQ(heads.size(), 5U);  // two on each long one-way link, one on the short one, none both ways
}

// A board shows which way each link goes: where no side of the places is clear at all of them, as on
// this board of swaps, whose arrowheads stand at both ends of every link, a mark that would cover one
// goes round its own place instead, still nearer to it than to any other. A hub with a head at every side
// leaves its mark no room, and the bake refuses it.
TEST(Boards, NoGoalMarkLiesOverAnArrowhead) {
    const Neighbours crossed{{2, 8},       {1, 3, 5, 6}, {2, 4, 6, 7}, {3, 9}, {2, 8, 6},
                             {2, 3, 5, 7}, {3, 9, 6},    {1, 5},       {7, 4}};
    const std::string scene =
        "faces = 'jewels'\ntile = 'hexagon'\nplaces = [[-2.4, -1], [-0.8, -1], [0.8, -1], "
        "[2.4, -1], [-1.4, 0.4], [0, 0.4], [1.4, 0.4], [-2.4, 1.2], [2.4, 1.2]]";
    bake::Sources sources;
    bake::Library library(sources, {}, {});
    const toml::table parsed = toml::parse(scene);
    const bake::Table table(parsed);
    const bake::boards::Layout layout = bake::boards::layOut(table, 9, 1.5, 1.8);
    const bake::boards::TileArt art(table, {}, library, inOrder(9), 0);
    const auto links = bake::boards::routeLinks(crossed, layout, table);
    const auto heads = bake::boards::arrowheads(links, layout.tileSize, true);
    const bake::boards::Path marks = bake::boards::placeMarks(layout, art, links, heads, {});
    // The links are left empty, so the ink holds arrowheads alone and a mark that lies over a rail
    // does not count here.
    const bake::Drawing ink = bake::boards::drawLinks({}, heads, layout.tileSize, "#808080");
    ASSERT_EQ(marks.size(), 9U);
    for (std::size_t i = 0; i < marks.size(); ++i) {
        // The same mark, that of face 1, is tried at every place, so the measure does not depend
        // on which face belongs there.
        const bake::Drawing mark = art.mark(1, bake::boards::markSize(layout));
        EXPECT_LE(bake::sharedInk(mark.transformed(Matrix::translation(marks[i])), ink),
                  bake::boards::markTouch)
            << "place " << i + 1;
        for (std::size_t other = 0; other < marks.size(); ++other) {
            if (other == i) continue;
            EXPECT_LT(bake::boards::distance(marks[i], layout.places[i]),
                      bake::boards::distance(marks[i], layout.places[other]))
                << "place " << i + 1;
        }
    }

    // Each outer place is linked to the ninth and nothing else, and the ninth to all eight, so a
    // head points at the hub from every side.
    Neighbours star(9, {9});
    star[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const auto hub = machine(
        SelectTwoSwapPuzzle{.start = {9, 1, 2, 3, 4, 5, 6, 7, 8}, .goal = inOrder(9), .neighbours = star});
    EXPECT_THAT([&] { PuzzleBench(hub, "ring = 8\nplaces = [[0, 0]]"); },
                testing::ThrowsMessage<bake::SourceError>(testing::HasSubstr("lies over an arrowhead")));
}

// A rail that runs through a goal mark makes it hard to read on a phone, and makes it look like a stop on the
// track. Where the links leave no one side clear at every place (spokes from a hub, paths slanting across a
// ring), a mark that a rail would cross goes round its own place to a side with bare field about it, still
// nearer to it than to any other place. A hub whose spokes leave its mark no such side is refused; that
// board's blank is face 1, which bears no mark.
TEST(Boards, NoRailCrossesAGoalMark) {
    Neighbours wheel(9);
    // The remainder closes the ring: place 1 gets 2 and 8 as its neighbours, place 8 gets 1 and 7.
    // The hub is the third neighbour of each.
    for (int i = 1; i <= 8; ++i) wheel[i - 1] = {i % 8 + 1, (i + 6) % 8 + 1, 9};
    wheel[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The number is the blank face, or 0 for a board without one. The goal is in order, so it is
    // also the number of the place without a mark. In the first board that is the hub, which its
    // spokes would leave no room for a mark.
    const std::vector<std::tuple<Neighbours, std::string, int>> boards{
        {wheel, "tile = 'cog'\nring = 8\nplaces = [[0, 0]]\nscale = [1.5, 1]", 9},
        {{{2, 6, 4}, {1, 3, 7}, {2, 5}, {1, 5, 6}, {3, 8, 4}, {1, 4, 7}, {6, 2, 8}, {5, 7}},
         "places = [[-2.2, -1], [0, -1], [2.2, -1], [-2.2, 1], [2.2, 1], [-1.15, 0.05], [0, 0.05], [1.15, "
         "0.05]]",
         8},
        {{{2, 4, 5},
          {1, 3, 5},
          {2, 6, 5},
          {1, 5, 7},
          {1, 2, 3, 4, 6, 7, 8, 9},
          {3, 5, 9},
          {4, 5, 8},
          {7, 5, 9},
          {8, 5, 6}},
         "grid = [3, 3]\nscale = [1.6, 1]",
         0},
    };
    bake::Sources sources;
    bake::Library library(sources, {}, {});
    for (const auto& [neighbours, scene, blank] : boards) {
        const toml::table parsed = toml::parse("faces = 'jewels'\n" + scene);
        const bake::Table table(parsed);
        const int count = static_cast<int>(neighbours.size());
        const bake::boards::Layout layout = bake::boards::layOut(table, count, 1.5);
        const bake::boards::TileArt art(table, {}, library, inOrder(count), blank);
        const auto links = bake::boards::routeLinks(neighbours, layout, table);
        std::vector<bool> bare(count);
        if (blank > 0) bare[blank - 1] = true;
        const bake::boards::Path marks = bake::boards::placeMarks(
            layout, art, links, bake::boards::arrowheads(links, layout.tileSize, false), {}, bare);
        // Here the rails are drawn without their heads, the reverse of the test above, and a mark
        // may not share any ink with them.
        const bake::Drawing rails = bake::boards::drawLinks(links, {}, layout.tileSize, "#808080");
        const bake::Drawing mark = art.mark(1, bake::boards::markSize(layout));
        ASSERT_EQ(marks.size(), layout.places.size());
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (bare[i]) continue;
            EXPECT_EQ(bake::sharedInk(mark.transformed(Matrix::translation(marks[i])), rails), 0)
                << scene << " " << i + 1;
            for (std::size_t other = 0; other < marks.size(); ++other) {
                if (other == i) continue;
                EXPECT_LT(bake::boards::distance(marks[i], layout.places[i]),
                          bake::boards::distance(marks[i], layout.places[other]))
                    << scene << " " << i + 1;
            }
        }
    }

    Neighbours star(9, {9});
    star[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The blank is face 1, whose goal is on the ring, so the hub has to bear the mark of face 9
    // among its eight spokes.
    const auto hub = machine(SlideIntoBlankPuzzle{
        .start = {9, 2, 3, 4, 5, 6, 7, 8, 1}, .goal = inOrder(9), .neighbours = star, .blank = 1});
    EXPECT_THAT([&] { PuzzleBench(hub, "ring = 8\nplaces = [[0, 0]]"); },
                testing::ThrowsMessage<bake::SourceError>(
                    testing::HasSubstr("goal mark of place 9 lies over a rail")));
}

// A dense board of wheels that share their edges, each turning a square of four places; its faces are the
// nine jewels over and over.
RotatingWheelPuzzle meshedWheels(int columns, int rows) {
    RotatingWheelPuzzle puzzle;
    for (int i = 0; i < columns * rows; ++i) puzzle.goal.push_back(i % 9 + 1);
    puzzle.start = puzzle.goal;
    // The start has the same faces as the goal, moved on by one place, so the two differ but hold
    // equal numbers of each face. Nothing here checks that the board can be solved.
    std::ranges::rotate(puzzle.start, puzzle.start.begin() + 1);
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column + 1 < columns; ++column) {
            // The four places run clockwise from the top left: with eight columns the first wheel
            // is 1, 2, 10, 9. Eight columns by six rows make 7 x 5 = 35 wheels, and a single row
            // or column makes none.
            const int first = row * columns + column + 1;
            puzzle.wheels.push_back({first, first + 1, first + columns + 1, first + columns});
        }
    return puzzle;
}

// Its buttons take a finger and its goal marks read on a phone, or the bake says why it cannot draw them.
TEST(Boards, MeshedWheelsKeepTheirButtonsAndMarksLargeEnough) {
    // The two scenes differ in the horizontal scale alone; at 0.9 the signs no longer fit and the
    // bake must refuse.
    const std::vector<std::tuple<std::string, bool>> boards{
        {"grid = [8, 6]\nscale = [1.2, 1]\npick = [1, 2, 3, 4, 5, 6, 7, 8, 9]", true},
        {"grid = [8, 6]\nscale = [0.9, 1]\npick = [1, 2, 3, 4, 5, 6, 7, 8, 9]", false},
    };
    const RotatingWheelPuzzle puzzle = meshedWheels(8, 6);
    for (const auto& [scene, drawable] : boards) {
        if (!drawable) {
            try {
                // Drawing happens in the constructor, so the next line is reached only if the bake
                // did not refuse.
                PuzzleBench bench(machine(puzzle), scene);
                ADD_FAILURE() << scene << " was drawn";
            } catch (const bake::SourceError& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("signs would be under 16 px")) << scene;
            }
            continue;
        }
        PuzzleBench bench(machine(puzzle), scene);
        for (std::size_t i = 1; i <= puzzle.wheels.size(); ++i) {
            // The shorter side of each button counts, measured on the stage and so after the
            // board's scaling.
            const Rect button = bench.clip(numbered("n", static_cast<int>(i))).stageBounds();
            EXPECT_GE(std::min(button.width, button.height), bake::plan::smallFingerSize)
                << scene << " " << i;
        }
    }
}

TEST(Boards, TheBakeRefusesWhatCouldNotBePlayed) {
    const auto swap = [](Faces start) {
        return machine(SelectTwoSwapPuzzle{
            .start = std::move(start), .goal = inOrder(3), .neighbours = gridLinked(3, 1)});
    };
    // In turn: a grid with two places for three tiles, a place far off the board, and a start
    // whose faces are not those of the goal.
    EXPECT_THROW(PuzzleBench(swap({3, 2, 1}), "grid = [2, 1]"), bake::SourceError);
    EXPECT_THROW(PuzzleBench(swap({3, 2, 1}), "places = [[0, 0], [1, 0], [20, 0]]"), bake::SourceError);
    EXPECT_THROW(PuzzleBench(swap({3, 3, 1}), rowOfThree), bake::SourceError);
    SlidingBlockPuzzle crowded = tray;
    // Three cells high, the block at (0, 0) reaches down to (0, 2), where the second block already
    // stands.
    crowded.blocks[0].height = 3;
    EXPECT_THROW(PuzzleBench{machine(crowded)}, bake::SourceError);
}

}  // namespace
}  // namespace zandrel
