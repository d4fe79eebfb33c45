/*
 * Makes a uniquely named folder for a test, writes and reads files in it as raw bytes, and removes
 * it at the end.
 */
#include "tests/support/temporary_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zandrel {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "zandrel-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is passed over.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TemporaryFolder::write(std::string_view file, std::string_view content) const {
    auto target = path_ / file;
    std::filesystem::create_directories(target.parent_path());
    // The unnamed stream closes with this statement, so the content is in the file before its path
    // is returned.
    std::ofstream(target, std::ios::binary) << content;
    return target;
}

std::string TemporaryFolder::read(std::string_view file) const {
    std::ostringstream content;
    // A missing file reads as an empty string.
    content << std::ifstream(path_ / file, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace zandrel
