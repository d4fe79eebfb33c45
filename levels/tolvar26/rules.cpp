// Level 26, the sleeper train.
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar26() {
    // clang-format off
    const auto board = machine(SelectTwoSwapPuzzle{
        .start = {4, 3, 1, 2},
        .goal = inOrder(4),
        .neighbours = allLinked(4),
        .settle = true, .rescale = true});

    return level(26, {
        // The scissors open the mailbag, whose button opens the conductor's locker.
        closeUp("zoom1", "main1").seen().until(puzzle(2) >= 1),
        closeUp("zoom2", "main3").dialLock({5, 3, 2, 4}, puzzle(1)).gives(item(1)),
        closeUp("zoom3", "main3").opensOnDrop(item(1)).gives(item(2)),
        closeUp("zoom4", "main1").opensOnDrop(item(2)).gives(item(3)),

        // Both clues are in the dining car, and both rewards go to the sleeping berth.
        closeUp("zoom5", "main4").seen().until(puzzle(6) >= 1),
        closeUp("zoom6", "main1").dialLock({3, 4, 1, 2, 6, 5}, puzzle(5)).gives(item(4)),
        closeUp("zoom7", "main4").seen().until(puzzle(8) >= 1),
        closeUp("zoom8", "main2").dialLock({1, 2, 3, 4}, puzzle(7)).gives(item(5)),
        closeUp("zoom9", "main2").severalDrops({item(4), item(5)}).gives(item(6)),

        // From the board, one reward leads to the next until the carriage door opens.
        closeUp("zoom10", "main1").severalDrops({item(3), item(6)}).gate(board).gives(item(7)),
        closeUp("zoom11", "main2").opensOnDrop(item(7)).gives(item(8)),
        examine("iner1", item(8)).opensOnTap(),
        closeUp("zoom12", "main3").buttonSequence(9, {1, 3, 5, 6, 7}, puzzlein(1))
            .usesUp(item(8)).gives(item(9)),
        closeUp("zoom13", "main4").opensOnDrop(item(9)).gives(item(10)),
        examine("iner2", item(10)).opensOnTap(),
        closeUp("zoom14", "main2").dialLock({9, 4, 7, 10}, puzzlein(2)).usesUp(item(10)).gives(item(11)),
        closeUp("zoom15", "main1").opensOnDrop(item(11)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
