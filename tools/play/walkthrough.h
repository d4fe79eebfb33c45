// The script that plays a level to its end.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zandrel::play {

std::filesystem::path walkthroughFile(int level);

// Its lines after `level N`: for a game that was begun some other way.
std::vector<std::string> walkthroughMoves(int level);

}  // namespace zandrel::play
