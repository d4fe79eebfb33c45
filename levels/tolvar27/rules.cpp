// Level 27, the log cabin.
#include "puzzles/slide_into_blank.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar27() {
    // clang-format off
    // Three boards, a line each. On the first, only every other deal can be solved.
    const auto boards = machine(SlideIntoBlankPuzzle{
        .start = {4, 5, 6, 3, 2, 1,
                  5, 4, 6, 2, 1, 3,
                  5, 4, 6, 3, 2, 1},
        .goal = {1, 2, 3, 6, 4, 5,
                 3, 1, 2, 6, 4, 5,
                 1, 2, 3, 6, 4, 5},
        .neighbours = {{3, 4, 5}, {3, 4, 5}, {2, 1, 6}, {2, 1, 6}, {2, 1, 6}, {3, 4, 5},
                       {12, 8, 10}, {9, 7, 12}, {8, 10}, {7, 11, 9}, {10, 12}, {7, 11, 8},
                       {14, 18, 16}, {13, 15, 18}, {16, 14, 17}, {15, 17, 13}, {18, 16, 15}, {13, 17, 14}},
        .blank = 6});

    return level(27, {
        // Three finds open the cupboard with the hammer.
        closeUp("zoom1", "main1").opensOnTap().gives(item(1)),
        closeUp("zoom2", "main2").holds(item(2)),
        closeUp("zoom3", "main2").opensOnTap().gives(item(3)),
        examine("iner1", item(2)).opensOnTap().gives(item(16)).usedUpOnceEmptied(),
        closeUp("zoom4", "main2").severalDrops({item(1), item(3), item(16)}).gives(item(4)),

        // The boards give up the code of the loft.
        closeUp("zoom5", "main1").seen().until(puzzle(6) >= 1),
        closeUp("zoom6", "main1").dialLock({2, 3, 4, 5}, puzzle(5)).gives(item(5)),
        closeUp("zoom7", "main2").opensOnDrop(item(5)).gives(item(6)),
        closeUp("zoom8", "main2").severalDrops({item(4), item(6)}).gate(boards).gives(item(7)),
        examine("iner2", item(7)).opensOnTap(),
        closeUp("zoom9", "main1").dialLock({9, 10, 7, 2, 6}, puzzlein(2)).usesUp(item(7)).leadsTo("main3"),

        // The loft holds the symbol that opens the porch.
        closeUp("zoom10", "main3").seen().until(puzzle(11) >= 1),
        closeUp("zoom11", "main3").dialLock({5, 7, 4, 3, 6}, puzzle(10)).gives(item(8)),
        closeUp("zoom12", "main3").seen().until(puzzle(13) >= 1),
        closeUp("zoom13", "main3").dialLock({2, 3, 4, 1}, puzzle(12)).gives(item(9)),
        closeUp("zoom14", "main3").severalDrops({item(8), item(9)}).gives(item(10)),
        closeUp("zoom15", "main3").opensOnDrop(item(10)).gives(item(11)),
        closeUp("zoom19", "main3").holds(item(13)),
        closeUp("zoom16", "main2").opensOnDrop(item(11)).leadsTo("main4"),

        // The porch's two locks win the screwdriver, and that the key of the front door.
        closeUp("zoom17", "main2").seen().until(puzzle(18) >= 1),
        closeUp("zoom18", "main4").dialLock({6, 5, 4, 2}, puzzle(17)).gives(item(12)),
        examine("iner3", item(13)).opensOnDrop(item(12)).gives(item(17)).usedUpOnceEmptied(),
        examine("iner4", item(17)).seen(),
        closeUp("zoom20", "main4").dialLock({5, 8, 4, 3}, puzzlein(4)).usesUp(item(17)).gives(item(14)),
        closeUp("zoom21", "main2").opensOnTap().then(20).opensOnDrop(item(14)).gives(item(15)),
        closeUp("zoom22", "main1").opensOnDrop(item(15)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
