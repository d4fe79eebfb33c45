// The baked files beside the program: Asset/ and packages/.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/packages/package.h"

namespace zandrel {

class Installation {
public:
    explicit Installation(std::filesystem::path folder);

    // Throws std::runtime_error when it is missing or damaged.
    std::shared_ptr<const Package> mainPackage() const;
    // SHA-256 by package name. Without its line, no downloaded package is ever opened.
    std::map<std::string, std::string> digests() const;

    // File addresses that end in a slash.
    std::string assetAddress() const;
    std::string packagesAddress() const;

private:
    std::filesystem::path folder_;
};

}  // namespace zandrel
