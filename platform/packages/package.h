// An opened art package: a zip of one timeline description, its pictures and its sounds.
#pragma once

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

    const Description& description() const;
    std::optional<Bytes> read(std::string_view entry) const;
};

// SHA-256 in lower-case hexadecimal.
std::string digestOf(std::span<const std::uint8_t> content);

}  // namespace zandrel
