// Level 18, the great hall.
#include "puzzles/slide_into_blank.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar18() {
    const auto board = machine(SlideIntoBlankPuzzle{
        .start = {6, 5, 4, 3, 2, 1, 7},
        .goal = inOrder(7),
        .neighbours = {{6, 2, 7}, {1, 3, 7}, {2, 4, 7}, {3, 5, 7}, {4, 6, 7}, {5, 1, 7}, {1, 2, 3, 4, 5, 6}},
        .blank = 7});

    // clang-format off
    return level(18, {
        // Four banners spell the lock that holds the scissors.
        closeUp("zoom1", "main1").seen().until(puzzle(5) >= 1),
        closeUp("zoom2", "main2").seen().until(puzzle(5) >= 1),
        closeUp("zoom3", "main2").seen().until(puzzle(5) >= 1),
        closeUp("zoom4", "main1").seen().until(puzzle(5) >= 1),
        closeUp("zoom5", "main2").dialLock({3, 2, 4, 5}, puzzle(22))
            .clueKnownWhen(allOf({puzzle(1), puzzle(2), puzzle(3), puzzle(4)})).gives(item(1)),

        // What they cut free tells how to win the key of the door.
        closeUp("zoom6", "main2").opensOnDrop(item(1)).gives(item(2)),
        examine("iner1", item(2)).opensOnTap(),
        closeUp("zoom7", "main1").dialLock({6, 2, 4, 5, 3}, puzzlein(1)).usesUp(item(2)).gives(item(3)),
        closeUp("zoom8", "main2").opensOnDrop(item(3)).leadsTo("main3"),

        // Two more locks hold what opens the board.
        closeUp("zoom9", "main4").holds(item(4)),
        closeUp("zoom10", "main3").opensOnDrop(item(4)).until(puzzle(11) >= 1),
        closeUp("zoom11", "main4").dialLock({2, 3, 4, 5}, hit(4)).gives(item(5)),
        closeUp("zoom12", "main3").holds(item(6)),
        examine("iner2", item(6)).opensOnTap(),
        closeUp("zoom13", "main2").dialLock({3, 6, 5}, puzzlein(2)).usesUp(item(6)).gives(item(7)),
        closeUp("zoom14", "main1").severalDrops({item(5), item(7)}).gate(board)
            .gives(item(8)).gives(item(9), puzzle(23)).gives(item(10), puzzle(24)),

        // Each of its three rewards is traded for another.
        closeUp("zoom15", "main1").opensOnDrop(item(8)).gives(item(11)),
        closeUp("zoom16", "main2").opensOnDrop(item(9)).gives(item(12)),
        closeUp("zoom17", "main3").opensOnDrop(item(10)).gives(item(13)),
        closeUp("zoom18", "main4").severalDrops({item(11), item(12), item(13)}).gives(item(14)),

        // The knight gives the crank of the portcullis for his sword.
        examine("iner3", item(14)).opensOnTap(),
        closeUp("zoom19", "main4").dialLock({3, 1, 1, 1}, puzzlein(3)).usesUp(item(14)).gives(item(15)),
        closeUp("zoom20", "main2").opensOnDrop(item(15)).gives(item(16)),
        closeUp("zoom21", "main4").opensOnDrop(item(16)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
