// Reads the configuration file; zandrel.toml shows and explains its keys.
#pragma once

#include <filesystem>

#include "shell/configuration.h"

namespace zandrel {

// Throws std::runtime_error with a message that names the file, the line and the key.
Configuration readConfiguration(const std::filesystem::path& file);

}  // namespace zandrel
