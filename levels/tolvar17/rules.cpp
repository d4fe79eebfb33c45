// Level 17: the print shop.
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

// Builds the rules of level 17, in which item 1 is used on two bundles and the later rooms follow
// from what they hold. Neither drop uses the tool up, so either bundle can come first; the second
// records its drop in hit(15), a number above the last item, 14, to keep the two apart. Item 2
// goes into item 3, which has to be kept until zoom4, since its clue is read there. Items 5 and 7
// then lead to main3, and items 9, 10 and 11 to the board. Its item 13 holds the clue for the last
// lock.
LevelRules tolvar17() {
    // The five places form a single row, so a piece moves only one place per swap. This start
    // needs nine swaps, one fewer than a full reversal: four take the 5 to the end, three bring
    // the 4 next to it, leaving 2, 3, 1, 4, 5, and two move the 1 to the front.
    const auto board = machine(SelectTwoSwapPuzzle{.start = {5, 4, 2, 3, 1},
                                                   .goal = inOrder(5),
                                                   .neighbours = gridLinked(5, 1),
                                                   .settle = true,
                                                   .lingers = true,
                                                   .rescale = true});

    // clang-format off
    return level(17, {
        // The scissors open two bundles, whose finds together tell where the hammer is.
        closeUp("zoom1", "main1").opensOnTap().gives(item(1)),
        closeUp("zoom2", "main1").opensOnDrop(item(1)).keepsTool().gives(item(2)),
        closeUp("zoom3", "main1").opensOnDrop(item(1), hit(15)).keepsTool().gives(item(3)),
        examine("iner1", item(3)).opensOnDrop(item(2)).then(7).opensOnTap(),
        closeUp("zoom4", "main1").dialLock({2, 3, 7, 6, 5, 4}, puzzlein(1)).usesUp(item(3)).gives(item(4)),
        closeUp("zoom5", "main1").opensOnDrop(item(4)).leadsTo("main2"),

        // Five playbills hang in two rooms.
        closeUp("zoom6", "main1").seen().until(puzzle(11) >= 1),
        closeUp("zoom7", "main2").seen().until(puzzle(11) >= 1),
        closeUp("zoom8", "main1").seen().until(puzzle(11) >= 1),
        closeUp("zoom9", "main2").seen().until(puzzle(11) >= 1),
        closeUp("zoom10", "main1").seen().until(puzzle(11) >= 1),
        closeUp("zoom11", "main2").dialLock({2, 3, 4, 5, 6}, puzzle(28))
            .clueKnownWhen(allOf({puzzle(6), puzzle(7), puzzle(8), puzzle(9), puzzle(10)})).gives(item(5)),
        closeUp("zoom12", "main2").opensOnTap().gives(item(6)),
        closeUp("zoom13", "main1").opensOnDrop(item(6)).then(2).opensOnTap().gives(item(7)),
        closeUp("zoom14", "main2").severalDrops({item(5), item(7)}).gives(item(8)),
        closeUp("zoom15", "main2").opensOnDrop(item(8)).leadsTo("main3"),

        // Three symbols win a fourth, which gets at the board.
        closeUp("zoom16", "main3").seen().until(puzzle(17) >= 1),
        closeUp("zoom17", "main4").dialLock({3, 4, 5, 2}, puzzle(16)).gives(item(9)),
        closeUp("zoom18", "main4").seen().until(puzzle(19) >= 1),
        closeUp("zoom19", "main3").dialLock({4, 3, 2, 5}, puzzle(18)).gives(item(10)),
        closeUp("zoom20", "main3").seen().until(puzzle(21) >= 1),
        closeUp("zoom21", "main4").dialLock({3, 4, 2, 5}, puzzle(20)).gives(item(11)),
        closeUp("zoom22", "main3").severalDrops({item(9), item(10), item(11)}).gives(item(12)),
        closeUp("zoom23", "main4").opensOnDrop(item(12)).gate(board).gives(item(13)),
        examine("iner2", item(13)).opensOnTap(),
        closeUp("zoom24", "main3").buttonSequence(2, {1, 2, 1, 2}, puzzlein(2)).usesUp(item(13)).gives(item(14)),
        closeUp("zoom25", "main4").opensOnDrop(item(14)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
