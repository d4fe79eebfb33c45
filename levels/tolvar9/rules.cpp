// Level 9: the lighthouse.
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar9() {
    const auto board = machine(SelectTwoSwapPuzzle{
        .start = {6, 5, 4, 3, 1, 2}, .goal = {2, 1, 3, 4, 5, 6}, .neighbours = gridLinked(6, 1)});

    // clang-format off
    return level(9, {
        // The store at the tower's foot: the scissors carry the code that wins the door's button.
        closeUp("zoom1", "main1").opensOnTap().gives(item(1)),
        examine("iner1", item(1)).opensOnTap(),
        closeUp("zoom2", "main1").dialLock({2, 3, 3, 2, 4, 4}, puzzlein(1)).usesUp(item(1)).gives(item(2)),
        closeUp("zoom3", "main1").opensOnDrop(item(2)).leadsTo("main2"),

        // Three finds from the keeper's room open the board below, whose prize frees the knife.
        closeUp("zoom4", "main2").opensOnTap().gives(item(3)),
        closeUp("zoom5", "main2").seen().until(puzzle(6) >= 1),
        closeUp("zoom6", "main2").dialLock({4, 6, 2, 3}, puzzle(5)).gives(item(4)),
        closeUp("zoom7", "main2").opensOnTap().gives(item(5)),
        closeUp("zoom8", "main1").severalDrops({item(3), item(4), item(5)}).gate(board).gives(item(6)),
        closeUp("zoom9", "main2").holds(item(7)),
        examine("iner2", item(7)).opensOnDrop(item(6)).gives(item(17)).usedUpOnceEmptied(),
        closeUp("zoom10", "main2").opensOnDrop(item(17)).gives(item(8)),
        closeUp("zoom11", "main2").opensOnDrop(item(8)).leadsTo("main3"),

        // In the watch room one symbol leads to the next, and the third up to the lantern.
        closeUp("zoom12", "main3").seen().until(puzzle(13) >= 1),
        closeUp("zoom13", "main3").buttonSequence(6, {2, 3, 4, 1, 6, 5}, puzzle(12)).gives(item(9)),
        closeUp("zoom14", "main3").opensOnDrop(item(9)).gives(item(10)),
        closeUp("zoom15", "main2").opensOnDrop(item(10)).gives(item(11)),
        closeUp("zoom16", "main3").opensOnDrop(item(11)).leadsTo("main4"),

        // The screwdriver's code wins the fuse, and the lit lamp gives up the gallery door's wheel.
        closeUp("zoom17", "main4").holds(item(12)),
        closeUp("zoom18", "main4").opensOnDrop(item(12)).gives(item(13)),
        closeUp("zoom19", "main4").opensOnDrop(item(13)).gives(item(14)),
        examine("iner3", item(14)).opensOnTap(),
        closeUp("zoom20", "main3").dialLock({3, 1, 1, 3, 3}, puzzlein(3)).usesUp(item(14)).gives(item(15)),
        closeUp("zoom21", "main4").opensOnDrop(item(15)).gives(item(16)),
        closeUp("zoom22", "main4").opensOnDrop(item(16)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
