// Level 20, the alchemist's tower.
#include "puzzles/slide_into_blank.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar20() {
    const auto board = machine(SlideIntoBlankPuzzle{
        .start = {8, 7, 6, 5, 4, 3, 2, 1, 9},
        .goal = inOrder(9),
        .neighbours =
            {{5, 2}, {1, 9, 3}, {2, 4, 9}, {3, 8}, {1, 6}, {5, 7, 9}, {6, 8, 9}, {4, 7}, {2, 3, 6, 7}},
        .blank = 9});

    // clang-format off
    return level(20, {
        // The scissors cut free the button of the laboratory's door.
        closeUp("zoom1", "main1").seen().until(puzzle(2) >= 1),
        closeUp("zoom2", "main1").dialLock({3, 4, 2}, puzzle(1)).gives(item(1)),
        closeUp("zoom3", "main1").opensOnDrop(item(1)).gives(item(2)),
        closeUp("zoom4", "main1").opensOnDrop(item(2)).leadsTo("main2"),

        // Two locks hold what moves the bookcase.
        closeUp("zoom5", "main2").seen().until(puzzle(6) >= 1),
        closeUp("zoom6", "main1").dialLock({2, 3, 4}, puzzle(5)).gives(item(3)),
        closeUp("zoom7", "main2").seen().until(puzzle(8) >= 1),
        closeUp("zoom8", "main2").dialLock({2, 3, 4}, puzzle(7)).gives(item(4)).gives(item(5), puzzle(25)),
        closeUp("zoom9", "main2").severalDrops({item(3), item(4)}).leadsTo("zoom10").until(puzzle(9) >= 1),
        closeUp("zoom10", "main2").opensItself(puzzle(9) >= 1).leadsTo("main3"),

        // Three more feed the furnace, which hides the board.
        examine("iner2", item(5)).seen(),
        closeUp("zoom12", "main4").buttonSequence(8, {7, 6, 3, 8, 1}, puzzlein(2))
            .usesUp(item(5)).gives(item(6)),
        closeUp("zoom13", "main4").seen().until(puzzle(14) >= 1),
        closeUp("zoom14", "main3").buttonSequence(5, {5, 4, 1, 2}, puzzle(13)).gives(item(7)),
        closeUp("zoom15", "main4").seen().until(puzzle(16) >= 1),
        closeUp("zoom16", "main3").dialLock({2, 5, 4, 3}, puzzle(15)).gives(item(8)),
        closeUp("zoom17", "main1").severalDrops({item(6), item(7), item(8)}).gate(board).gives(item(9)),

        // The furnace's reward carries this answer, but the lock takes it as soon as item 8 is in.
        examine("iner1", item(9)).opensOnTap(),
        closeUp("zoom18", "main3").dialLock({4, 3, 2, 5, 6}, hit(8)).usesUp(item(9)).gives(item(10)),

        // The four elements spell the last lock; sun and moon open the way out.
        closeUp("zoom19", "main4").seen().until(puzzle(23) >= 1),
        closeUp("zoom20", "main4").seen().until(puzzle(23) >= 1),
        closeUp("zoom21", "main3").seen().until(puzzle(23) >= 1),
        closeUp("zoom22", "main3").seen().until(puzzle(23) >= 1),
        closeUp("zoom23", "main3").dialLock({2, 3, 4, 5}, puzzle(49))
            .clueKnownWhen(allOf({puzzle(19), puzzle(20), puzzle(21), puzzle(22)})).gives(item(11)),
        closeUp("zoom24", "main4").severalDrops({item(10), item(11)}).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
