// Level 28, the greenhouse.
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar28() {
    // clang-format off
    // A ring of eighteen, and three spokes that meet in tile 21.
    const auto board = machine(SelectTwoSwapPuzzle{
        .start = {3, 2, 1, 3, 2, 1, 3, 2, 1, 2, 3, 1, 2, 3, 2, 2, 4, 2, 2, 4, 2, 2, 4, 2, 2},
        .goal = {1, 1, 2, 2, 3, 3, 3, 3, 2, 2, 2, 4, 4, 4, 2, 2, 2, 1, 1, 2, 2, 2, 2, 2, 3},
        .neighbours = {{18, 2, 19}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {8, 6, 25}, {9, 7}, {8, 10},
                       {9, 11}, {10, 12}, {11, 13}, {12, 14, 23}, {13, 15}, {14, 16}, {15, 17}, {16, 18},
                       {17, 1}, {1, 20}, {19, 21}, {20, 22, 24}, {21, 23}, {22, 13}, {21, 25}, {7, 24}},
        .settle = true, .rescale = true});

    return level(28, {
        // The packet on the scissors tells the way out of the potting shed.
        closeUp("zoom1", "main1").holds(item(1)),
        examine("iner1", item(1)).opensOnTap(),
        closeUp("zoom2", "main1").dialLock({9, 4, 10, 8, 6}, puzzlein(1)).copiedIn({"main1", "zoom5"})
            .usesUp(item(1)).gives(item(2)),
        closeUp("zoom3", "main1").opensOnDrop(item(2)).leadsTo("main2"),

        // Four locks. The clue of the first is shut away in the shed.
        closeUp("zoom4", "main2").holds(item(3)),
        closeUp("zoom5", "main1").opensOnDrop(item(3)).leadsTo("zoom6").until(puzzle(7) >= 1),
        closeUp("zoom6", "main1").seen(),
        closeUp("zoom7", "main3").dialLock({9, 5, 4, 7}, puzzle(6)).gives(item(4)),
        closeUp("zoom8", "main2").seen().until(puzzle(9) >= 1),
        closeUp("zoom9", "main2").dialLock({5, 3, 2, 4}, puzzle(8)).gives(item(5)),
        closeUp("zoom10", "main2").seen().until(puzzle(11) >= 1),
        closeUp("zoom11", "main3").dialLock({3, 4, 6, 5}, puzzle(10)).gives(item(6)),
        closeUp("zoom12", "main2").holds(item(7)),
        examine("iner2", item(7)).opensOnTap(),
        closeUp("zoom13", "main2").dialLock({1, 4, 3, 2}, puzzlein(2)).usesUp(item(7)).gives(item(8)),

        // What they held opens the board, and the board the lily house.
        closeUp("zoom14", "main2").severalDrops({item(5), item(6), item(8)}).gives(item(9)),
        closeUp("zoom15", "main1").severalDrops({item(4), item(9)}).gate(board).copiedIn({"main1", "zoom5"})
            .gives(item(10)),
        closeUp("zoom16", "main3").opensOnDrop(item(10)).leadsTo("main4"),

        // The lily house has the clues to both things that the garden gate wants.
        closeUp("zoom17", "main4").seen().until(puzzle(18) >= 1),
        closeUp("zoom18", "main2").buttonSequence(9, {1, 4, 5, 2, 3, 6, 9}, puzzle(17))
            .gives(item(11)).gives(item(12), puzzle(23)),
        closeUp("zoom19", "main3").opensOnDrop(item(11)).gives(item(13)),
        examine("iner3", item(13)).opensOnTap(),
        closeUp("zoom20", "main4").seen().until(puzzle(21) >= 1),
        closeUp("zoom21", "main2").dialLock({6, 4, 5, 3}, puzzle(24))
            .clueKnownWhen(allOf({puzzle(20), puzzlein(3)})).usesUp(item(13)).gives(item(14)),
        closeUp("zoom22", "main3").severalDrops({item(12), item(14)}).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
