// Level 11, the jungle temple.
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar11() {
    // clang-format off
    // Two rings of five, bridged twice. The links from 1 to 3 and from 1 to 4 are one-way.
    const auto board = machine(SelectTwoSwapPuzzle{
        .start = {6, 6, 6, 6, 6, 5, 4, 3, 2, 1},
        .goal = {1, 2, 4, 3, 5, 6, 6, 6, 6, 6},
        .neighbours = {{2, 3, 4, 5}, {1, 3}, {9, 4, 2}, {3, 10, 5}, {1, 4},
                       {7, 9}, {6, 8}, {7, 10}, {6, 10, 3}, {8, 9, 4}},
        .blank = 6});

    return level(11, {
        // The stela leads by way of the scissors to a key, whose tag wins the hammer.
        closeUp("zoom1", "main1").seen().until(puzzle(2) >= 1),
        closeUp("zoom2", "main3").dialLock({4, 2, 5, 3}, puzzle(1)).gives(item(1)),
        closeUp("zoom3", "main3").opensOnDrop(item(1)).gives(item(2)),
        closeUp("zoom4", "main3").opensOnDrop(item(2)).gives(item(3)),
        examine("iner1", item(3)).opensOnTap(),
        closeUp("zoom5", "main3").dialLock({7, 2, 3, 6}, puzzlein(1)).usesUp(item(3)).gives(item(4)),

        // The two halves of the screwdriver, joined, free a button.
        closeUp("zoom6", "main2").seen().until(puzzle(8) >= 1),
        closeUp("zoom7", "main2").seen().until(puzzle(8) >= 1),
        closeUp("zoom8", "main4").dialLock({2, 3, 7, 6, 4, 5}, puzzle(41))
            .clueKnownWhen(allOf({puzzle(6), puzzle(7)})).gives(item(5)),
        closeUp("zoom9", "main3").opensOnTap().gives(item(6)),
        examine("iner2", item(5)).opensOnDrop(item(6)).gives(item(16)).usedUpOnceEmptied(),
        closeUp("zoom10", "main3").opensOnDrop(item(16)).gives(item(7)),

        // Hammer and button open the board. Solving it opens the jaws of the idol above.
        closeUp("zoom11", "main2").severalDrops({item(4), item(7)}).gate(board)
            .atEnd({when(on("zoom11"), {inputOff(), enter("zoom12")})}).until(puzzle(51) >= 1),
        closeUp("zoom12", "main2").opensItself(puzzle(51) >= 1).gives(item(8)).gives(item(9), puzzle(25)),

        // A carving and a medallion share the code that leads to two more offerings.
        closeUp("zoom13", "main2").seen().until(puzzle(15) >= 1),
        closeUp("zoom14", "main1").holds(item(10)),
        examine("iner3", item(10)).opensOnTap(),
        closeUp("zoom15", "main4").dialLock({4, 2, 3}, puzzle(42))
            .clueKnownWhen(allOf({puzzle(13), puzzlein(3)})).usesUp(item(10)).gives(item(11)),
        closeUp("zoom16", "main2").opensOnDrop(item(11)).gives(item(13)).gives(item(12), puzzle(26)),

        // The altar gives up the last code.
        closeUp("zoom17", "main1").severalDrops({item(8), item(9), item(12), item(13)}).gives(item(14)),
        examine("iner4", item(14)).opensOnTap(),
        closeUp("zoom18", "main2").dialLock({3, 5, 4, 2}, puzzlein(4)).usesUp(item(14)).gives(item(15)),
        closeUp("zoom19", "main3").opensOnDrop(item(15)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
