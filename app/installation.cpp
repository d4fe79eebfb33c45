/*
 * Finds the baked files below one folder: opens the main package, reads the digest list and forms
 * file addresses for the two subfolders.
 */
#include "app/installation.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include "platform/network/file_address.h"

namespace zandrel {

Installation::Installation(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::shared_ptr<const Package> Installation::mainPackage() const {
    const auto file = folder_ / "Asset" / "Main.zip";
    auto package = Package::openFile(file);
    if (!package) throw std::runtime_error("the game's art is missing or damaged: " + file.string());
    return package;
}

std::map<std::string, std::string> Installation::digests() const {
    std::map<std::string, std::string> digests;
    std::ifstream list(folder_ / "Asset" / "digests.txt");
    // Reads pairs of words, digest first. A missing list gives an empty map, a lone last word is
    // dropped, and a repeated name keeps its last digest.
    for (std::string digest, name; list >> digest >> name;) digests[name] = digest;
    return digests;
}

std::string Installation::assetAddress() const {
    return fileAddress(folder_ / "Asset") + "/";
}

std::string Installation::packagesAddress() const {
    return fileAddress(folder_ / "packages") + "/";
}

}  // namespace zandrel
