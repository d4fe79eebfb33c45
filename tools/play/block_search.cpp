/*
 * Finds a shortest way, counted in slides, to bring the last block to the goal. It searches
 * breadth first: `nodes` is both the queue and the record of how each arrangement was reached, so
 * the way can be read back through the parents. Blocks, walls and edges are bit masks, which makes
 * a collision test a single AND.
 */
#include "tools/play/block_search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <stdexcept>

namespace zandrel::play {
namespace {

// A set of cells, one bit each, eight to a row. Every slide ends on a cell, so cells are all it takes.
using Mask = std::uint64_t;
constexpr int side = 8;
constexpr std::size_t mostArrangements = 500'000;

// Row 1, column 2 is bit 1 * 8 + 2 = 10. The cells must lie within eight rows and columns.
Mask maskOf(const Cells& cells) {
    Mask mask = 0;
    for (int row = cells.row; row < cells.row + cells.height; ++row)
        for (int column = cells.column; column < cells.column + cells.width; ++column)
            mask |= Mask{1} << (row * side + column);
    return mask;
}

Mask maskOf(const std::vector<Cells>& all) {
    Mask mask = 0;
    for (const Cells& cells : all) mask |= maskOf(cells);
    return mask;
}

class Tray {
public:
    explicit Tray(const SlidingBlockPuzzle& puzzle)
        : edges_{maskOf({0, 0, puzzle.columns, 1}), maskOf({puzzle.columns - 1, 0, 1, puzzle.rows}),
                 maskOf({0, puzzle.rows - 1, puzzle.columns, 1}), maskOf({0, 0, 1, puzzle.rows})},
          walls_(maskOf(puzzle.walls)),
          ratchets_(maskOf(puzzle.ratchets)) {}

    // Where the block comes to rest, or first touches `goal`.
    Mask slide(Mask block, int direction, Mask others, Mask goal) const {
        const Point by = SlidingBlockPuzzle::directions.at(direction);
        const int shift = static_cast<int>(by.y * side + by.x);
        // To a leftward slide a ratchet is a wall, and a block already on one cannot move left at
        // all. Other directions ignore ratchets.
        const Mask ratchets = direction == SlidingBlockPuzzle::leftward ? ratchets_ : 0;
        // The edge is tested before the shift. Otherwise a block in column 7 moving right would go
        // from bit 7 to bit 8, the start of the next row.
        while ((block & (edges_.at(direction) | ratchets | goal)) == 0) {
            const Mask next = shift > 0 ? block << shift : block >> -shift;
            if ((next & (others | walls_ | ratchets)) != 0) break;
            block = next;
        }
        return block;
    }

private:
    std::array<Mask, 4> edges_;
    Mask walls_;
    Mask ratchets_;
};

struct Node {
    std::vector<Mask> blocks;
    std::size_t parent = 0;
    BlockMove move;
};

// Blocks of one shape can stand in for each other; only the target is itself.
std::vector<Mask> canonical(std::vector<Mask> blocks) {
    // The target must be the last block, and there must be at least one. Masks of different shapes
    // differ, so sorting merges only arrangements that look alike.
    std::sort(blocks.begin(), blocks.end() - 1);
    return blocks;
}

std::vector<BlockMove> wayTo(std::size_t last, const std::vector<Node>& nodes) {
    std::vector<BlockMove> way;
    // Node 0 is the start, which no move led to.
    for (std::size_t at = last; at != 0; at = nodes[at].parent) way.push_back(nodes[at].move);
    std::ranges::reverse(way);
    return way;
}

}  // namespace

std::vector<BlockMove> searchBlocks(const SlidingBlockPuzzle& puzzle) {
    if (puzzle.columns > side || puzzle.rows > side)
        throw std::runtime_error("the tray is too large to search");
    const Tray tray(puzzle);
    const Mask goal = maskOf(puzzle.goal);
    const int target = static_cast<int>(puzzle.blocks.size()) - 1;

    std::vector<Node> nodes(1);
    for (const Cells& cells : puzzle.blocks) nodes[0].blocks.push_back(maskOf(cells));
    std::set<std::vector<Mask>> seen{canonical(nodes[0].blocks)};
    for (std::size_t at = 0; at < nodes.size() && nodes.size() < mostArrangements; ++at) {
        // A copy, because push_back below may move the nodes in memory.
        const std::vector<Mask> blocks = nodes[at].blocks;
        Mask taken = 0;
        for (const Mask block : blocks) taken |= block;
        for (int block = 0; block <= target; ++block) {
            for (int direction = 0; direction < std::ssize(SlidingBlockPuzzle::directions); ++direction) {
                const Mask from = blocks[block];
                // A block must not collide with itself, so its own cells are taken out. Only the
                // target stops at the goal; others slide across it.
                const Mask to = tray.slide(from, direction, taken & ~from, block == target ? goal : 0);
                if (to == from) continue;
                std::vector<Mask> next = blocks;
                next[block] = to;
                if (!seen.insert(canonical(next)).second) continue;
                // Stores the blocks in their true order, not the sorted one, so that the index in
                // a move always means the same block.
                nodes.push_back({std::move(next), at, {block, direction}});
                // Nodes are found in order of their number of slides, so the first to touch the
                // goal has the fewest.
                if (block == target && (to & goal) != 0) return wayTo(nodes.size() - 1, nodes);
            }
        }
    }
    // Reached when no new arrangement is left and also when the limit is hit, so it does not prove
    // that the puzzle has no solution.
    throw std::runtime_error("found no way for the block to reach its goal");
}

}  // namespace zandrel::play
