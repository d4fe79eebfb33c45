#include "tools/bake/kit/library.h"

#include "tools/bake/kit/grid.h"

namespace zandrel::bake {
namespace {

constexpr std::string_view countPrefix = "count:";
constexpr int mostCounted = 12;

// Every copy has one size, so that the faces of a clue share a size: that of nine in three rows, or of twelve
// in four for more than nine.
std::vector<Drawing> countedFaces(const Prop& motif) {
    constexpr int mostInThreeRows = 9;
    std::vector<Drawing> faces;
    for (int count = 1; count <= mostCounted; ++count) {
        const auto columns = static_cast<int>(std::ceil(std::sqrt(count)));
        const int rows = (count + columns - 1) / columns;
        const double cell = faceBox.width * 0.96 / (count <= mostInThreeRows ? 3 : 4);
        Drawing& face = faces.emplace_back();
        for (const Rect& place : gridCells(Rect::around({}, columns * cell, rows * cell), count, columns))
            face.add(motif.drawnIn(scaledAboutCentre(place, 0.92)));
    }
    return faces;
}

}  // namespace

Library::Library(Sources& sources, std::filesystem::path artFolder,
                 std::vector<std::filesystem::path> ownFolders)
    : sources_(sources), artFolder_(std::move(artFolder)), folders_(std::move(ownFolders)) {
    for (const char* shared : {"props", "items", "faces", "settings"})
        folders_.push_back(artFolder_ / shared);
}

Prop Library::prop(const std::string& name, const Palette& palette, const Table& asker,
                   const LockedAt& lockedAt) {
    return file(name, asker).prop(palette, lockedAt);
}

Drawing Library::silhouette(const std::string& name, const std::string& colour, const Table& asker) {
    return file(name, asker).silhouette(colour);
}

std::vector<Drawing> Library::faces(const std::string& name, const Palette& palette, const Table& asker) {
    if (name.starts_with(countPrefix))
        return countedFaces(prop(name.substr(countPrefix.size()), palette, asker));
    return file(name, asker).faces(palette);
}

const PropFile& Library::file(const std::string& name, const Table& asker) {
    if (const auto known = files_.find(name); known != files_.end()) return known->second;
    const std::filesystem::path path = locate(name, asker);
    return files_.try_emplace(name, path, sources_.text(path)).first->second;
}

std::filesystem::path Library::locate(const std::string& name, const Table& asker) const {
    for (const std::filesystem::path& folder : folders_)
        if (auto path = folder / (name + ".svg"); std::filesystem::exists(path)) return path;
    asker.fail("there is no art named \"" + name + "\"");
}

}  // namespace zandrel::bake
