// Level 30, the mine.
#include "puzzles/colour_sort.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar30() {
    // clang-format off
    // A line for each corner that an ore belongs in, and one for the tracks between them.
    const auto board = machine(ColourSortPuzzle{
        .start = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 5},
        .goal = {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5},
        .neighbours = {{17, 2}, {1, 3, 4}, {2, 18}, {17, 2, 18, 19},
                       {6, 18}, {5, 7, 8}, {21, 6}, {19, 18, 6, 21},
                       {10, 21}, {11, 9, 12}, {20, 10}, {20, 19, 21, 10},
                       {20, 14}, {13, 15, 16}, {14, 17}, {14, 17, 19, 20},
                       {15, 1, 4, 16}, {4, 3, 5, 8}, {16, 4, 8, 12}, {13, 16, 11, 12}, {12, 8, 7, 9}},
        .blank = 5});

    return level(30, {
        // Two halves of a code begin the way to the hammer.
        closeUp("zoom1", "main1").holds(item(1)),
        closeUp("zoom2", "main2").seen().until(puzzle(4) >= 1),
        closeUp("zoom3", "main3").seen().until(puzzle(4) >= 1),
        closeUp("zoom4", "main4").dialLock({2, 5, 3, 4}, puzzle(20))
            .clueKnownWhen(allOf({puzzle(2), puzzle(3)})).gives(item(2)),
        examine("iner1", item(2)).opensOnDrop(item(1)).gives(item(11)).usedUpOnceEmptied(),
        closeUp("zoom5", "main3").opensOnDrop(item(11)).gives(item(3)),
        examine("iner2", item(3)).opensOnTap(),
        closeUp("zoom6", "main1").buttonSequence(6, {1, 2, 4, 5}, puzzlein(2)).usesUp(item(3)).gives(item(4)),

        // The screwdriver's two pieces make a plunger for the blasting box, which bares a code.
        closeUp("zoom7", "main1").holds(item(5)),
        closeUp("zoom8", "main1").holds(item(6)),
        closeUp("zoom9", "main3").opensOnDrop(item(5)).then(33).opensOnDrop(item(6)).until(puzzle(10) >= 1),
        closeUp("zoom10", "main3").dialLock({3, 4, 5, 6}, hit(6)).gives(item(7)),

        // The sorted ore gives up the case that holds the code of the cage.
        closeUp("zoom11", "main1").severalDrops({item(4), item(7)}).gate(board).gives(item(8)),
        closeUp("zoom12", "main4").holds(item(9)),
        closeUp("zoom13", "main2").holds(item(10)),
        examine("iner3", item(10)).opensOnDrop(item(9)).gives(item(12)).usedUpOnceEmptied(),
        examine("iner4", item(8)).opensOnTap().then(8).opensOnDrop(item(12)),
        closeUp("zoom14", "main2").dialLock({10, 8, 7, 4}, hit(12)).usesUp(item(8)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
