// An opened art package: a zip of one timeline description, its pictures and its sounds.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "platform/timeline/description.h"

namespace zandrel {

class Package {
public:
    // Null for anything that is not a well-formed package.
    static std::shared_ptr<const Package> open(Bytes archive);
    // The same for a file, which is kept open instead of being held in memory.
    static std::shared_ptr<const Package> openFile(const std::filesystem::path& file);
    // A package of clips alone, without pictures or sounds.
    static std::shared_ptr<const Package> of(Description description);

    ~Package();
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    const Description& description() const { return description_; }
    // Nothing for an entry that is missing, damaged or unreasonably large.
    std::optional<Bytes> read(std::string_view entry) const;

private:
    class Archive;

    Package(std::unique_ptr<Archive> archive, Description description);
    static std::shared_ptr<const Package> from(std::unique_ptr<Archive> zip);

    std::unique_ptr<Archive> archive_;
    Description description_;
};

// SHA-256 in lower-case hexadecimal.
std::string digestOf(std::span<const std::uint8_t> content);

}  // namespace zandrel
