// Level 21, the crypt.
#include "puzzles/centre_disc_slide.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar21() {
    const auto board = machine(CentreDiscSlidePuzzle{
        .start = {4, 4, 4, 3, 3, 3, 4, 4, 4, 2, 2, 2, 1, 1, 1, 3, 3, 3, 2, 2, 2, 1, 1, 1, 5},
        .goal = {1, 1, 1, 2, 2, 2, 3, 3, 3, 1, 1, 1, 4, 4, 4, 3, 3, 3, 2, 2, 2, 4, 4, 4, 5},
        .blank = 5});

    // clang-format off
    return level(21, {
        // A note in the scissors' case wins the button of the ossuary's door.
        closeUp("zoom1", "main1").opensOnTap().gives(item(1)),
        examine("iner1", item(1)).opensOnTap().gives(item(15)).usedUpOnceEmptied(),
        examine("iner2", item(15)).seen(),
        closeUp("zoom2", "main1").dialLock({2, 1, 3, 4, 4, 5}, puzzlein(2)).usesUp(item(15)).gives(item(2)),
        closeUp("zoom3", "main1").opensOnDrop(item(2)).leadsTo("main2"),

        // The ossuary's board holds the handle of the second door.
        closeUp("zoom4", "main2").seen().until(puzzle(6) >= 1),
        closeUp("zoom5", "main1").seen().until(puzzle(6) >= 1),
        closeUp("zoom6", "main2").dialLock({2, 5, 8, 3}, puzzle(23))
            .clueKnownWhen(allOf({puzzle(4), puzzle(5)})).gives(item(3)),
        closeUp("zoom7", "main2").holds(item(4)),
        examine("iner3", item(4)).opensOnTap().gives(item(16)).usedUpOnceEmptied(),
        closeUp("zoom8", "main2").severalDrops({item(3), item(16)}).gate(board).gives(item(5)),
        closeUp("zoom9", "main1").opensOnDrop(item(5)).leadsTo("main3"),

        // Among the tombs, a clue under two covers leads to the chapel.
        closeUp("zoom10", "main3").holds(item(6)),
        closeUp("zoom11", "main3").holds(item(7)),
        closeUp("zoom12", "main3").opensOnDrop(item(7)).then(11).opensOnDrop(item(6)).until(puzzle(13) >= 1),
        closeUp("zoom13", "main3").dialLock({1, 2, 3, 4, 5, 6}, hit(6)).gives(item(8)),
        closeUp("zoom14", "main3").opensOnDrop(item(8)).gives(item(9)),
        closeUp("zoom15", "main3").opensOnDrop(item(9)).leadsTo("main4"),

        // The chapel's two symbols uncover another.
        closeUp("zoom16", "main4").holds(item(10)),
        closeUp("zoom17", "main4").holds(item(11)),
        closeUp("zoom18", "main3").opensOnDrop(item(10)).then(64).opensOnDrop(item(11)).until(puzzle(19) >= 1),
        closeUp("zoom19", "main4").dialLock({4, 5, 6, 7}, hit(11)).gives(item(12)),
        examine("iner4", item(12)).opensOnTap(),
        closeUp("zoom20", "main4").buttonSequence(6, {5, 2, 4, 1, 3, 6}, puzzlein(4))
            .usesUp(item(12)).gives(item(13)),

        // The last key opens the sexton's notebook, and that the way out.
        closeUp("zoom21", "main3").holds(item(14)),
        examine("iner5", item(14)).opensOnDrop(item(13)),
        closeUp("zoom22", "main4").dialLock({8, 7, 10, 9}, hit(13))
            .usesUp(item(13)).usesUp(item(14)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
