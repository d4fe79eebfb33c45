// Level 16: the toy shop.
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

// Builds the rules of level 16, where separate lines of play meet in zoom14: items 2 and 3 come
// from two locks, items 4 and 5 from zoom13 once both drums are open. The item 6 they win gets at
// the board together with item 7. The board's item 8 is dropped in zoom19, which makes the code of
// zoom20 known, and item 9 from there ends the level. Flags 25, 27, 40 and 41 lie above the last
// close-up, 21, so they clash with none.
LevelRules tolvar16() {
    // There are four kinds of piece, three of each, in start and goal alike; swaps cannot change
    // these counts, so an edit to one list must keep them equal. Pieces of a kind are
    // interchangeable: place 4 needs a 2, and those from places 3, 9 and 12 serve equally.
    const auto board = machine(SelectTwoSwapPuzzle{.start = {4, 3, 2, 1, 4, 3, 1, 4, 2, 3, 1, 2},
                                                   .goal = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4},
                                                   .neighbours = gridLinked(3, 4),
                                                   .settle = true,
                                                   .lingers = true,
                                                   .rescale = true});
    // Shared by the exits of zoom11 and zoom12, by zoom13, which opens on it, and by zoom10, a
    // clue to both locks that must last until the second is solved. If zoom11 is solved first,
    // puzzle(12) is still 0 and the way leads to main2; solving zoom12 then makes this true and
    // leads to zoom13.
    const Condition bothDrums = allOf({puzzle(11), puzzle(12)});

    // clang-format off
    return level(16, {
        // The scissors cut the ribbon across the door.
        closeUp("zoom1", "main1").seen().until(puzzle(2) >= 1),
        closeUp("zoom2", "main1").buttonSequence(9, {1, 3, 4, 5, 6, 7, 8}, puzzle(1)).gives(item(1)),
        closeUp("zoom3", "main1").opensOnDrop(item(1)).leadsTo("main2"),

        closeUp("zoom4", "main2").seen().until(puzzle(5) >= 1),
        closeUp("zoom5", "main3").dialLock({6, 4, 5, 3}, puzzle(4)).gives(item(2)),
        closeUp("zoom6", "main4").seen().until(puzzle(7) >= 1),
        closeUp("zoom7", "main2").dialLock({2, 3, 4, 5}, puzzle(6)).gives(item(3)),

        // The first drum to open backs out to the room; the second raises the theatre's curtain.
        closeUp("zoom8", "main4").seen().until(puzzle(11) >= 1),
        closeUp("zoom9", "main4").seen().until(puzzle(12) >= 1),
        closeUp("zoom10", "main3").seen().until(bothDrums),
        closeUp("zoom11", "main2").dialLock({6, 5, 9}, puzzle(40)).clueKnownWhen(allOf({puzzle(8), puzzle(10)}))
            .leadsTo("zoom13", bothDrums).leadsTo("main2", puzzle(12) == 0).until(puzzle(11) >= 1),
        closeUp("zoom12", "main2").dialLock({3, 4, 2}, puzzle(41)).clueKnownWhen(allOf({puzzle(9), puzzle(10)}))
            .leadsTo("zoom13", bothDrums).leadsTo("main2", puzzle(11) == 0).until(puzzle(12) >= 1),
        closeUp("zoom13", "main2").opensItself(bothDrums).gives(item(4)).gives(item(5), puzzle(27)),
        closeUp("zoom14", "main3").severalDrops({item(2), item(3), item(4), item(5)}).gives(item(6)),

        // The tin robot keeps the key of the jack-in-the-box.
        closeUp("zoom15", "main3").seen().until(puzzle(17) >= 1),
        closeUp("zoom16", "main3").seen().until(puzzle(17) >= 1),
        closeUp("zoom17", "main4").dialLock({4, 2, 6, 8}, puzzle(25))
            .clueKnownWhen(allOf({puzzle(15), puzzle(16)})).gives(item(7)),
        closeUp("zoom18", "main2").severalDrops({item(6), item(7)}).gate(board).gives(item(8)),
        closeUp("zoom19", "main3").opensOnDrop(item(8)).until(puzzle(20) >= 1),
        closeUp("zoom20", "main4").dialLock({3, 2, 5, 4}, hit(8)).gives(item(9)),
        closeUp("zoom21", "main4").opensOnDrop(item(9)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
