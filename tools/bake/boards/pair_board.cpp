// The board of pairs: every sign twice, in plain view and scattered.
#include <random>

#include "tools/bake/boards/layout.h"
#include "tools/bake/boards/workbench.h"
#include "tools/bake/kit/markup.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake::boards {
namespace {

constexpr double pairSpacing = 1.26;

// The places in an order in which no two that follow each other as a pair lie side by side, if there is one.
Path scattered(const Layout& layout, unsigned seed) {
    // The order itself makes the pairs: entries 0 and 1 go to the first pair, 2 and 3 to the
    // second. The count must be even, or the check below reads past the end.
    Path places = layout.places;
    std::minstd_rand random(seed);  // unlike std::shuffle, the same with every library
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // Shuffles from the back, swapping each entry with one at or before it. A further attempt
        // carries on from the order the last one left.
        for (std::size_t i = places.size(); i > 1; --i) std::swap(places[i - 1], places[random() % i]);
        bool apart = true;
        for (std::size_t i = 0; i < places.size(); i += 2)
            apart = apart && distance(places[i], places[i + 1]) > 2.1 * layout.tileSize;
        // If all 1000 attempts fail, the last shuffle stands, and a pair may then lie close
        // together.
        if (apart) break;
    }
    return places;
}

Drawing pairsSideBySide(const TileArt& art, int pairs, const std::string& metal) {
    constexpr int columns = 3;
    constexpr double size = 60;
    Drawing picture;
    for (int pair = 0; pair < pairs; ++pair) {
        const int row = pair / columns;
        // A short last row is centred on its own: of 5 pairs, row 1 holds 2, with middles at x =
        // -95 and 95.
        const int inRow = std::min(columns, pairs - row * columns);
        const Point middle{(pair % columns - (inRow - 1) / 2.0) * 190, row * 96.0};
        const Path ends{middle - Point{42, 0}, middle + Point{42, 0}};
        // Laid before the faces, which cover its ends.
        picture.add(inlay(ends, metal, 6));
        for (const Point end : ends) picture.add(art.lit(pair + 1, size), Matrix::translation(end));
    }
    return asHint(picture, picture.extent());
}

}  // namespace

BoardArt drawPairs(const PairMatchPuzzle& puzzle, const Workbench& bench) {
    const Layout layout = layOut(bench.scene, 2 * puzzle.pairs, pairSpacing);
    const TileArt art = bench.tileArt(inOrder(puzzle.pairs), 0);
    // The seed comes from the puzzle alone, so each bake scatters it alike; 6 pairs and a text of
    // 10 characters give 16.
    const Path places = scattered(layout, puzzle.pairs + bench.scene.text("faces", "").size());

    BoardArt board{.backdrop = bench.cabinet.draw(Cabinet::around(layout.bounds())),
                   .hint = pairsSideBySide(art, puzzle.pairs, bench.palette.colour("metal"))};
    for (const Point place : places)
        board.backdrop.add(art.socket(layout.tileSize), Matrix::translation(place));
    for (int pair = 1; pair <= puzzle.pairs; ++pair) {
        const std::string button = bench.flipbook(
            {art.tile(pair, layout.tileSize), art.lit(pair, layout.tileSize)}, square({}, layout.touchSize));
        // Pair 3 takes places 4 and 5, the same two that `scattered` compared.
        board.clip.children.push_back(placed(numbered("N", pair), button, places[2 * pair - 2]));
        board.clip.children.push_back(placed(numbered("S", pair), button, places[2 * pair - 1]));
    }
    return board;
}

}  // namespace zandrel::bake::boards
