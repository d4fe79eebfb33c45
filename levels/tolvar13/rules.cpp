// Level 13, the crystal cave.
#include "puzzles/pair_match.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar13() {
    const auto board = machine(PairMatchPuzzle{.pairs = 7});

    // clang-format off
    return level(13, {
        // Three finds open the crystal altar.
        closeUp("zoom1", "main1").opensOnTap().gives(item(1)),
        closeUp("zoom2", "main3").opensOnDrop(item(1)).gives(item(2)),
        closeUp("zoom3", "main1").opensOnTap().until(puzzle(5) >= 1),
        closeUp("zoom4", "main1").opensOnTap().until(puzzle(5) >= 1),
        closeUp("zoom5", "main3").buttonSequence(2, {1, 1, 1, 1, 2, 2, 2}, allOf({puzzle(3), puzzle(4)}))
            .gives(item(3)),
        closeUp("zoom6", "main3").seen().until(puzzle(7) >= 1),
        closeUp("zoom7", "main2").dialLock({3, 2, 4, 5}, puzzle(6)).gives(item(4)),
        closeUp("zoom8", "main1").severalDrops({item(2), item(3), item(4)}).gives(item(5)),

        // A button opens the locket, whose code wins the key of the board.
        examine("iner1", item(5)).opensOnTap().gives(item(16)).usedUpOnceEmptied(),
        closeUp("zoom9", "main3").holds(item(6)),
        closeUp("zoom10", "main3").opensOnDrop(item(6)).gives(item(7)),
        examine("iner2", item(16)).opensOnDrop(item(7)),
        closeUp("zoom11", "main2").dialLock({3, 6, 10}, hit(7)).usesUp(item(16)).gives(item(8)),
        closeUp("zoom12", "main1").opensOnDrop(item(8)).gate(board).gives(item(9)),
        closeUp("zoom13", "main3").opensOnDrop(item(9)).leadsTo("main4"),

        // Three symbols lead to the notebook with the path over the nine buttons.
        closeUp("zoom14", "main4").holds(item(10)),
        closeUp("zoom15", "main4").opensOnDrop(item(10)).gives(item(11)),
        closeUp("zoom16", "main2").holds(item(12)),
        examine("iner3", item(11)).opensOnDrop(item(12)).gives(item(17)).usedUpOnceEmptied(),
        examine("iner4", item(17)).opensOnTap(),
        closeUp("zoom17", "main2").buttonSequence(9, {7, 5, 4, 2, 6, 8}, puzzlein(4))
            .usesUp(item(17)).gives(item(13)),

        // The pick digs out a casket, and the heart of the cave in it opens the way out.
        closeUp("zoom18", "main4").holds(item(14)),
        examine("iner5", item(14)).opensOnDrop(item(13)).gives(item(18)).usedUpOnceEmptied(),
        closeUp("zoom19", "main4").opensOnDrop(item(18)).gives(item(15)),
        closeUp("zoom20", "main3").seen().until(puzzlein(6) >= 1),
        examine("iner6", item(15)).buttonSequence(4, {4, 2, 3, 1}, puzzle(20))
            .gives(item(19)).usedUpOnceEmptied(),
        closeUp("zoom21", "main2").opensOnDrop(item(19)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
