// Level 6: the captain's cabin.
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar6() {
    const auto board = machine(SelectTwoSwapPuzzle{.start = {1, 1, 1, 3, 3, 3, 2, 2, 2, 4, 4, 4},
                                                   .goal = {2, 2, 2, 4, 4, 4, 1, 1, 1, 3, 3, 3},
                                                   .neighbours = allLinked(12)});

    // clang-format off
    return level(6, {
        // A button and a key open the board, and the board yields the hammer for the gun room's door.
        closeUp("zoom1", "main2").opensOnTap().gives(item(1)),
        closeUp("zoom2", "main1").opensOnDrop(item(1)).gives(item(2)),
        closeUp("zoom3", "main1").seen().until(puzzle(5) >= 1),
        closeUp("zoom4", "main2").seen().until(puzzle(5) >= 1),
        closeUp("zoom5", "main1").dialLock({4, 8, 13, 9, 10, 9, 5, 11}, puzzle(40))
            .clueKnownWhen(allOf({puzzle(3), puzzle(4)})).gives(item(3)),
        closeUp("zoom6", "main1").severalDrops({item(2), item(3)}).gate(board).gives(item(4)),
        closeUp("zoom7", "main2").opensOnDrop(item(4)).leadsTo("main3"),

        // The two pieces work the firing lock: the cannon goes off and bursts a keg.
        closeUp("zoom8", "main3").opensOnTap().gives(item(5)),
        closeUp("zoom9", "main3").holds(item(6)),
        closeUp("zoom10", "main3").opensOnDrop(item(5)).then(30).opensOnTap().then(38).opensOnDrop(item(6))
            .leadsTo("zoom11").until(hit(6) >= 1),
        closeUp("zoom11", "main3").opensItself(hit(6) >= 1).leadsTo("zoom12").until(puzzle(11) >= 1),
        closeUp("zoom12", "main3").opensItself(puzzle(11) >= 1).gives(item(7)),

        // What lay in the keg tells the way to the key, and the key uncovers the chart room's symbol.
        examine("iner1", item(7)).opensOnTap(),
        closeUp("zoom13", "main2").dialLock({3, 1, 1}, puzzlein(1)).usesUp(item(7)).gives(item(8)),
        closeUp("zoom14", "main3").opensOnDrop(item(8)).leadsTo("zoom15").until(hit(8) >= 1),
        closeUp("zoom15", "main2").opensItself(hit(8) >= 1).gives(item(9)),
        closeUp("zoom16", "main1").opensOnDrop(item(9)).leadsTo("main4"),

        // Two more symbols win the order of the buttons on the way out.
        closeUp("zoom17", "main4").seen().until(puzzle(18) >= 1),
        closeUp("zoom18", "main4").dialLock({4, 6, 1, 3, 2, 5, 1, 1}, puzzle(17)).gives(item(10)),
        closeUp("zoom19", "main4").holds(item(11)),
        examine("iner2", item(10)).opensOnTap(),
        closeUp("zoom20", "main3").dialLock({8, 6, 4, 2}, puzzlein(2))
            .then(24).opensOnDrop(item(11)).first({removeItem(item(10))}).until(puzzle(21) >= 1),
        closeUp("zoom21", "main4").buttonSequence(9, {1, 2, 3, 4, 5, 6, 7, 8, 9}, hit(11)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
