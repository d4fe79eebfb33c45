// What the shell is told of the levels: which there are, where their packages lie and how to check them.
#pragma once

#include <map>
#include <string>

#include "runtime/level_host.h"

namespace zandrel {

// Levels up to this number ship with the app; the others come from the asset server.
inline constexpr int localLevels = 1;

inline std::string packageName(int level) {
    return "Tolvar" + std::to_string(level) + ".zip";
}

struct LevelCatalogue {
    std::map<int, LevelFactory> gameMcsrcArr;    // by level number; any other level is "coming soon"
    std::map<std::string, std::string> digests;  // SHA-256 by package name
    std::string assetFolder;                     // the address of the app's own Asset/, with its slash
};

}  // namespace zandrel
