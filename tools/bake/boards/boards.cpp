/*
 * Chooses the drawing routine for a machine's board by the type of puzzle it holds. drawBoard
 * prepares the palette and workbench, then tries the types in turn; puzzles described by lists of
 * tiles pass through checked first, and those with a list for each tile through linked as well.
 */
#include "tools/bake/boards/boards.h"

#include "puzzles/colour_sort.h"
#include "puzzles/select_two_swap.h"
#include "puzzles/slide_into_blank.h"
#include "tools/bake/boards/workbench.h"

namespace zandrel::bake {
namespace {

// A slip in a level's lists is caught here, before anything indexes by them.
template <class Puzzle>
const Puzzle& checked(const Puzzle& puzzle, const Neighbours& lists, const Table& scene) {
    // The test for empty comes first because min needs at least one element. Repeated faces must
    // match in number too: 1, 1, 2 fits 2, 1, 1 but not 1, 2, 2.
    if (puzzle.goal.empty() || std::ranges::min(puzzle.goal) < 1 ||
        !std::ranges::is_permutation(puzzle.start, puzzle.goal))
        scene.fail("the board's start and goal must hold the same faces, counted from 1");
    for (const auto& list : lists)
        for (const int tile : list)
            if (tile < 1 || tile > std::ssize(puzzle.goal))
                scene.fail("the board has no tile " + std::to_string(tile));
    // Handing the puzzle back lets the check wrap an argument, as drawBoard does for wheels and
    // discs.
    return puzzle;
}

template <class Puzzle>
BoardArt linked(const Puzzle& puzzle, const boards::Workbench& bench) {
    // checked looks only at what the lists contain, so their number is compared here.
    if (puzzle.neighbours.size() != puzzle.goal.size())
        bench.scene.fail("every tile needs a list of neighbours");
    checked(puzzle, puzzle.neighbours, bench.scene);
    return boards::drawLinked(puzzle.goal, puzzle.neighbours, puzzle.blank,
                              std::is_same_v<Puzzle, SelectTwoSwapPuzzle>, bench);
}

}  // namespace

BoardArt drawBoard(const MachineRules& machine, const Table& scene, const Palette& palette, Library& library,
                   PackageBuilder& package) {
    // A key that a board newly reads has to be added to this list.
    scene.allowOnly({"grid", "rows", "ring", "turn", "places", "scale", "at", "groups", "order", "plate",
                     "frame", "field", "pattern", "tile", "faces", "pick", "tinted", "palette"});
    const Palette own = palette.with(scene);
    const boards::Workbench bench{scene, own, boards::Cabinet(scene, own), library, package};
    if (const auto* slide = puzzleIn<SlideIntoBlankPuzzle>(machine)) return linked(*slide, bench);
    if (const auto* swap = puzzleIn<SelectTwoSwapPuzzle>(machine)) return linked(*swap, bench);
    if (const auto* sort = puzzleIn<ColourSortPuzzle>(machine)) return linked(*sort, bench);
    if (const auto* pairs = puzzleIn<PairMatchPuzzle>(machine)) return drawPairs(*pairs, bench);
    if (const auto* blocks = puzzleIn<SlidingBlockPuzzle>(machine)) return drawBlocks(*blocks, bench);
    if (const auto* wheels = puzzleIn<RotatingWheelPuzzle>(machine))
        return drawWheels(checked(*wheels, wheels->wheels, scene), bench);
    if (const auto* disc = puzzleIn<CentreDiscSlidePuzzle>(machine))
        return drawCentreDisc(checked(*disc, CentreDiscSlidePuzzle::neighbours(), scene), bench);
    // fail must not return, as there is no board to hand back.
    scene.fail("there is no board for this kind of puzzle");
}

}  // namespace zandrel::bake
