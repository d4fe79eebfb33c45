// Level 10, the desert tomb.
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar10() {
    // clang-format off
    // A ladder (1 to 6) bridged to a wheel (7 to 13). The spoke from the hub, 10, to 13 is one-way.
    const auto board = machine(SelectTwoSwapPuzzle{
        .start = {7, 7, 7, 7, 7, 7, 4, 5, 3, 2, 1, 6, 7},
        .goal = {1, 6, 2, 4, 3, 5, 7, 7, 7, 7, 7, 7, 7},
        .neighbours = {{2, 8, 3}, {1, 4}, {1, 5, 11, 4}, {2, 6, 3}, {3, 6, 13}, {4, 5},
                       {9, 8, 10}, {7, 1, 11, 10}, {7, 12, 10}, {9, 7, 8, 11, 13, 12},
                       {10, 8, 3, 13}, {9, 10, 13}, {11, 12, 5}},
        .blank = 7});

    return level(10, {
        // The case of the scissors holds a brush, which finds the key to the hammer.
        closeUp("zoom1", "main1").holds(item(1)),
        closeUp("zoom2", "main2").opensOnTap().gives(item(2)),
        examine("iner1", item(1)).opensOnDrop(item(2)).gives(item(15)).usedUpOnceEmptied(),
        closeUp("zoom3", "main1").opensOnDrop(item(15)).gives(item(3)),
        closeUp("zoom4", "main2").opensOnDrop(item(3)).gives(item(4)),

        // One piece of the screwdriver wins the other, which opens the board together with the hammer.
        closeUp("zoom5", "main1").seen().until(puzzle(6) >= 1),
        closeUp("zoom6", "main2").dialLock({4, 3, 6, 5}, puzzle(5)).gives(item(5)),
        closeUp("zoom7", "main2").opensOnDrop(item(5)).gives(item(6)),
        closeUp("zoom8", "main1").severalDrops({item(4), item(6)}).gate(board).gives(item(7)),
        closeUp("zoom9", "main2").opensOnDrop(item(7)).leadsTo("main3"),

        // Four guardians each know one sign of the sarcophagus.
        closeUp("zoom10", "main3").seen().until(puzzle(14) >= 1),
        closeUp("zoom11", "main4").seen().until(puzzle(14) >= 1),
        closeUp("zoom12", "main4").seen().until(puzzle(14) >= 1),
        closeUp("zoom13", "main4").opensOnTap().until(puzzle(14) >= 1),
        closeUp("zoom14", "main3").dialLock({4, 5, 2, 3}, puzzle(45))
            .clueKnownWhen(allOf({puzzle(10), puzzle(11), puzzle(12), puzzle(13)}))
            .gives(item(8)),

        // Three more offerings.
        closeUp("zoom15", "main4").opensOnTap().gives(item(9)),
        closeUp("zoom16", "main3").seen().until(puzzle(17) >= 1),
        closeUp("zoom17", "main4").dialLock({8, 6, 4, 2}, puzzle(16)).gives(item(10)),
        closeUp("zoom18", "main4").opensOnTap().gives(item(11)),
        closeUp("zoom19", "main4").holds(item(12)),
        examine("iner2", item(11)).opensOnDrop(item(12)).gives(item(16)).usedUpOnceEmptied(),
        closeUp("zoom20", "main2").opensOnDrop(item(16)).gives(item(13)),

        // The offerings open the shrine, which holds the last code.
        closeUp("zoom21", "main4").severalDrops({item(8), item(9), item(10), item(13)})
            .until(puzzle(22) >= 1),
        closeUp("zoom22", "main3").dialLock({2, 5, 4, 3}, puzzle(21)).gives(item(14)),
        closeUp("zoom23", "main3").opensOnDrop(item(14)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
