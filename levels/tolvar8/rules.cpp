// Level 8: the submarine.
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar8() {
    // The link from cell 2 to cell 6 runs one way only.
    const auto board = machine(SelectTwoSwapPuzzle{
        .start = {8, 7, 6, 3, 5, 1, 2, 4, 8},
        .goal = {2, 1, 5, 3, 4, 6, 7, 8, 8},
        .neighbours =
            {{2, 4}, {1, 3, 5, 6}, {2, 6}, {1, 9, 5}, {4, 2, 8, 6}, {7, 5, 3}, {6, 8}, {5, 7, 9}, {4, 8}},
        .blank = 8,
        .settle = true});

    // clang-format off
    return level(8, {
        // Three finds open the board.
        closeUp("zoom1", "main1").seen().until(puzzle(2) >= 1),
        closeUp("zoom2", "main2").buttonSequence(6, {1, 2, 3, 4, 5, 6}, puzzle(1)).gives(item(1)),
        closeUp("zoom3", "main1").opensOnTap().gives(item(2)),
        closeUp("zoom4", "main1").opensOnDrop(item(2)).gives(item(3)),
        closeUp("zoom5", "main1").seen().until(puzzle(6) >= 1),
        closeUp("zoom6", "main1").dialLock({3, 5, 6}, puzzle(5)).gives(item(4)),
        closeUp("zoom7", "main2").severalDrops({item(1), item(3), item(4)}).gate(board).gives(item(5)),

        // The board's prize carries half of the code that leads on to the torpedo room.
        examine("iner1", item(5)).opensOnTap(),
        closeUp("zoom8", "main1").seen().until(puzzle(9) >= 1),
        closeUp("zoom9", "main2").dialLock({5, 3, 4, 2}, puzzle(40))
            .clueKnownWhen(allOf({puzzle(8), puzzlein(1)})).usesUp(item(5)).gives(item(6)),
        closeUp("zoom10", "main2").opensOnDrop(item(6)).leadsTo("main3"),

        // The first key found there opens nothing, but the engine room's comes with it.
        closeUp("zoom11", "main3").holds(item(7)),
        closeUp("zoom12", "main3").opensOnDrop(item(7)).gives(item(8)),
        examine("iner2", item(8)).opensOnTap().gives(item(13)).usedUpOnceEmptied(),
        closeUp("zoom13", "main3").opensOnDrop(item(13)).leadsTo("main4"),

        // Three locks hold three symbols, which win the fourth for the escape hatch.
        closeUp("zoom14", "main4").seen().until(puzzle(16) >= 1),
        closeUp("zoom15", "main3").seen().until(puzzle(16) >= 1),
        closeUp("zoom16", "main4").dialLock({3, 5, 2, 4}, puzzle(43))
            .clueKnownWhen(allOf({puzzle(14), puzzle(15)})).gives(item(9)),
        closeUp("zoom17", "main4").seen().until(puzzle(18) >= 1),
        closeUp("zoom18", "main3").dialLock({6, 2, 8, 4}, puzzle(17)).gives(item(10)),
        closeUp("zoom19", "main4").opensOnTap().until(puzzle(21) >= 1),
        closeUp("zoom20", "main1").seen().until(puzzle(21) >= 1),
        closeUp("zoom21", "main4").dialLock({3, 5, 4}, puzzle(44))
            .clueKnownWhen(allOf({puzzle(19), puzzle(20)})).gives(item(11)),
        closeUp("zoom22", "main3").severalDrops({item(9), item(10), item(11)}).gives(item(12)),
        closeUp("zoom23", "main4").opensOnDrop(item(12)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
