// The address at which a Network finds a local file or folder.
#pragma once

#include <filesystem>
#include <string>

namespace zandrel {

// What an address cannot hold is escaped.
std::string fileAddress(const std::filesystem::path& path);

}  // namespace zandrel
