// Finds props and sets of faces by name: in the level's own folder, then its setting's, then the shared kit.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/core/source.h"
#include "tools/bake/kit/palette.h"
#include "tools/bake/kit/prop_file.h"

namespace zandrel::bake {

inline constexpr Rect faceBox{-50, -50, 100, 100};
// Counted copies are laid out as large as a face of this many lets them be, unless a clue asks for fewer.
inline constexpr int usualMostCounted = 9;

class Library {
public:
    Library(Sources& sources, std::filesystem::path artFolder, std::vector<std::filesystem::path> ownFolders);

    // `asker` is the table that gets the blame for an unknown name.
    Prop prop(const std::string& name, const Palette& palette, const Table& asker,
              const LockedAt& lockedAt = {});
    // Face 1 first, each within faceBox. "count:NAME" gives one to twelve copies of the prop NAME, all of the
    // size that a face of `mostShown` copies allows; a face of more has smaller ones.
    std::vector<Drawing> faces(const std::string& name, const Palette& palette, const Table& asker,
                               int mostShown = usualMostCounted);
    // What a player counts in a face of the set, laid out so: the longer side of one copy, in faceBox's
    // units. 0 for a set whose faces are one sign each.
    double copySize(const std::string& name, const Table& asker, int mostShown = usualMostCounted);
    // The prop's outline in one flat colour.
    Drawing silhouette(const std::string& name, const std::string& colour, const Table& asker);
    // The prop shut, in greys.
    Drawing greyed(const std::string& name, const Palette& palette, const Table& asker);

private:
    const PropFile& file(const std::string& name, const Table& asker);
    std::filesystem::path locate(const std::string& name, const Table& asker) const;

    Sources& sources_;
    std::filesystem::path artFolder_;
    std::vector<std::filesystem::path> folders_;
    std::map<std::string, PropFile> files_;
};

}  // namespace zandrel::bake
