// Level 24, the museum.
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar24() {
    // clang-format off
    const auto board = machine(SelectTwoSwapPuzzle{
        .start = {3, 2, 1, 3, 2, 1, 3, 2, 1, 2, 1, 2, 2, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1},
        .goal = {1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3},
        // A ring of fourteen, and paths inside it from tile 1 to tiles 6, 8 and 10.
        .neighbours = {{2, 15, 21, 22, 23, 20, 14}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7, 16, 17}, {6, 8},
                       {7, 9, 17, 18}, {10, 8}, {9, 11, 18, 19}, {10, 12}, {11, 13}, {12, 14}, {13, 1},
                       {1, 16}, {15, 6}, {21, 22, 6, 8}, {8, 10, 22, 23}, {20, 10}, {1, 19},
                       {1, 17}, {1, 17, 18}, {1, 18}},
        .settle = true, .rescale = true});

    return level(24, {
        // Four locks, each holding one of the things that the sarcophagus wants.
        closeUp("zoom1", "main2").seen().until(puzzle(2) >= 1),
        closeUp("zoom2", "main4").dialLock({4, 3, 2, 5}, puzzle(1)).gives(item(1)),

        closeUp("zoom3", "main2").opensOnTap().gives(item(2)),
        closeUp("zoom4", "main1").opensOnDrop(item(2)).gives(item(3)),
        examine("iner1", item(3)).opensOnTap(),
        closeUp("zoom8", "main2").dialLock({6, 4, 5, 2}, puzzlein(1)).usesUp(item(3)).gives(item(7)),

        closeUp("zoom5", "main1").holds(item(4)),
        closeUp("zoom6", "main3").holds(item(5)),
        examine("iner2", item(4)).opensOnTap(),
        examine("iner3", item(5)).opensOnTap(),
        closeUp("zoom7", "main4").buttonSequence(2, {1, 1, 1, 2, 2, 2, 2}, allOf({puzzlein(2), puzzlein(3)}))
            .usesUp(item(4)).usesUp(item(5)).gives(item(6)),

        closeUp("zoom9", "main1").seen().until(puzzle(10) >= 1),
        closeUp("zoom10", "main3").dialLock({4, 3, 2}, puzzle(9)).gives(item(8)),

        // The sarcophagus gives what opens the board.
        closeUp("zoom11", "main2").severalDrops({item(1), item(6), item(7), item(8)}).gives(item(9)),
        closeUp("zoom12", "main4").opensOnDrop(item(9)).gate(board).gives(item(10)),

        // Two more locks lie between the board's reward and the way out.
        examine("iner4", item(10)).opensOnTap().gives(item(13)).usedUpOnceEmptied(),
        examine("iner5", item(13)).opensOnTap(),
        closeUp("zoom13", "main4").dialLock({6, 5, 4, 2}, puzzlein(5)).usesUp(item(13)).gives(item(11)),
        examine("iner6", item(11)).opensOnTap(),
        closeUp("zoom14", "main3").seen().until(puzzle(15) >= 1),
        closeUp("zoom15", "main1").dialLock({5, 6, 4, 2}, puzzle(17))
            .clueKnownWhen(allOf({puzzle(14), puzzlein(6)}))
            .usesUp(item(11)).gives(item(12)),
        closeUp("zoom16", "main1").opensOnDrop(item(12)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
