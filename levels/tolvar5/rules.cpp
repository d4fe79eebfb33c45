// Level 5: three mechanisms that each uncover something across the room.
#include "puzzles/pair_match.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar5() {
    const auto board = machine(PairMatchPuzzle{.pairs = 7});

    // clang-format off
    return level(5, {
        // The first mechanism uncovers a code.
        closeUp("zoom1", "main2").opensOnTap().gives(item(1)),
        closeUp("zoom2", "main1").opensOnDrop(item(1)).then(68).opensOnTap()
            .leadsTo("zoom3").until(puzzle(2) >= 1),
        closeUp("zoom3", "main1").opensItself(puzzle(2) >= 1).until(puzzle(4) >= 1),
        closeUp("zoom4", "main2").dialLock({4, 3, 2, 5}, puzzle(3)).gives(item(2)),

        // The board, and the way through the first door.
        closeUp("zoom5", "main2").opensOnDrop(item(2)).gate(board).gives(item(3)),
        closeUp("zoom6", "main1").opensOnDrop(item(3)).gives(item(4)),
        closeUp("zoom7", "main2").opensOnDrop(item(4)).leadsTo("main3"),

        // The second mechanism needs two parts, and uncovers another code.
        closeUp("zoom8", "main3").opensOnTap().gives(item(5)),
        closeUp("zoom9", "main3").opensOnTap().gives(item(6)),
        closeUp("zoom10", "main3").opensOnDrop(item(6)).then(30).opensOnDrop(item(5)).then(32).opensOnTap()
            .leadsTo("zoom11").until(puzzle(10) >= 1),
        closeUp("zoom11", "main3").opensItself(puzzle(10) >= 1).until(puzzle(12) >= 1),
        closeUp("zoom12", "main3").dialLock({4, 3, 5, 6}, puzzle(11))
            .gives(item(7)).gives(item(8), puzzle(40)),
        closeUp("zoom13", "main3").opensOnDrop(item(8)).leadsTo("main4"),

        // The third uncovers an item with another inside.
        closeUp("zoom14", "main4").opensOnDrop(item(7)).then(30).opensOnTap()
            .leadsTo("zoom15").until(puzzle(14) >= 1),
        closeUp("zoom15", "main4").opensItself(puzzle(14) >= 1).gives(item(9)),
        examine("iner1", item(9)).opensOnTap().gives(item(15)).usedUpOnceEmptied(),

        // Three locks, each with its code written on an item.
        examine("iner2", item(15)).seen(),
        closeUp("zoom16", "main2").dialLock({6, 2, 4, 7, 10, 9, 8}, puzzlein(2))
            .usesUp(item(15)).gives(item(10)),
        closeUp("zoom17", "main4").opensOnDrop(item(10)).gives(item(11)),
        examine("iner3", item(11)).seen(),
        closeUp("zoom18", "main1").dialLock({3, 2, 4, 5}, puzzlein(3)).usesUp(item(11)).gives(item(12)),
        closeUp("zoom19", "main4").opensOnDrop(item(12)).gives(item(13)),
        examine("iner4", item(13)).seen(),
        closeUp("zoom20", "main4").dialLock({5, 10, 9, 7}, puzzlein(4)).usesUp(item(13)).gives(item(14)),
        closeUp("zoom21", "main1").opensOnDrop(item(14)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
