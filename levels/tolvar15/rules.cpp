// Level 15: the foundry.
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

// Builds the rules of level 15, a chain of rooms in which the items won in one open the next. Item
// 1 leads to main2, where items 2, 4 and 5 are pooled for item 6, the way to main3. Item 8,
// dropped in zoom17, sets hit(8) and so makes the code of zoom18 known. That lock gives no item:
// its flag is one of the five that puzzle(49) needs before the code of zoom23 is known. Item 9
// from there reaches the board, and the board's item 10 ends the level.
LevelRules tolvar15() {
    // No blank is set: six different pieces fill the six places, and with all places linked any
    // two can be exchanged. From this start four swaps are enough: places 1 and 5, 2 and 6, 3 and
    // 4, then 5 and 6. Start and goal must hold the same pieces, as a swap only moves them.
    const auto board = machine(SelectTwoSwapPuzzle{.start = {6, 5, 4, 3, 1, 2},
                                                   .goal = inOrder(6),
                                                   .neighbours = allLinked(6),
                                                   .settle = true,
                                                   .rescale = true});

    // clang-format off
    return level(15, {
        // Four patterns give the order that frees the shears.
        closeUp("zoom1", "main1").seen().until(puzzle(5) >= 1),
        closeUp("zoom2", "main1").seen().until(puzzle(5) >= 1),
        closeUp("zoom3", "main1").seen().until(puzzle(5) >= 1),
        closeUp("zoom4", "main1").seen().until(puzzle(5) >= 1),
        closeUp("zoom5", "main1")
            .buttonSequence(4, {3, 2, 4, 1}, allOf({puzzle(1), puzzle(2), puzzle(3), puzzle(4)})).gives(item(1)),
        closeUp("zoom6", "main1").opensOnDrop(item(1)).leadsTo("main2"),

        // Three finds in the smithy win the piece for the iron door.
        closeUp("zoom7", "main2").seen().until(puzzle(8) >= 1),
        closeUp("zoom8", "main2").buttonSequence(4, {1, 4, 2, 3}, puzzle(7)).gives(item(2)),
        closeUp("zoom9", "main2").opensOnTap().gives(item(3)),
        closeUp("zoom10", "main2").opensOnDrop(item(3)).gives(item(4)),
        closeUp("zoom11", "main2").seen().until(puzzle(12) >= 1),
        closeUp("zoom12", "main1").dialLock({2, 3, 4, 5}, puzzle(11)).gives(item(5)),
        closeUp("zoom13", "main2").severalDrops({item(2), item(4), item(5)}).gives(item(6)),
        closeUp("zoom14", "main2").opensOnDrop(item(6)).leadsTo("main3"),

        // The last of five gauges is locked away; there is one more in every room.
        closeUp("zoom15", "main3").holds(item(7)),
        closeUp("zoom16", "main4").opensOnDrop(item(7)).gives(item(8)),
        closeUp("zoom17", "main2").opensOnTap().then(9).opensOnDrop(item(8)).until(puzzle(18) >= 1),
        closeUp("zoom18", "main3").dialLock({8, 2, 9}, hit(8)).until(puzzle(23) >= 1),
        closeUp("zoom19", "main3").seen().until(puzzle(23) >= 1),
        closeUp("zoom20", "main4").seen().until(puzzle(23) >= 1),
        closeUp("zoom21", "main2").seen().until(puzzle(23) >= 1),
        closeUp("zoom22", "main1").seen().until(puzzle(23) >= 1),
        closeUp("zoom23", "main3").dialLock({5, 3, 4, 2, 6}, puzzle(49))
            .clueKnownWhen(allOf({puzzle(18), puzzle(19), puzzle(20), puzzle(21), puzzle(22)})).gives(item(9)),
        closeUp("zoom24", "main4").opensOnDrop(item(9)).gate(board).gives(item(10)),
        closeUp("zoom25", "main4").opensOnDrop(item(10)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
