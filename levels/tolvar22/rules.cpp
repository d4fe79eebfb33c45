// Level 22, the hotel suite.
#include "puzzles/slide_into_blank.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar22() {
    // clang-format off
    const auto board = machine(SlideIntoBlankPuzzle{
        .start = {2, 2, 2, 1, 1, 1, 3},
        .goal = {1, 1, 1, 2, 2, 2, 3},
        // Two links run one way only: from 4 to 6 and from 7 to 5.
        .neighbours = {{2, 3, 7}, {1, 7, 3}, {7, 1, 2, 4}, {3, 5, 6, 7}, {6, 4}, {5, 7}, {1, 2, 3, 4, 5, 6}},
        .blank = 3});

    return level(22, {
        // Four things for the dressing table.
        closeUp("zoom1", "main1").opensOnTap().gives(item(1)),
        closeUp("zoom2", "main1").holds(item(2)),
        closeUp("zoom3", "main3").seen().until(puzzle(4) >= 1),
        closeUp("zoom4", "main1").dialLock({3, 2, 4, 1}, puzzle(3)).gives(item(3)),
        closeUp("zoom5", "main4").seen().until(puzzle(6) >= 1),
        closeUp("zoom6", "main2").dialLock({5, 2, 4, 3}, puzzle(5)).gives(item(4)),
        closeUp("zoom7", "main1").severalDrops({item(1), item(2), item(3), item(4)}).gives(item(5)),

        // What it gives and what the hidden knife cuts free open the board.
        closeUp("zoom8", "main2").holds(item(6)),
        examine("iner1", item(6)).opensOnTap().gives(item(15)).usedUpOnceEmptied(),
        closeUp("zoom9", "main1").opensOnDrop(item(15)).gives(item(7)),
        closeUp("zoom10", "main1").severalDrops({item(5), item(7)}).gate(board).gives(item(8)),

        // The board's key has a tag, which leads by way of the two symbols to the code of the safe.
        examine("iner2", item(8)).opensOnTap(),
        closeUp("zoom11", "main3")
            .buttonSequence(4, {1, 1, 1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4}, puzzlein(2))
            .usesUp(item(8)).gives(item(9)),
        closeUp("zoom12", "main3").holds(item(10)),
        examine("iner3", item(10)).opensOnDrop(item(9)).gives(item(16)).usedUpOnceEmptied(),
        examine("iner4", item(16)).opensOnTap(),
        closeUp("zoom13", "main4").dialLock({8, 6, 7, 4}, puzzlein(4)).usesUp(item(16)).gives(item(11)),

        // Two more locks, one with its code spread over four pictures.
        closeUp("zoom14", "main3").seen().until(puzzle(15) >= 1),
        closeUp("zoom15", "main2").buttonSequence(3, {1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 3}, puzzle(14))
            .gives(item(12)),
        closeUp("zoom16", "main1").seen().until(puzzle(20) >= 1),
        closeUp("zoom17", "main2").seen().until(puzzle(20) >= 1),
        closeUp("zoom18", "main2").seen().until(puzzle(20) >= 1),
        closeUp("zoom19", "main3").seen().until(puzzle(20) >= 1),
        closeUp("zoom20", "main3").dialLock({3, 4, 2, 1}, puzzle(24))
            .clueKnownWhen(allOf({puzzle(16), puzzle(17), puzzle(18), puzzle(19)}))
            .gives(item(13)),

        // The three rewards give up the screwdriver that frees the lift.
        closeUp("zoom21", "main2").severalDrops({item(11), item(12), item(13)}).gives(item(14)),
        closeUp("zoom22", "main4").opensOnDrop(item(14)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
