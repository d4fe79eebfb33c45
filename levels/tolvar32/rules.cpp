// Level 32.
#include "puzzles/rotating_wheel.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

// Sets up a wheel board and a level whose three independent chains meet at zoom22, the step that
// ends it. One runs through the board to item(5), one through zoom16 to items 6 and 7, one through
// zoom20 to items 11, 12 and 13. Board cells count from 1 along rows of 6, 6, 8, 8, 6 and 6, and
// each wheel names four cells clockwise from its top left: {7, 8, 15, 14} joins the second row to
// the third. Start and goal must hold the same pieces, here twenty 1s, eight 2s, eight 3s and four
// 4s.
LevelRules tolvar32() {
    // clang-format off
    const auto board = machine(RotatingWheelPuzzle{
        .start = {   3, 1, 1, 1, 1, 3,
                     1, 1, 2, 2, 1, 1,
                  3, 1, 1, 1, 1, 3, 3, 1,
                  2, 4, 4, 2, 1, 3, 1, 1,
                     2, 2, 1, 1, 3, 1,
                     2, 4, 4, 2, 1, 3},
        .goal = {   3, 1, 1, 1, 1, 3,
                    1, 1, 2, 2, 1, 1,
                 3, 1, 2, 4, 4, 2, 1, 3,
                 3, 1, 2, 4, 4, 2, 1, 3,
                    1, 1, 2, 2, 1, 1,
                    3, 1, 1, 1, 1, 3},
        .wheels = {{1, 2, 8, 7}, {2, 3, 9, 8}, {3, 4, 10, 9}, {4, 5, 11, 10}, {5, 6, 12, 11},
                   {7, 8, 15, 14}, {8, 9, 16, 15}, {9, 10, 17, 16}, {10, 11, 18, 17}, {11, 12, 19, 18},
                   {13, 14, 22, 21}, {14, 15, 23, 22}, {15, 16, 24, 23}, {16, 17, 25, 24},
                   {17, 18, 26, 25}, {18, 19, 27, 26}, {19, 20, 28, 27},
                   {22, 23, 30, 29}, {23, 24, 31, 30}, {24, 25, 32, 31}, {25, 26, 33, 32}, {26, 27, 34, 33},
                   {29, 30, 36, 35}, {30, 31, 37, 36}, {31, 32, 38, 37}, {32, 33, 39, 38}, {33, 34, 40, 39}}});

    // Close-ups 1 to 22 own the puzzle numbers that match their names, so the extra states take
    // numbers above those: 25, 28 and 29 for the second and third items a close-up gives, 27 for
    // the five clues of zoom11 taken together. Reusing one would tie two unrelated steps to the
    // same state. item(4) is examined for the button order, so it is used up at zoom14 and no
    // sooner. No rule here leads to another room; the one leadsTo goes from zoom20 to zoom21.
    return level(32, {
        // Four shutters, one in each room, hide an order of buttons.
        closeUp("zoom1", "main1").opensOnTap().until(puzzle(5) >= 1),
        closeUp("zoom2", "main3").opensOnTap().until(puzzle(5) >= 1),
        closeUp("zoom3", "main2").opensOnTap().until(puzzle(5) >= 1),
        closeUp("zoom4", "main4").opensOnTap().until(puzzle(5) >= 1),
        closeUp("zoom5", "main2")
            .buttonSequence(12, {9, 2, 10, 11}, allOf({puzzle(1), puzzle(2), puzzle(3), puzzle(4)}))
            .gives(item(1)),

        // Five pictures hold a sign each.
        closeUp("zoom6", "main1").seen().until(puzzle(11) >= 1),
        closeUp("zoom7", "main4").seen().until(puzzle(11) >= 1),
        closeUp("zoom8", "main3").seen().until(puzzle(11) >= 1),
        closeUp("zoom9", "main4").seen().until(puzzle(11) >= 1),
        closeUp("zoom10", "main3").seen().until(puzzle(11) >= 1),
        closeUp("zoom11", "main4").dialLock({5, 6, 2, 3, 4}, puzzle(27))
            .clueKnownWhen(allOf({puzzle(6), puzzle(7), puzzle(8), puzzle(9), puzzle(10)}))
            .gives(item(2)),

        // The board gives a key, and the key the second order of buttons.
        closeUp("zoom12", "main3").severalDrops({item(1), item(2)}).gate(board).gives(item(3)),
        closeUp("zoom13", "main3").opensOnDrop(item(3)).gives(item(4)),
        examine("iner1", item(4)).opensOnTap(),
        closeUp("zoom14", "main4").buttonSequence(12, {1, 3, 4, 6, 9, 11}, puzzlein(1))
            .usesUp(item(4)).gives(item(5)),

        // The other five things that the way out wants.
        closeUp("zoom15", "main2").seen().until(puzzle(16) >= 1),
        closeUp("zoom16", "main2").dialLock({5, 2, 4, 3}, puzzle(15))
            .gives(item(6)).gives(item(7), puzzle(25)),
        closeUp("zoom17", "main4").opensOnTap().gives(item(8)),
        closeUp("zoom18", "main1").opensOnTap().gives(item(9)),
        closeUp("zoom19", "main4").opensOnTap().gives(item(10)),
        closeUp("zoom20", "main1").severalDrops({item(8), item(9), item(10)}).leadsTo("zoom21")
            .until(puzzle(20) >= 1),
        closeUp("zoom21", "main1").opensItself(puzzle(20) >= 1)
            .gives(item(11)).gives(item(12), puzzle(28)).gives(item(13), puzzle(29)),
        closeUp("zoom22", "main2")
            .severalDrops({item(11), item(5), item(12), item(13), item(7), item(6)}).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
