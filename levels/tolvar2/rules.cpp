// Level 2, the parlour.
#include "puzzles/keyboard_word.h"
#include "puzzles/pair_match.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

LevelRules tolvar2() {
    const auto keyboard =
        machine(KeyboardWordPuzzle{.answer = "BENTLOW", .clue = puzzle(6), .key = puzzle(40)});
    const auto board = machine(PairMatchPuzzle{.pairs = 9, .check = PairMatchPuzzle::Check::afterASecond});

    // clang-format off
    return level(2, {
        // The scissors, used twice, win what opens the first two doors.
        closeUp("zoom1", "main1").opensOnTap().gives(item(1)),
        closeUp("zoom2", "main1").opensOnDrop(item(1)).keepsTool().gives(item(2)),
        closeUp("zoom3", "main1").opensOnDrop(item(2)).leadsTo("main2"),
        closeUp("zoom4", "main2").opensOnDrop(item(1), hit(30)).keepsTool().gives(item(3)),
        closeUp("zoom5", "main2").opensOnDrop(item(3)).leadsTo("main3"),

        // The hammer gets at the keyboard, and the right word shows the next lock's code.
        closeUp("zoom7", "main3").seen().until(puzzle(8) >= 1),
        closeUp("zoom8", "main3").dialLock({4, 2, 3, 7}, puzzle(7)).gives(item(4)),
        closeUp("zoom6", "main1").seen().until(puzzle(40) >= 1),
        closeUp("zoom9", "main3").opensOnDrop(item(4)).then(2).opensOnTap()
            .then(14).solvedBy(keyboard, puzzle(40) >= 1).hintWhile(puzzle(6) == 1).until(puzzle(10) >= 1),
        closeUp("zoom10", "main1").dialLock({5, 2, 3, 4}, puzzle(40)).gives(item(5)),

        // The other piece lies behind a clue in two halves. Together the pieces open the board.
        closeUp("zoom11", "main4").seen().until(puzzle(13) >= 1),
        closeUp("zoom12", "main3").seen().until(puzzle(13) >= 1),
        closeUp("zoom13", "main4").dialLock({2, 5, 4, 3}, puzzle(30))
            .clueKnownWhen(allOf({puzzle(11), puzzle(12)})).gives(item(6)),
        closeUp("zoom14", "main3").severalDrops({item(5), item(6)}).gate(board)
            .gives(item(7)).gives(item(8), puzzle(41)),

        // The first symbol holds the code of the lock that guards the way out.
        closeUp("zoom15", "main4").opensOnDrop(item(7)).gives(item(9)),
        examine("iner1", item(9)).opensOnTap(),
        closeUp("zoom16", "main2").opensOnDrop(item(8)).then(28).dialLock({1, 1, 3, 1, 3, 3}, puzzlein(1))
            .usesUp(item(9)).leadsTo("zoom23").until(puzzle(16) >= 1),

        // The second symbol leads to the third.
        closeUp("zoom17", "main4").opensOnTap().gives(item(10)),
        examine("iner2", item(10)).opensOnTap(),
        closeUp("zoom18", "main1").buttonSequence(9, {1, 4, 5, 8}, puzzlein(2))
            .usesUp(item(10)).gives(item(11)),

        // A key and the screwdriver open the third, whose code wins the last item.
        closeUp("zoom19", "main4").holds(item(12)),
        closeUp("zoom20", "main4").opensOnDrop(item(12)).gives(item(13)),
        closeUp("zoom21", "main4").holds(item(14)),
        examine("iner3", item(11)).opensOnDrop(item(13)).then(46).opensOnDrop(item(14)),
        closeUp("zoom22", "main3").dialLock({5, 8, 3, 2}, hit(14)).usesUp(item(11)).gives(item(15)),
        closeUp("zoom23", "main2").opensItself(puzzle(16) >= 1).then(4).opensOnDrop(item(15)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
