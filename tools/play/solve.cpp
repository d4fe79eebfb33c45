/*
 * Turns a puzzle machine's rules into the list of taps that solves it. The machine's kind selects
 * an overload of tapsFor; most of these have a search find the moves and then translate them into
 * taps, while pairs and words are read straight from the rules. Tiles are numbered from 1, but
 * their faces are stored from index 0, hence the shifts by one.
 */
#include "tools/play/solve.h"

#include <algorithm>
#include <stdexcept>

#include "puzzles/centre_disc_slide.h"
#include "puzzles/colour_sort.h"
#include "puzzles/keyboard_word.h"
#include "puzzles/pair_match.h"
#include "puzzles/rotating_wheel.h"
#include "puzzles/select_two_swap.h"
#include "puzzles/slide_into_blank.h"
#include "tools/play/block_search.h"
#include "tools/play/tile_search.h"

namespace zandrel::play {
namespace {

using Taps = std::vector<std::string>;

// The piece on tile from goes to tile to, and the face there comes back. Since tiles start at 1, 0
// stands for none.
struct Exchange {
    int from = 0;
    int to = 0;
};

// For the boards on which two linked tiles exchange faces. With a blank, a piece moves into an empty place.
template <class Puzzle>
std::vector<Exchange> exchanges(const Puzzle& puzzle, const Neighbours& neighbours,
                                const std::function<bool(Exchange, const Faces&)>& allows = {}) {
    TileProblem problem{.start = puzzle.start, .goal = puzzle.goal, .blank = puzzle.blank};
    // Each link becomes a move in the direction listed: if tile 1 lists 2 and 4, the moves are {1,
    // 2} and {1, 4}. The reverse exists only if the other tile lists 1.
    for (int tile = 1; tile <= std::ssize(neighbours); ++tile)
        for (const int neighbour : neighbours[tile - 1]) problem.moves.push_back({tile, neighbour});
    problem.allows = [&](const TileMove& move, const Faces& faces) {
        const int from = faces[move[0] - 1];
        const int to = faces[move[1] - 1];
        // Exchanging equal faces changes nothing. With a blank, only moves into it count: if tile
        // 6 is blank, {5, 6} may pass but {6, 5} may not, so from is the tile of the piece. A
        // blank of 0 means the board has none.
        return from != to && (puzzle.blank == 0 || to == puzzle.blank) &&
               (!allows || allows({move[0], move[1]}, faces));
    };
    std::vector<Exchange> way;
    for (const int index : searchTiles(problem))
        way.push_back({problem.moves[index][0], problem.moves[index][1]});
    return way;
}

Taps tapsFor(const SlideIntoBlankPuzzle& puzzle) {
    const auto goesThere = [&](Exchange move, const Faces& faces) {
        // The player taps only the piece and the puzzle decides where it goes, so the search may
        // use just the moves that targetOf confirms.
        return puzzle.targetOf(move.from, faces) == move.to;
    };
    Taps taps;
    for (const Exchange move : exchanges(puzzle, puzzle.neighbours, goesThere))
        taps.push_back(numbered("i", move.from));
    return taps;
}

Taps tapsFor(const SelectTwoSwapPuzzle& puzzle) {
    Taps taps;
    for (const Exchange move : exchanges(puzzle, puzzle.neighbours))
        taps.insert(taps.end(), {numbered("i", move.from), numbered("i", move.to)});
    return taps;
}

Taps tapsFor(const ColourSortPuzzle& puzzle) {
    Taps taps;
    int selected = 0;
    for (const Exchange move : exchanges(puzzle, puzzle.neighbours)) {
        // The selection follows the piece to its new tile, so carrying on with the same piece
        // saves a tap. Moves 3 to 4, 4 to 5 and 1 to 2 give i3, i4, i5, i1, i2.
        if (move.from != selected) taps.push_back(numbered("i", move.from));
        taps.push_back(numbered("i", move.to));
        selected = move.to;
    }
    return taps;
}

// The disc can always be turned, so the search ignores it and the turns are put in afterwards.
Taps tapsFor(const CentreDiscSlidePuzzle& puzzle) {
    using Disc = CentreDiscSlidePuzzle;
    Taps taps;
    // The spoke that the disc's opening faces, kept from move to move. The count assumes that a
    // fresh deal has it at spoke 0.
    int opening = 0;
    for (const Exchange move : exchanges(puzzle, Disc::neighbours())) {
        // Only moves into or out of the centre need the disc turned. The lower number is then the
        // tile on the spoke; with three rings, tiles 7 to 9 would all give spoke 2.
        if (std::max(move.from, move.to) == Disc::centre) {
            const int spoke = (std::min(move.from, move.to) - 1) / Disc::rings;
            // Adding the spokes keeps the remainder from going negative. With eight spokes and the
            // opening at 6, spoke 1 is 3 ahead and takes three clockwise taps; spoke 4 is 6 ahead
            // and takes two anticlockwise. Half a turn goes clockwise.
            const int ahead = (spoke - opening + Disc::spokes) % Disc::spokes;
            if (ahead <= Disc::spokes / 2)
                taps.insert(taps.end(), ahead, numbered("n", Disc::clockwiseButton));
            else
                taps.insert(taps.end(), Disc::spokes - ahead, numbered("n", Disc::anticlockwiseButton));
            opening = spoke;
        }
        taps.push_back(Disc::pathOf(move.from));
    }
    return taps;
}

Taps tapsFor(const RotatingWheelPuzzle& puzzle) {
    Taps taps;
    // A move here is a whole wheel of tiles, and its index gives the button: wheel 0 is turned by
    // n1.
    for (const int wheel : searchTiles({.start = puzzle.start, .goal = puzzle.goal, .moves = puzzle.wheels}))
        taps.push_back(numbered("n", wheel + 1));
    return taps;
}

Taps tapsFor(const SlidingBlockPuzzle& puzzle) {
    Taps taps;
    // Blocks count from 0, so -1 is needed for none. Moving block 2 in directions 0 and 3 gives
    // i3, n1, n4, with the block tapped once.
    int selected = -1;
    for (const BlockMove move : searchBlocks(puzzle)) {
        if (move.block != selected) taps.push_back(numbered("i", move.block + 1));
        taps.push_back(numbered("n", move.direction + 1));
        selected = move.block;
    }
    return taps;
}

Taps tapsFor(const PairMatchPuzzle& puzzle) {
    Taps taps;
    for (int pair = 1; pair <= puzzle.pairs; ++pair)
        taps.insert(taps.end(), {numbered("N", pair), numbered("S", pair)});
    return taps;
}

Taps tapsFor(const KeyboardWordPuzzle& puzzle) {
    return keysFor(puzzle.answer);
}

template <class Puzzle, class... Others>
Taps tapsForOneOf(const MachineRules& machine) {
    // The kinds are tried in the order of the template arguments. The if constexpr below is needed
    // because a call with no kinds left would not compile.
    if (const auto* puzzle = puzzleIn<Puzzle>(machine)) return tapsFor(*puzzle);
    if constexpr (sizeof...(Others) > 0)
        return tapsForOneOf<Others...>(machine);
    else
        throw std::runtime_error("there is no solver for this kind of puzzle");
}

}  // namespace

std::vector<std::string> solve(const MachineRules& machine) {
    // A new kind of puzzle needs both a tapsFor overload and a place in this list; without the
    // latter it ends in the exception above.
    return tapsForOneOf<SlideIntoBlankPuzzle, SelectTwoSwapPuzzle, ColourSortPuzzle, CentreDiscSlidePuzzle,
                        RotatingWheelPuzzle, SlidingBlockPuzzle, PairMatchPuzzle, KeyboardWordPuzzle>(
        machine);
}

std::vector<std::string> keysFor(std::string_view word) {
    Taps taps;
    for (const char letter : word) {
        const std::size_t index = KeyboardWordPuzzle::letters.find(letter);
        if (index == std::string_view::npos)
            throw std::runtime_error(std::string("the keyboard has no key '") + letter + "'");
        // A key's number is the letter's position in letters, from 1, so the third letter there is
        // k3. An empty word yields the enter key alone.
        taps.push_back(numbered("k", static_cast<int>(index) + 1));
    }
    taps.push_back(numbered("k", KeyboardWordPuzzle::enterKey));
    return taps;
}

}  // namespace zandrel::play
