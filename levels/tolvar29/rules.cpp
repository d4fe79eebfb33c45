// Level 29, the tea house: the one level with two special puzzles.
#include "puzzles/select_two_swap.h"
#include "puzzles/sliding_block.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar29() {
    // clang-format off
    const auto tiles = machine(SelectTwoSwapPuzzle{
        .start = {5, 4, 2, 3, 1, 6, 6, 6, 6},
        .goal = {1, 6, 2, 6, 3, 6, 4, 6, 5},
        .neighbours = gridLinked(3, 3),
        .settle = true, .rescale = true});
    // Ten moves at the fewest.
    const auto blocks = machine(SlidingBlockPuzzle{
        .columns = 6, .rows = 5,
        .blocks = {{3, 2, 1, 3}, {2, 0, 3, 1}, {4, 2, 1, 3}, {5, 3, 1, 2}, {1, 3, 1, 2},
                   {0, 0, 2, 1}, {0, 2, 2, 1}, {5, 0, 1, 2}, {2, 2, 1, 3}, {0, 1, 2, 1}},
        .goal = {5, 2}});

    return level(29, {
        closeUp("zoom1", "main4").holds(item(1)),
        closeUp("zoom2", "main3").opensOnDrop(item(1)).gives(item(10)),

        // A scroll in each room, a sign on each scroll.
        closeUp("zoom3", "main4").seen().until(puzzle(7) >= 1),
        closeUp("zoom4", "main1").seen().until(puzzle(7) >= 1),
        closeUp("zoom5", "main3").seen().until(puzzle(7) >= 1),
        closeUp("zoom6", "main2").seen().until(puzzle(7) >= 1),
        closeUp("zoom7", "main1").dialLock({3, 4, 2, 5}, puzzle(21))
            .clueKnownWhen(allOf({puzzle(3), puzzle(4), puzzle(5), puzzle(6)})).gives(item(2)),

        // The fan on the key tells how the bell is rung.
        closeUp("zoom8", "main2").holds(item(3)),
        examine("iner1", item(3)).opensOnTap(),
        closeUp("zoom9", "main4").buttonSequence(2, {1, 2, 1, 1, 2, 2, 1}, puzzlein(1))
            .usesUp(item(3)).gives(item(4)),

        // The tiles can be played once their picture has been seen; the blocks, once three things are in.
        closeUp("zoom10", "main2").seen().until(puzzle(11) >= 1),
        closeUp("zoom11", "main3").follows(puzzle(10) >= 1).gate(tiles).gives(item(5)),
        closeUp("zoom12", "main4").opensOnDrop(item(5)).gives(item(6)),
        closeUp("zoom13", "main1").severalDrops({item(2), item(4), item(6)}).gate(blocks, "zoom62")
            .gives(item(7)),

        // From box to box, to the key of the door.
        closeUp("zoom14", "main1").seen().until(puzzle(15) >= 1),
        closeUp("zoom15", "main3").dialLock({4, 1, 3, 2}, puzzle(14)).gives(item(8)),
        examine("iner2", item(7)).opensOnDrop(item(8)).gives(item(14)).usedUpOnceEmptied(),
        closeUp("zoom16", "main1").holds(item(9)),
        examine("iner3", item(10)).opensOnDrop(item(14)).then(42).opensOnDrop(item(9)),
        closeUp("zoom17", "main2").dialLock({2, 8, 7, 6}, hit(9)).usesUp(item(10)).gives(item(11)),
        closeUp("zoom18", "main2").opensOnDrop(item(11)).gives(item(12)),
        examine("iner4", item(12)).opensOnTap(),
        closeUp("zoom19", "main1").dialLock({4, 3, 2, 1, 4}, puzzlein(4)).usesUp(item(12)).gives(item(13)),
        closeUp("zoom20", "main3").opensOnDrop(item(13)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
