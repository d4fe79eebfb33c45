// Level 33.
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

// Makes a nine-place swap board and a level that passes through it on the way to the last room.
// The start runs from 9 down to 1, and the links between places are listed from both ends, so a
// link added to one place needs its partner: 1 names 8, and 8 names 1. Steps follow the order of
// play, not of their numbers, which is why zoom21 stands before zoom15.
LevelRules tolvar33() {
    // clang-format off
    const auto board = machine(SelectTwoSwapPuzzle{
        .start = {9, 8, 7, 6, 5, 4, 3, 2, 1},
        .goal = inOrder(9),
        .neighbours = {{2, 8}, {1, 3, 5, 6}, {2, 4, 6, 7}, {3, 9}, {2, 8, 6}, {2, 3, 5, 7}, {3, 9, 6},
                       {1, 5}, {7, 4}},
        .glow = SelectTwoSwapPuzzle::green});

    // item(14) is dropped in four places, so each drop names its own hit, 14 for zoom15 up to 17
    // for zoom18; with a shared one, the first drop would count for all four. Each of them keeps
    // the tool, as any may come first. zoom14 waits for hit(7), the drop made in zoom13, because
    // that drop and not a tap brings out its clue.
    return level(33, {
        // An order of buttons, in two halves, wins the code of the first door.
        closeUp("zoom1", "main3").opensOnTap().until(puzzle(3) >= 1),
        closeUp("zoom2", "main1").opensOnTap().until(puzzle(3) >= 1),
        closeUp("zoom3", "main3").buttonSequence(6, {1, 2, 6, 3, 5, 4}, allOf({puzzle(1), puzzle(2)}))
            .gives(item(1)),
        examine("iner1", item(1)).opensOnTap(),
        closeUp("zoom4", "main1").dialLock({8, 6, 5, 9}, puzzlein(1)).usesUp(item(1)).leadsTo("main2"),

        // Two finds open the board, and the board the second door.
        closeUp("zoom5", "main2").seen().until(puzzle(6) >= 1),
        closeUp("zoom6", "main3").dialLock({3, 5, 4, 2}, puzzle(5)).gives(item(2)),
        closeUp("zoom7", "main3").opensOnTap().gives(item(3)),
        closeUp("zoom8", "main2").opensOnDrop(item(3)).gives(item(4)),
        closeUp("zoom9", "main1").opensOnDrop(item(4)).gives(item(5)),
        closeUp("zoom10", "main2").severalDrops({item(2), item(5)}).gate(board).gives(item(6)),
        closeUp("zoom11", "main3").opensOnDrop(item(6)).leadsTo("main4"),

        // The way to the screwdriver.
        closeUp("zoom12", "main4").opensOnTap().gives(item(7)),
        closeUp("zoom13", "main2").opensOnDrop(item(7)).until(puzzle(14) >= 1),
        closeUp("zoom14", "main4").dialLock({3, 4, 2, 5, 6, 7}, hit(7)).gives(item(8)),
        closeUp("zoom21", "main2").opensOnDrop(item(8)).gives(item(14)),

        // It opens four covers, in any order.
        closeUp("zoom15", "main1").opensOnDrop(item(14), hit(14)).keepsTool().gives(item(9)),
        closeUp("zoom16", "main1").opensOnDrop(item(14), hit(15)).keepsTool().gives(item(10)),
        closeUp("zoom17", "main2").opensOnDrop(item(14), hit(16)).keepsTool().gives(item(11)),
        closeUp("zoom18", "main4").opensOnDrop(item(14), hit(17)).keepsTool().gives(item(12)),
        closeUp("zoom19", "main4").severalDrops({item(9), item(10), item(11), item(12)}).gives(item(13)),
        closeUp("zoom20", "main4").opensOnDrop(item(13)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
