// Level 35.
#include "puzzles/sliding_block.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

// Makes a sliding-block board and a level that gathers items from several locks into one, wins the
// way to main4 with it, and then unpacks items from one another. Blocks, walls and ratchets are
// given as column, row, width and height, counted from 0 on the 6 by 6 grid. Thus {0, 5, 3, 1}
// fills columns 0 to 2 of the bottom row and {3, 4, 1, 2} stands right beside it in column 3. No
// two pieces may overlap at the start, nor cover a wall.
LevelRules tolvar35() {
    // clang-format off
    const auto board = machine(SlidingBlockPuzzle{
        .columns = 6, .rows = 6,
        .blocks = {{1, 0, 2, 1}, {4, 0, 2, 1}, {1, 3, 1, 2}, {4, 4, 2, 1}, {3, 0, 1, 3}, {3, 4, 1, 2},
                   {0, 5, 3, 1}, {0, 1, 2, 2}},
        .goal = {5, 2},
        .walls = {{3, 3, 1, 1}, {5, 5, 1, 1}},
        .ratchets = {{2, 2, 1, 1}}});

    // zoom18 and zoom19 are in main4, but the lock they serve is back in main1. From there
    // item(12) opened with item(13) yields 15, zoom21 turns that into 14, and 14 holds 16. Items
    // 12 and 14 vanish once emptied; item(16) gives nothing and shows the button order, so it
    // stays until zoom22 uses it up.
    return level(35, {
        // Two locks, and four things lying about.
        closeUp("zoom1", "main1").seen().until(puzzle(3) >= 1),
        closeUp("zoom2", "main2").seen().until(puzzle(3) >= 1),
        closeUp("zoom3", "main3").dialLock({5, 7, 6, 9}, puzzle(30))
            .clueKnownWhen(allOf({puzzle(1), puzzle(2)})).gives(item(1)),
        closeUp("zoom4", "main2").seen().until(puzzle(5) >= 1),
        closeUp("zoom5", "main3").dialLock({2, 5, 3, 4}, puzzle(4)).gives(item(2)),
        closeUp("zoom6", "main1").holds(item(3)),
        closeUp("zoom7", "main1").holds(item(4)),
        closeUp("zoom8", "main2").holds(item(5)),
        closeUp("zoom9", "main2").holds(item(6)),
        closeUp("zoom10", "main3").severalDrops({item(3), item(4), item(5), item(6)}).gives(item(7)),

        // Two more lead to the board, and the board to the door.
        closeUp("zoom11", "main3").seen().until(puzzle(12) >= 1),
        closeUp("zoom12", "main1").dialLock({5, 2, 4, 6}, puzzle(11)).gives(item(8)),
        closeUp("zoom13", "main2").seen().until(puzzle(14) >= 1),
        closeUp("zoom14", "main3").buttonSequence(5, {1, 4, 5, 2, 3}, puzzle(13)).gives(item(9)),
        closeUp("zoom15", "main2").severalDrops({item(2), item(7), item(8), item(9)}).gives(item(10)),
        closeUp("zoom16", "main1").severalDrops({item(1), item(10)}).gate(board).gives(item(11)),
        closeUp("zoom17", "main3").opensOnDrop(item(11)).leadsTo("main4"),

        // One item inside another, down to the order of the last buttons.
        closeUp("zoom18", "main4").seen().until(puzzle(20) >= 1),
        closeUp("zoom19", "main4").seen().until(puzzle(20) >= 1),
        closeUp("zoom20", "main1").dialLock({3, 5, 2}, puzzle(26))
            .clueKnownWhen(allOf({puzzle(18), puzzle(19)}))
            .gives(item(12)).gives(item(13), puzzle(27)),
        examine("iner1", item(12)).opensOnDrop(item(13)).gives(item(15)).usedUpOnceEmptied(),
        closeUp("zoom21", "main4").opensOnDrop(item(15)).gives(item(14)),
        examine("iner2", item(14)).opensOnTap().gives(item(16)).usedUpOnceEmptied(),
        examine("iner3", item(16)).opensOnTap(),
        closeUp("zoom22", "main4").buttonSequence(9, {4, 1, 2, 5, 7, 8, 9, 6, 3}, puzzlein(3))
            .usesUp(item(16)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
