// Level 23, the theatre.
#include "puzzles/slide_into_blank.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar23() {
    // clang-format off
    const auto board = machine(SlideIntoBlankPuzzle{
        .start = {6, 5, 4, 3, 2, 1, 7},
        .goal = inOrder(7),
        .neighbours = {{6, 2, 7}, {1, 3}, {2, 4, 7}, {3, 5, 7}, {4, 6}, {5, 1, 7}, {1, 3, 4, 6}},
        .blank = 7});

    return level(23, {
        // A playbill in each room; together they win the scissors.
        closeUp("zoom1", "main4").seen().until(puzzle(5) >= 1),
        closeUp("zoom2", "main1").seen().until(puzzle(5) >= 1),
        closeUp("zoom3", "main3").seen().until(puzzle(5) >= 1),
        closeUp("zoom4", "main2").seen().until(puzzle(5) >= 1),
        closeUp("zoom5", "main1").dialLock({3, 4, 5, 6}, puzzle(17))
            .clueKnownWhen(allOf({puzzle(1), puzzle(2), puzzle(3), puzzle(4)}))
            .gives(item(1)),

        // From the puppet booth on, each reward carries the code of the next lock.
        closeUp("zoom6", "main2").opensOnDrop(item(1)).then(26).opensOnTap().until(puzzle(7) >= 1),
        closeUp("zoom7", "main3").dialLock({4, 8, 7, 5}, puzzle(6)).gives(item(2)),
        examine("iner1", item(2)).opensOnTap(),
        closeUp("zoom8", "main4").dialLock({3, 4, 1, 2}, puzzlein(1)).usesUp(item(2)).gives(item(3)),
        closeUp("zoom9", "main4").opensOnDrop(item(3)).gives(item(4)),
        examine("iner2", item(4)).opensOnTap(),
        closeUp("zoom10", "main2").dialLock({3, 4, 5, 6}, puzzlein(2)).usesUp(item(4)).gives(item(5)),
        examine("iner3", item(5)).opensOnTap(),
        closeUp("zoom11", "main1").dialLock({7, 6, 5, 4}, puzzlein(3)).usesUp(item(5)).gives(item(6)),

        // A shorter trail, open from the start.
        closeUp("zoom12", "main1").holds(item(7)),
        examine("iner4", item(7)).opensOnTap(),
        closeUp("zoom13", "main4").dialLock({2, 5, 4, 3}, puzzlein(4)).usesUp(item(7)).gives(item(8)),
        examine("iner5", item(8)).opensOnTap(),
        closeUp("zoom14", "main2").dialLock({6, 5, 4, 3}, puzzlein(5)).usesUp(item(8)).gives(item(9)),

        // The trails meet at the board, whose mask opens the street doors.
        closeUp("zoom15", "main1").severalDrops({item(6), item(9)}).gate(board).gives(item(10)),
        closeUp("zoom16", "main3").opensOnDrop(item(10)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
