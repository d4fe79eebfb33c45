// Level 7: the cargo hold.
#include "puzzles/slide_into_blank.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar7() {
    const auto board = machine(SlideIntoBlankPuzzle{
        .start = {7, 4, 2, 5, 6, 1, 3},
        .goal = {2, 1, 3, 4, 5, 6, 7},
        .neighbours = {{4, 2}, {1, 3, 5}, {2, 7, 6}, {1, 5}, {2, 4, 6}, {7, 3, 5}, {3, 6}},
        .blank = 7});

    // clang-format off
    return level(7, {
        // Three finds together win the hammer, which gets at the board.
        closeUp("zoom1", "main2").seen().until(puzzle(2) >= 1),
        closeUp("zoom2", "main1").buttonSequence(9, {1, 4, 5, 2, 3, 6, 8}, puzzle(1)).gives(item(1)),
        closeUp("zoom3", "main2").seen().until(puzzle(4) >= 1),
        closeUp("zoom4", "main1").dialLock({4, 2, 3, 5}, puzzle(3)).gives(item(2)),
        closeUp("zoom5", "main2").opensOnTap().gives(item(3)),
        closeUp("zoom6", "main2").severalDrops({item(1), item(2), item(3)}).gives(item(4)),
        closeUp("zoom7", "main2").opensOnDrop(item(4)).gate(board).gives(item(5)),

        // The winch lets down a crate with the piece that opens the gate.
        closeUp("zoom8", "main1").opensOnDrop(item(5)).then(2).opensOnTap()
            .leadsTo("zoom9").until(puzzle(8) >= 1),
        closeUp("zoom9", "main1").opensItself(puzzle(8) >= 1).gives(item(6)),
        closeUp("zoom10", "main2").opensOnDrop(item(6)).leadsTo("main3"),

        // A button wins a key, and the key the code that guards a locked symbol.
        closeUp("zoom11", "main4").holds(item(7)),
        closeUp("zoom12", "main1").opensOnDrop(item(7)).gives(item(8)),
        closeUp("zoom13", "main3").opensOnDrop(item(8)).then(63).opensOnTap().until(puzzle(14) >= 1),
        closeUp("zoom14", "main4").dialLock({2, 3, 4, 5, 6}, puzzle(13)).gives(item(9)),
        closeUp("zoom15", "main3").seen().until(puzzlein(1) >= 1),
        examine("iner1", item(9)).dialLock({4, 6, 8, 2}, puzzle(15)).gives(item(13)).usedUpOnceEmptied(),
        closeUp("zoom16", "main4").opensOnDrop(item(13)).gives(item(10)),

        // From here each lock holds the clue of the next.
        closeUp("zoom17", "main3").opensOnDrop(item(10)).leadsTo("zoom18").until(hit(10) >= 1),
        closeUp("zoom18", "main3").opensItself(hit(10) >= 1).until(puzzle(19) >= 1),
        closeUp("zoom19", "main3").dialLock({2, 3, 4}, puzzle(18)).until(puzzle(20) >= 1),
        closeUp("zoom20", "main4").dialLock({2, 4, 3, 5}, puzzle(19)).gives(item(11)),
        closeUp("zoom21", "main4").seen().until(puzzle(22) >= 1),
        examine("iner2", item(11)).opensOnTap(),
        closeUp("zoom22", "main4").dialLock({9, 10, 7}, puzzle(42))
            .clueKnownWhen(allOf({puzzle(21), puzzlein(2)})).usesUp(item(11)).gives(item(12)),
        closeUp("zoom23", "main4").opensOnDrop(item(12)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
