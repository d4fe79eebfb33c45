// Level 34.
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar34() {
    // clang-format off
    const auto board = machine(SelectTwoSwapPuzzle{
        .start = {7, 6, 4, 5, 3, 2, 1},
        .goal = inOrder(7),
        .neighbours = gridLinked(7, 1),
        .settle = true, .lingers = true, .rescale = true});

    return level(34, {
        // The key of the first door is locked inside another item.
        closeUp("zoom1", "main1").opensOnTap().gives(item(1)),
        closeUp("zoom2", "main1").opensOnDrop(item(1)).gives(item(2)),
        closeUp("zoom3", "main1").holds(item(3)),
        examine("iner1", item(2)).opensOnDrop(item(3)).gives(item(13)).usedUpOnceEmptied(),
        closeUp("zoom4", "main1").opensOnDrop(item(13)).leadsTo("main2"),

        // A code in two halves leads back to the buttons of the first room.
        closeUp("zoom5", "main2").seen().until(puzzle(7) >= 1),
        closeUp("zoom6", "main2").seen().until(puzzle(7) >= 1),
        closeUp("zoom7", "main2").dialLock({7, 5, 6, 8}, puzzle(27))
            .clueKnownWhen(allOf({puzzle(5), puzzle(6)})).gives(item(4)),
        examine("iner2", item(4)).opensOnTap(),
        closeUp("zoom8", "main1").buttonSequence(5, {2, 4, 1, 5, 3}, puzzlein(2))
            .usesUp(item(4)).gives(item(12)),

        // Two more locks open the board, and the board the second door.
        closeUp("zoom9", "main3").seen().until(puzzle(11) >= 1),
        closeUp("zoom10", "main3").seen().until(puzzle(11) >= 1),
        closeUp("zoom11", "main3").dialLock({2, 3, 4, 5, 6, 7}, puzzle(30))
            .clueKnownWhen(allOf({puzzle(9), puzzle(10)})).gives(item(5)),
        closeUp("zoom12", "main3").seen().until(puzzle(13) >= 1),
        closeUp("zoom13", "main3").dialLock({6, 3, 4}, puzzle(12)).gives(item(6)),
        closeUp("zoom14", "main3").severalDrops({item(5), item(6), item(12)}).gate(board).gives(item(7)),
        closeUp("zoom15", "main3").opensOnDrop(item(7)).leadsTo("main4"),

        // The last room has the clues of three locks.
        closeUp("zoom16", "main4").seen().until(puzzle(17) >= 1),
        closeUp("zoom17", "main4").dialLock({5, 2, 3, 4}, puzzle(16)).gives(item(8)),
        closeUp("zoom18", "main4").seen().until(puzzle(19) >= 1),
        closeUp("zoom19", "main2").dialLock({2, 4, 5, 3}, puzzle(18)).gives(item(9)),
        closeUp("zoom20", "main4").seen().until(puzzle(21) >= 1),
        closeUp("zoom21", "main4").buttonSequence(9, {3, 6, 2, 4, 5, 8, 7}, puzzle(20)).gives(item(10)),
        closeUp("zoom22", "main1").severalDrops({item(8), item(9), item(10)}).gives(item(11)),
        closeUp("zoom23", "main4").opensOnDrop(item(11)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
