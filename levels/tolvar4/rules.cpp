// Level 4, the music room.
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar4() {
    // clang-format off
    const auto board = machine(SelectTwoSwapPuzzle{
        .start = {7, 4, 5, 3, 2, 1, 6, 7},
        .goal = {1, 2, 3, 6, 5, 4, 7, 7},
        .neighbours = {{2, 4, 7}, {1, 3, 7, 8}, {2, 8, 6}, {1, 7, 5}, {4, 7, 8, 6}, {5, 8, 3},
                       {1, 2, 4, 5}, {2, 3, 5, 6}},
        .blank = 7, .settle = true});

    return level(4, {
        // Two items, each with half of the first code inside.
        closeUp("zoom1", "main1").opensOnTap().gives(item(1)).gives(item(2), puzzle(40)),
        closeUp("zoom2", "main1").opensOnDrop(item(1)).gives(item(3)),
        closeUp("zoom3", "main1").opensOnDrop(item(2)).gives(item(4)),
        examine("iner1", item(3)).opensOnTap(),
        examine("iner2", item(4)).opensOnTap(),
        closeUp("zoom4", "main2").dialLock({6, 7, 7, 8}, puzzle(32))
            .clueKnownWhen(allOf({puzzlein(1), puzzlein(2)}))
            .usesUp(item(3)).usesUp(item(4)).gives(item(5)),

        // One lock opens on the code of the next.
        closeUp("zoom5", "main1").holds(item(6)),
        closeUp("zoom6", "main1").opensOnTap().gives(item(7)),
        examine("iner3", item(7)).opensOnTap(),
        closeUp("zoom7", "main2").opensOnDrop(item(6)).then(32).dialLock({1, 1, 1, 3}, puzzlein(3))
            .usesUp(item(7)).until(puzzle(8) >= 1),
        closeUp("zoom8", "main1").dialLock({9, 10}, puzzle(7)).gives(item(8)),

        // The board gives what opens the first door.
        closeUp("zoom9", "main2").severalDrops({item(5), item(8)}).gate(board).gives(item(9)),
        closeUp("zoom10", "main2").opensOnDrop(item(9)).leadsTo("main3"),

        // What opens the second is hidden inside another item.
        closeUp("zoom11", "main2").holds(item(10)),
        closeUp("zoom12", "main3").opensOnDrop(item(10)).gives(item(11)),
        closeUp("zoom13", "main2").opensOnTap().then(6).opensOnDrop(item(11)).gives(item(12)),
        examine("iner4", item(12)).opensOnTap().gives(item(16)).usedUpOnceEmptied(),
        closeUp("zoom14", "main3").opensOnDrop(item(16)).leadsTo("main4"),

        // An order of buttons uncovers the last code.
        closeUp("zoom15", "main4").opensOnTap().gives(item(13)),
        closeUp("zoom16", "main4").opensOnDrop(item(13)).gives(item(14)),
        examine("iner5", item(14)).opensOnTap(),
        closeUp("zoom17", "main4").buttonSequence(9, {2, 4, 5, 6, 8}, puzzlein(5))
            .usesUp(item(14)).until(puzzle(18) >= 1),
        closeUp("zoom18", "main3").dialLock({3, 4, 5, 6}, puzzle(17)).gives(item(15)),
        closeUp("zoom19", "main4").opensOnDrop(item(15)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
