// Finds a shortest solution of a tray of sliding blocks.
#pragma once

#include <vector>

#include "puzzles/sliding_block.h"

namespace zandrel::play {

struct BlockMove {
    int block = 0;      // an index into the puzzle's blocks
    int direction = 0;  // an index into its directions
};

// Throws std::runtime_error if it finds none.
std::vector<BlockMove> searchBlocks(const SlidingBlockPuzzle& puzzle);

}  // namespace zandrel::play
