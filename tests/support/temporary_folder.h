// A fresh folder that is removed, with all in it, at the end of a test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zandrel {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Returns the file's path.
    std::filesystem::path write(std::string_view file, std::string_view content) const;
    std::string read(std::string_view file) const;

private:
    std::filesystem::path path_;
};

}  // namespace zandrel
