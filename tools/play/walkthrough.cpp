/*
 * Reads a level's script from that level's own folder and returns the lines after the first one
 * that starts with "level ".
 */
#include "tools/play/walkthrough.h"

#include <fstream>

#include "tools/play/failure.h"

namespace zandrel::play {

std::filesystem::path walkthroughFile(int level) {
    return std::filesystem::path(ZANDREL_LEVELS_DIR) / ("tolvar" + std::to_string(level)) /
           "walkthrough.play";
}

std::vector<std::string> walkthroughMoves(int level) {
    std::ifstream script(walkthroughFile(level));
    std::string line;
    while (std::getline(script, line) && !line.starts_with("level ")) continue;
    std::vector<std::string> moves;
    while (std::getline(script, line)) moves.push_back(line);
    // A file that won't open, one with no level line and one that ends right after it all arrive
    // here without moves.
    if (moves.empty())
        throw Failure(walkthroughFile(level).string() + ": expected a walkthrough, found none");
    return moves;
}

}  // namespace zandrel::play
