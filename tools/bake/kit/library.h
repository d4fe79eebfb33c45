// Finds props and sets of faces by name: in the level's own folder, then its setting's, then the shared kit.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/bake/core/source.h"
#include "tools/bake/kit/palette.h"
#include "tools/bake/kit/prop.h"

namespace zandrel::bake {

inline constexpr Rect faceBox{-50, -50, 100, 100};

class Library {
public:
    Library(Sources& sources, std::filesystem::path artFolder, std::vector<std::filesystem::path> ownFolders);

    // `asker` is the table that gets the blame for an unknown name.
    Prop prop(const std::string& name, const Palette& palette, const Table& asker);
    // Face 1 first, each within faceBox. "count:NAME" gives one to twelve copies of the prop NAME.
    std::vector<Drawing> faces(const std::string& name, const Palette& palette, const Table& asker);

private:
    std::filesystem::path locate(const std::string& name, const Table& asker) const;

    Sources& sources_;
    std::filesystem::path artFolder_;
    std::vector<std::filesystem::path> folders_;
};

}  // namespace zandrel::bake
