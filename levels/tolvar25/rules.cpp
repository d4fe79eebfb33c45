// Level 25, the bank vault.
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

// Builds the rules of one level from a swapping board and a list of close-ups and examined items,
// tied together by the item numbers they give and want. Three branches yield items 4, 6 and 8, and
// all three must be in at zoom17 before the board gates item 9. Item 5, won apart from them, opens
// item 9, and from there each reward leads to the next until item 13 ends the level. The board's
// start and goal each hold six 1s, six 2s and six 3s, a balance to keep, since swaps only move
// values about.
LevelRules tolvar25() {
    // clang-format off
    const auto board = machine(SelectTwoSwapPuzzle{
        .start = {1, 3, 2, 3, 1, 2, 2, 2, 3, 3, 1, 2, 2, 1, 3, 1, 1, 3},
        .goal = {3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2, 1},
        .neighbours = allLinked(18),
        .instant = true, .rescale = true});

    // Numbers must stay in step: puzzle(n) goes with zoom n and puzzlein(n) with iner n, so iner5
    // shows the clue that zoom19 awaits as puzzlein(5). The clue in zoom5 waits for puzzle(6) to
    // reach 2, not 1, because zoom6 has two stages and its button sequence, which needs that clue,
    // comes second. The lock in zoom14 draws on five clues, so it uses puzzle(23), a number past
    // the last close-up, zoom22.
    return level(25, {
        // A button and a key uncover the two switches of the alarm box.
        closeUp("zoom1", "main1").holds(item(1)),
        examine("iner1", item(1)).opensOnTap(),
        closeUp("zoom2", "main2").buttonSequence(4, {2, 3, 4, 1}, puzzlein(1)).usesUp(item(1)).gives(item(2)),
        closeUp("zoom3", "main1").seen().until(puzzle(4) >= 1),
        closeUp("zoom4", "main3").dialLock({2, 5, 3, 4}, puzzle(3)).gives(item(3)),
        closeUp("zoom5", "main1").seen().until(puzzle(6) >= 2),
        closeUp("zoom6", "main4")
            .severalDrops({item(2), item(3)}).first({when(on("zoom6"), {hide("loadMc1")})})
            .then(2).buttonSequence(2, {1, 2, 1, 2, 2}, puzzle(5)).first({when(on("zoom6"), {show("loadMc1")})})
            .gives(item(4)),

        // Three more locks, one with its code spread over five banknotes.
        closeUp("zoom7", "main1").seen().until(puzzle(8) >= 1),
        closeUp("zoom8", "main4").dialLock({5, 2, 3, 4}, puzzle(7)).gives(item(5)),

        closeUp("zoom9", "main1").seen().until(puzzle(14) >= 1),
        closeUp("zoom10", "main1").seen().until(puzzle(14) >= 1),
        closeUp("zoom11", "main2").seen().until(puzzle(14) >= 1),
        closeUp("zoom12", "main3").seen().until(puzzle(14) >= 1),
        closeUp("zoom13", "main4").seen().until(puzzle(14) >= 1),
        closeUp("zoom14", "main4").dialLock({1, 5, 3, 4, 2}, puzzle(23))
            .clueKnownWhen(allOf({puzzle(9), puzzle(10), puzzle(11), puzzle(12), puzzle(13)}))
            .gives(item(6)),

        closeUp("zoom15", "main1").holds(item(7)),
        examine("iner2", item(7)).opensOnTap(),
        closeUp("zoom16", "main4").buttonSequence(9, {2, 1, 5, 4, 7, 8, 9, 6}, puzzlein(2))
            .usesUp(item(7)).gives(item(8)),

        // The board's reward has two things nested inside it.
        closeUp("zoom17", "main3").severalDrops({item(4), item(6), item(8)}).gate(board).gives(item(9)),
        examine("iner3", item(9)).opensOnDrop(item(5)).gives(item(14)).usedUpOnceEmptied(),
        closeUp("zoom18", "main2").holds(item(10)),
        examine("iner4", item(14)).opensOnDrop(item(10)).gives(item(15)).usedUpOnceEmptied(),
        examine("iner5", item(15)).opensOnTap(),

        // Three strongboxes, one after the other, hold the key of the great door.
        closeUp("zoom19", "main3").dialLock({3, 4, 5, 6}, puzzlein(5)).usesUp(item(15)).gives(item(11)),
        closeUp("zoom20", "main3").opensOnDrop(item(11)).gives(item(12)),
        examine("iner6", item(12)).opensOnTap(),
        closeUp("zoom21", "main3").dialLock({6, 8, 10, 7}, puzzlein(6)).usesUp(item(12)).gives(item(13)),
        closeUp("zoom22", "main4").opensOnDrop(item(13)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
