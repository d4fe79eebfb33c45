// Level 31, the polar station.
#include "puzzles/rotating_wheel.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar31() {
    const auto board =
        machine(RotatingWheelPuzzle{.start = {2, 2, 7, 4, 3, 3, 1, 6, 5, 7, 1, 5},
                                    .goal = {1, 6, 7, 1, 5, 5, 7, 4, 2, 2, 3, 3},
                                    .wheels = {{1, 2, 3, 4}, {5, 6, 7, 2}, {3, 8, 9, 10}, {7, 11, 12, 8}}});
    const std::vector<int> snowKeys{3, 7, 8, 10};  // all alike: any of them fits any of the four sockets

    // clang-format off
    return level(31, {
        // Two keypads lead out of the cold porch.
        closeUp("zoom1", "main1").opensOnTap().until(puzzle(2) >= 1),
        closeUp("zoom2", "main1").buttonSequence(4, {3, 2, 4, 1}, puzzle(1)).gives(item(1)),
        examine("iner1", item(1)).opensOnTap(),
        closeUp("zoom3", "main1").buttonSequence(16, {9, 6, 10, 13, 1, 14}, puzzlein(1))
            .usesUp(item(1)).gives(item(2)),
        closeUp("zoom4", "main1").opensOnDrop(item(2)).leadsTo("main2"),

        // Four ways to a snow key.
        closeUp("zoom5", "main2").opensOnTap().until(puzzle(7) >= 1),
        closeUp("zoom6", "main2").seen().until(puzzle(7) >= 1),
        closeUp("zoom7", "main3").dialLock({6, 4, 8, 10}, puzzle(25))
            .clueKnownWhen(allOf({puzzle(5), puzzle(6)})).gives(item(3)),

        closeUp("zoom8", "main4").opensOnTap()
            .gives(item(4)).gives(item(5), puzzle(26)).gives(item(6), puzzle(27)),
        closeUp("zoom9", "main2").severalDrops({item(4), item(5), item(6)}).gate(board).gives(item(7)),

        closeUp("zoom10", "main2").opensOnTap().until(puzzle(11) >= 1),
        closeUp("zoom11", "main3").dialLock({3, 2, 5, 6}, puzzle(10)).gives(item(8)),

        closeUp("zoom12", "main3").opensOnTap().gives(item(9)),
        closeUp("zoom13", "main4").opensOnDrop(item(9)).gives(item(10)),

        // They open the laboratory's two cold stores, and those the way to the hatch's wheel.
        closeUp("zoom14", "main3").severalSlots({{snowKeys, hit(3)}, {snowKeys, hit(7)}}).gives(item(11)),
        closeUp("zoom15", "main3").severalSlots({{snowKeys, hit(8)}, {snowKeys, hit(10)}}).gives(item(12)),
        examine("iner2", item(12)).opensOnDrop(item(11)).then(4).opensOnTap(),
        closeUp("zoom16", "main4").dialLock({2, 5, 3, 4}, puzzlein(2)).usesUp(item(12)).gives(item(13)),
        closeUp("zoom17", "main4").holds(item(14)),
        examine("iner3", item(13)).opensOnDrop(item(14)).gives(item(15)).usedUpOnceEmptied(),
        closeUp("zoom18", "main1").opensOnDrop(item(15)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
