// Level 19, the dungeon.
#include "puzzles/interchangeable_drop.h"
#include "puzzles/slide_into_blank.h"
#include "runtime/shapes.h"

namespace zandrel::rules {
namespace {

// A winch that takes any two of the four seals. The second one to be filled opens the iron maiden.
Place winch(int number, const Key& firstSlot, const Key& secondSlot) {
    const std::string label = "zoom" + std::to_string(number);
    const InterchangeableDropRule seals{.clip = "zm" + std::to_string(number) + "_mc",
                                        .items = {1, 2, 3, 4},
                                        .slots = {firstSlot, secondSlot},
                                        .completion = puzzle(number)};
    const Condition bothFilled = allOf({puzzle(9), puzzle(10)});
    return closeUp(label, "main1")
        .severalSlots(seals.rule().slots)
        .atEnd({when(on(label) && bothFilled, {enter("zoom11")}).otherwise({enter("main1")})})
        .until(seals.completion >= 1);
}

}  // namespace

LevelRules tolvar19() {
    const auto board = machine(SlideIntoBlankPuzzle{
        .start = {8, 7, 6, 5, 4, 3, 2, 1, 9},
        .goal = inOrder(9),
        .neighbours =
            {{5, 2}, {1, 9, 3}, {2, 4, 9}, {3, 8}, {1, 6}, {5, 7, 9}, {6, 8, 9}, {4, 7}, {2, 3, 6, 7}},
        .blank = 9});

    // clang-format off
    return level(19, {
        // Four like seals, in any order.
        closeUp("zoom1", "main2").seen().until(puzzle(2) >= 1),
        closeUp("zoom2", "main1").dialLock({3, 2, 4}, puzzle(1)).gives(item(1)),
        closeUp("zoom3", "main2").opensOnTap().gives(item(2)),
        closeUp("zoom4", "main2").seen().until(puzzle(6) >= 1),
        closeUp("zoom5", "main2").seen().until(puzzle(6) >= 1),
        closeUp("zoom6", "main1").dialLock({5, 4, 2, 3}, puzzle(26))
            .clueKnownWhen(allOf({puzzle(4), puzzle(5)})).gives(item(3)),
        closeUp("zoom7", "main1").opensOnTap().gives(item(15)),
        closeUp("zoom8", "main2").opensOnDrop(item(15)).gives(item(4)),

        // They work the two winches, and the maiden gives up the handle of the first door.
        winch(9, hit(1), hit(2)),
        winch(10, hit(3), hit(4)),
        closeUp("zoom11", "main1").opensItself(allOf({puzzle(9), puzzle(10)})).gives(item(5)),
        closeUp("zoom12", "main2").opensOnDrop(item(5)).leadsTo("main3"),

        // A note behind a screwed plate wins the key of the second.
        closeUp("zoom13", "main3").holds(item(6)),
        closeUp("zoom14", "main3").opensOnDrop(item(6)).gives(item(7)),
        examine("iner1", item(7)).opensOnTap(),
        closeUp("zoom15", "main2").buttonSequence(9, {2, 5, 1, 4, 8, 3, 6, 9}, puzzlein(1))
            .usesUp(item(7)).gives(item(8)),
        closeUp("zoom16", "main3").opensOnDrop(item(8)).leadsTo("main4"),

        closeUp("zoom17", "main4").seen().until(puzzle(18) >= 1),
        closeUp("zoom18", "main3").dialLock({2, 4, 9, 7, 8, 6}, puzzle(17)).gives(item(9)),
        closeUp("zoom19", "main4").opensOnDrop(item(9)).gate(board)
            .gives(item(10)).gives(item(11), puzzle(27)).gives(item(12), puzzle(28)),

        // Each gargoyle tells how often to press one button.
        closeUp("zoom20", "main3").opensOnDrop(item(10)).until(puzzle(23) >= 1),
        closeUp("zoom21", "main3").opensOnDrop(item(11)).until(puzzle(23) >= 1),
        closeUp("zoom22", "main3").opensOnDrop(item(12)).until(puzzle(23) >= 1),
        closeUp("zoom23", "main4")
            .buttonSequence(3, {1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3}, allOf({hit(10), hit(11), hit(12)}))
            .gives(item(13)),

        closeUp("zoom24", "main3").opensOnDrop(item(13)).gives(item(14)),
        closeUp("zoom25", "main4").opensOnDrop(item(14)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
