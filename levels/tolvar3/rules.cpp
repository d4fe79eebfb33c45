// Level 3: four rooms in a row.
#include "puzzles/keyboard_word.h"
#include "puzzles/select_two_swap.h"
#include "runtime/shapes.h"

namespace zandrel::rules {

// Builds the rules of a level that runs through four rooms, each reached by a step in the one
// before. Two mini-games are made first and then handed to the steps that run them: the keyboard
// to the examined item(3), the swap board to zoom8. The steps are tied together by the item,
// puzzle, puzzlein and hit numbers they share, so a number changed in one step has to change
// wherever it is read.
LevelRules tolvar3() {
    // The doneValue of 2 has to agree with the puzzlein(3) >= 2 tests in iner3 and zoom5; with 1,
    // neither test would hold.
    const auto keyboard = machine(
        KeyboardWordPuzzle{.answer = "MORUK", .clue = puzzlein(2), .key = puzzlein(3), .doneValue = 2});
    // clang-format off
    const auto board = machine(SelectTwoSwapPuzzle{
        .start = {7, 6, 4, 8, 3, 8, 1, 5, 2},
        .goal = {2, 5, 1, 3, 8, 8, 4, 6, 7},
        .neighbours = {{7, 4, 2}, {1, 3, 5}, {2, 9, 6}, {1, 5, 7}, {4, 6, 2, 8}, {3, 9, 5},
                       {1, 4, 8}, {5, 7, 9}, {3, 6, 8}},
        .blank = 8, .settle = true, .rescale = true});

    // zoom7 and zoom9 don't deadlock: dropping item(5) in zoom7 sets hit(5), which allows the last
    // tap of zoom9, and puzzle(9) at 2 then allows the last tap of zoom7. item(5) has to outlive
    // that drop, hence keepsTool, because zoom13 takes it again. The second drop has its own
    // hit(30), since hit(5) is already set by then.
    return level(3, {
        closeUp("zoom1", "main1").opensOnTap().gives(item(1)),
        closeUp("zoom4", "main1").opensOnTap().gives(item(3)).gives(item(4), puzzle(40)),
        closeUp("zoom2", "main1").opensOnDrop(item(1)).leadsTo("main2"),

        // One item hides the word that, typed on another, shows the second door's order.
        closeUp("zoom3", "main2").opensOnTap().gives(item(2)),
        closeUp("zoom6", "main2").holds(item(5)),
        closeUp("zoom16", "main2").opensOnTap().gives(item(10)),
        examine("iner1", item(2)).opensOnTap().gives(item(11)).usedUpOnceEmptied(),
        examine("iner2", item(11)).seen(),
        examine("iner3", item(3)).opensOnTap()
            .then(5).solvedBy(keyboard, puzzlein(3) >= 2).hintWhile(puzzlein(2) == 1).usesUp(item(11)),
        closeUp("zoom5", "main2").buttonSequence(10, {7, 3, 9, 8}, puzzlein(3) >= 2)
            .usesUp(item(3)).leadsTo("main3"),

        // Two mechanisms, each waiting for the other, open the third door between them.
        closeUp("zoom8", "main3").opensOnDrop(item(4)).gate(board).gives(item(6)),
        closeUp("zoom7", "main3").opensOnDrop(item(10)).then(97).opensOnTap()
            .then(99).opensOnDrop(item(5)).keepsTool()
            .then(137).opensOnTap().onlyWhen(puzzle(9) >= 2)
            .leadsTo("zoom9").until(puzzle(7) >= 2),
        closeUp("zoom9", "main3").opensOnTap().then(5).opensOnDrop(item(6))
            .then(26).opensOnTap().onlyWhen(hit(5) >= 1)
            .leadsTo("zoom10").until(puzzle(9) >= 2),
        closeUp("zoom10", "main3").opensItself(puzzle(7) >= 2 && puzzle(9) >= 2 && hit(5) >= 1)
            .leadsTo("main4"),

        // The last room uncovers the code of the lock that holds the way out.
        closeUp("zoom11", "main4").opensOnTap().gives(item(7)),
        closeUp("zoom12", "main4").opensOnDrop(item(7)).gives(item(8)),
        closeUp("zoom13", "main4").opensOnDrop(item(8)).then(30).opensOnTap()
            .then(40).opensOnDrop(item(5), hit(30)).leadsTo("zoom14").until(hit(30) >= 1),
        closeUp("zoom14", "main4").opensOnTap().onlyWhen(puzzle(13) >= 1).until(puzzle(15) >= 1),
        closeUp("zoom15", "main3").dialLock({4, 5, 3, 2}, puzzle(14)).gives(item(9)),
        closeUp("zoom17", "main4").opensOnDrop(item(9)).endsLevel(),
    });
    // clang-format on
}

}  // namespace zandrel::rules
