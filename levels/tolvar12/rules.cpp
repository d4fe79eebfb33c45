// Level 12, the sunken shrine.
#include "puzzles/slide_into_blank.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar12() {
    // The goal reversed, but for 10 and 11: a plain reversal could not be solved.
    const auto board =
        machine(SlideIntoBlankPuzzle{.start = {15, 14, 13, 12, 10, 11, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                                     .goal = inOrder(15),
                                     .neighbours = gridLinked(5, 3),
                                     .blank = 15});

    // clang-format off
    return level(12, {
        // A button and a key uncover the code that wins the hammer.
        closeUp("zoom1", "main2").holds(item(1)),
        closeUp("zoom2", "main1").opensOnDrop(item(1)).then(5).opensOnTap().gives(item(2)),
        closeUp("zoom3", "main2").holds(item(3)),
        closeUp("zoom4", "main1").opensOnDrop(item(2)).then(32).opensOnDrop(item(3)).until(puzzle(5) >= 1),
        closeUp("zoom5", "main1").dialLock({3, 2, 4, 5}, hit(3)).gives(item(4)),

        // The hammer cracks an oyster, whose pearl leads to the first gate.
        closeUp("zoom6", "main2").holds(item(5)),
        examine("iner1", item(5)).opensOnDrop(item(4)).gives(item(15)).usedUpOnceEmptied(),
        closeUp("zoom7", "main1").opensOnDrop(item(15)).gives(item(6)),
        closeUp("zoom8", "main1").opensOnDrop(item(6)).leadsTo("main3"),

        // Four medallions give one code, its prize the next, and that the key of the board.
        closeUp("zoom9", "main1").seen().until(puzzle(13) >= 1),
        closeUp("zoom10", "main1").seen().until(puzzle(13) >= 1),
        closeUp("zoom11", "main1").seen().until(puzzle(13) >= 1),
        closeUp("zoom12", "main1").seen().until(puzzle(13) >= 1),
        closeUp("zoom13", "main3").dialLock({5, 2, 3, 4}, puzzle(40))
            .clueKnownWhen(allOf({puzzle(9), puzzle(10), puzzle(11), puzzle(12)})).gives(item(7)),
        examine("iner2", item(7)).opensOnTap(),
        closeUp("zoom14", "main2").dialLock({6, 2, 4, 8}, puzzlein(2)).usesUp(item(7)).gives(item(8)),
        closeUp("zoom15", "main3").opensOnDrop(item(8)).gate(board).gives(item(9)),
        closeUp("zoom16", "main3").opensOnDrop(item(9)).leadsTo("main4"),

        // One symbol wins a starfish casket, another shows the order of its buttons.
        closeUp("zoom17", "main4").holds(item(10)),
        closeUp("zoom18", "main4").opensOnTap().then(7).opensOnDrop(item(10)).gives(item(11)),
        closeUp("zoom19", "main4").holds(item(12)),
        closeUp("zoom20", "main3").opensOnDrop(item(12)).until(puzzlein(3) >= 1),
        examine("iner3", item(11)).buttonSequence(4, {3, 2, 4, 1}, hit(12))
            .gives(item(16)).usedUpOnceEmptied(),

        // The scroll in the casket leads to the screwdriver that opens the way up.
        examine("iner4", item(16)).opensOnTap(),
        closeUp("zoom21", "main4").dialLock({4, 2, 6, 5}, puzzlein(4)).usesUp(item(16)).gives(item(13)),
        closeUp("zoom22", "main2").opensOnDrop(item(13)).gives(item(14)),
        closeUp("zoom23", "main4").opensOnDrop(item(14)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
