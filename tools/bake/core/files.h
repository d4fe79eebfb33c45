// Writing what the bake makes, so that an interrupted run never leaves half a file.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/bytes.h"

namespace zandrel::bake {

std::optional<Bytes> readFile(const std::filesystem::path& file);

// Both make the folders they need.
void writeFile(const std::filesystem::path& file, const Bytes& content);
// Equal entries always give the same bytes, so that digests are the same on every build.
void writeZip(const std::filesystem::path& file, const std::map<std::string, Bytes>& entries);

}  // namespace zandrel::bake
