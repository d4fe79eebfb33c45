// Level 14: the clockmaker's.
#include "puzzles/slide_into_blank.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

// Builds the rules of level 14: a sliding board, then the close-ups, linked by the items and flags
// that pass between them. The board is a ring of eight places round a hub, place 9, which touches
// them all; the blank, also 9, starts in place 1 and has to end in the hub. Items 1, 3 and 4
// together lead by way of items 5 and 6 to the board, whose item 7 opens main4. Filling zoom16
// there opens zoom17 for item 12, whose clue wins item 13; with items 14 and 15 that earns item
// 16, which ends the level.
LevelRules tolvar14() {
    // clang-format off
    const auto board = machine(SlideIntoBlankPuzzle{
        .start = {9, 8, 7, 6, 5, 3, 2, 1, 4},
        .goal = {4, 5, 8, 7, 6, 2, 3, 1, 9},
        .neighbours = {{8, 2, 9}, {1, 3, 9}, {2, 4, 9}, {3, 5, 9}, {4, 6, 9}, {5, 7, 9}, {6, 8, 9}, {7, 1, 9},
                       {1, 2, 3, 4, 5, 6, 7, 8}},
        .blank = 9});

    // The number in puzzle() is that of a close-up: zoom1 stays in play until puzzle(3), the flag
    // of zoom3, is set. Flags 41 and 42 lie above the last close-up, 27, and join several clues
    // for one lock; 41 takes puzzle(1) and puzzle(2) together. A close-up given either number
    // would share its flag.
    return level(14, {
        // Three tools go back on their board.
        closeUp("zoom1", "main1").seen().until(puzzle(3) >= 1),
        closeUp("zoom2", "main1").seen().until(puzzle(3) >= 1),
        closeUp("zoom3", "main2").dialLock({3, 2, 5, 6, 4, 7}, puzzle(41))
            .clueKnownWhen(allOf({puzzle(1), puzzle(2)})).gives(item(1)),
        closeUp("zoom4", "main1").opensOnTap().gives(item(2)),
        closeUp("zoom5", "main2").opensOnDrop(item(2)).gives(item(3)),
        closeUp("zoom6", "main3").seen().until(puzzle(7) >= 1),
        closeUp("zoom7", "main2").dialLock({4, 3, 2, 5}, puzzle(6)).gives(item(4)),
        closeUp("zoom8", "main3").severalDrops({item(1), item(3), item(4)}).gives(item(5)),

        // Two clocks in the shop keep the way up to the tower.
        closeUp("zoom9", "main1").opensOnDrop(item(5)).gives(item(6)),
        closeUp("zoom10", "main1").opensOnDrop(item(6)).gate(board).gives(item(7)),
        closeUp("zoom11", "main3").opensOnDrop(item(7)).leadsTo("main4"),

        // Four finds set the tower clock going.
        closeUp("zoom12", "main4").holds(item(8)),
        closeUp("zoom13", "main4").holds(item(9)),
        closeUp("zoom14", "main4").holds(item(10)),
        closeUp("zoom15", "main4").holds(item(11)),
        closeUp("zoom16", "main4").severalDrops({item(8), item(9), item(10), item(11)})
            .leadsTo("zoom17").until(puzzle(16) >= 1),
        closeUp("zoom17", "main4").opensItself(puzzle(16) >= 1).gives(item(12)),

        // Three more locks hold what the automaton lacks.
        examine("iner1", item(12)).opensOnTap(),
        closeUp("zoom18", "main1").dialLock({2, 4, 3, 5}, puzzlein(1)).usesUp(item(12)).gives(item(13)),
        closeUp("zoom19", "main4").seen().until(puzzle(23) >= 1),
        closeUp("zoom20", "main4").seen().until(puzzle(23) >= 1),
        closeUp("zoom21", "main4").seen().until(puzzle(23) >= 1),
        closeUp("zoom22", "main4").seen().until(puzzle(23) >= 1),
        closeUp("zoom23", "main2").dialLock({6, 4, 8, 2}, puzzle(42))
            .clueKnownWhen(allOf({puzzle(19), puzzle(20), puzzle(21), puzzle(22)})).gives(item(14)),
        closeUp("zoom24", "main2").seen().until(puzzle(25) >= 1),
        closeUp("zoom25", "main3").dialLock({4, 6, 3, 5, 2}, puzzle(24)).gives(item(15)),
        closeUp("zoom26", "main3").severalDrops({item(13), item(14), item(15)}).gives(item(16)),
        closeUp("zoom27", "main4").opensOnDrop(item(16)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
