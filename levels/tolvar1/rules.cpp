// Level 1, the study.
#include "puzzles/slide_into_blank.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar1() {
    const auto board = machine(SlideIntoBlankPuzzle{
        .start = {7, 6, 5, 4, 3, 2, 1, 8},
        .goal = inOrder(8),
        .neighbours = {{2, 6, 4}, {1, 3, 7}, {2, 5}, {1, 5, 6}, {3, 8, 4}, {1, 4, 7}, {6, 2, 8}, {5, 7}},
        .blank = 8,
        .pace = SlideIntoBlankPuzzle::Pace::gentle});

    // clang-format off
    return level(1, {
        // The scissors cut the first button free.
        closeUp("zoom1", "main2").opensOnTap().gives(item(1)),
        closeUp("zoom2", "main2").opensOnTap().then(12).opensOnDrop(item(1)).gives(item(2)),

        // A key wins the hammer, which joins the two pieces of the screwdriver.
        closeUp("zoom3", "main1").opensOnTap().gives(item(3)),
        closeUp("zoom4", "main1").opensOnDrop(item(3)).gives(item(4)),
        closeUp("zoom5", "main1").opensOnTap().gives(item(5)),
        closeUp("zoom6", "main2").opensOnTap().gives(item(6)),
        examine("iner1", item(5)).opensOnDrop(item(6)).then(2).opensOnDrop(item(4))
            .gives(item(14)).usedUpOnceEmptied(),

        // The screwdriver uncovers both halves of the order that wins the second button.
        closeUp("zoom7", "main2").opensOnDrop(item(14)).keepsTool().until(puzzle(10) >= 1),
        closeUp("zoom8", "main2").opensOnDrop(item(14), hit(23)).keepsTool()
            .then(74).follows(hit(8) >= 1).until(puzzle(10) >= 1),
        closeUp("zoom10", "main1").buttonSequence(2, {2, 1, 1, 2, 2, 1}, allOf({hit(14), hit(23)}))
            .gives(item(7)),

        // The buttons open the board, whose key fits the door that zoom8 shows from its other side.
        closeUp("zoom11", "main2").severalDrops({item(2), item(7)}).gate(board).gives(item(8)),
        closeUp("zoom9", "main2").follows(hit(23) >= 1).then(74).opensOnDrop(item(8)).leadsTo("main3"),

        // Four locks, a symbol in each.
        closeUp("zoom12", "main3").opensOnTap().until(puzzle(13) >= 1),
        closeUp("zoom13", "main4").dialLock({5, 4, 2, 6}, puzzle(12)).gives(item(9)),

        closeUp("zoom14", "main4").seen().until(puzzle(19) >= 1),
        closeUp("zoom15", "main3").seen().until(puzzle(19) >= 1),
        closeUp("zoom16", "main4").seen().until(puzzle(19) >= 1),
        closeUp("zoom17", "main3").seen().until(puzzle(19) >= 1),
        closeUp("zoom18", "main4").seen().until(puzzle(19) >= 1),
        closeUp("zoom19", "main3").dialLock({3, 6, 2, 5, 4}, puzzle(40))
            .clueKnownWhen(allOf({puzzle(14), puzzle(15), puzzle(16), puzzle(17), puzzle(18)}))
            .gives(item(10)),

        closeUp("zoom20", "main3").seen().until(puzzle(21) >= 1),
        closeUp("zoom21", "main1").dialLock({5, 2, 4, 3}, puzzle(20)).gives(item(11)),

        closeUp("zoom22", "main4").opensOnTap().until(puzzle(23) >= 1),
        closeUp("zoom23", "main2").buttonSequence(4, {3, 2, 1, 4}, puzzle(22)).gives(item(12)),

        // The symbols give up the last key.
        closeUp("zoom24", "main1").severalDrops({item(9), item(10), item(11), item(12)}).gives(item(13)),
        closeUp("zoom25", "main3").opensOnDrop(item(13)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
