#include "tools/bake/kit/library.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/bake/core/raster.h"

namespace zandrel::bake {
namespace {

constexpr std::string_view countPrefix = "count:";
constexpr int mostCounted = 12;
constexpr double copiesShare = 0.96;  // of a face's box that its copies take
constexpr double copyFill = 0.92;     // of its cell that a copy's ink fills, so that copies stand apart
// Copies lie in as many rows as columns, as dice show them, unless another way makes them this much larger.
constexpr double worthAnotherWay = 1.1;

// Copies of a motif's ink, laid out in faces. Every copy has one size, so that the faces of a clue share a
// size: as large as the fullest face that is shown lets them be.
class CopyLayout {
public:
    CopyLayout(const Rect& ink, int mostShown) : ink_(ink), scale_(scaleFor(mostShown)) {}

    // The longer side of one copy, in faceBox's units.
    double copySize() const { return scale_ * std::max(ink_.width, ink_.height); }

    // Where the ink of each of `count` copies goes. A face of more than the fullest shown has smaller copies.
    std::vector<Rect> places(int count) const {
        const double scale = std::min(scale_, scaleFor(count));
        const int columns = columnsFor(count, scale);
        const Point cell = Point{ink_.width, ink_.height} * (scale / copyFill);
        const int rows = rowsFor(count, columns);
        std::vector<Rect> placed;
        for (int index = 0; index < count; ++index) {
            const int row = index / columns;
            const int inRow = std::min(columns, count - row * columns);
            const Point centre{(index % columns - (inRow - 1) / 2.0) * cell.x,
                               (row - (rows - 1) / 2.0) * cell.y};
            placed.push_back(Rect::around(centre, ink_.width * scale, ink_.height * scale));
        }
        return placed;
    }

private:
    static int rowsFor(int count, int columns) { return (count + columns - 1) / columns; }
    static int squareColumns(int count) { return static_cast<int>(std::ceil(std::sqrt(count))); }

    // How large copies can be, as a share of the ink, with `count` of them in `columns`.
    double fitting(int count, int columns) const {
        const double room = faceBox.width * copiesShare * copyFill;
        return room / std::max(columns * ink_.width, rowsFor(count, columns) * ink_.height);
    }

    // The size of `count` copies as dice lie, or as large as another way lets a motif much wider or taller
    // than high lie.
    double scaleFor(int count) const {
        double largest = 0;
        for (int columns = 1; columns <= count; ++columns)
            largest = std::max(largest, fitting(count, columns));
        const double square = fitting(count, squareColumns(count));
        return square * worthAnotherWay >= largest ? square : largest;
    }

    // As dice lie if copies of this size fit so, else the squarest block that they fit in, and of two as
    // square the one of fewer rows.
    int columnsFor(int count, double scale) const {
        const auto fits = [&](int columns) { return fitting(count, columns) >= scale * (1 - 1e-9); };
        if (fits(squareColumns(count))) return squareColumns(count);
        int columns = 1;
        double unevenness = std::numeric_limits<double>::infinity();
        for (int tried = 1; tried <= count; ++tried) {
            const double uneven = std::abs(tried * ink_.width - rowsFor(count, tried) * ink_.height);
            if (!fits(tried) || uneven > unevenness * (1 + 1e-9)) continue;
            columns = tried;
            unevenness = uneven;
        }
        return columns;
    }

    Rect ink_;
    double scale_;
};

std::vector<Drawing> countedFaces(const Prop& motif, int mostShown) {
    const Drawing copy = motif.closed();
    const Rect ink = inkBounds(copy);
    const CopyLayout layout(ink, mostShown);
    std::vector<Drawing> faces;
    for (int count = 1; count <= mostCounted; ++count) {
        Drawing& face = faces.emplace_back();
        for (const Rect& place : layout.places(count)) face.add(copy, Matrix::fitting(ink, place));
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

Drawing Library::greyed(const std::string& name, const Palette& palette, const Table& asker) {
    return file(name, asker).greyed(palette);
}

std::vector<Drawing> Library::faces(const std::string& name, const Palette& palette, const Table& asker,
                                    int mostShown) {
    if (name.starts_with(countPrefix))
        return countedFaces(prop(name.substr(countPrefix.size()), palette, asker), mostShown);
    return file(name, asker).faces(palette);
}

double Library::copySize(const std::string& name, const Table& asker, int mostShown) {
    if (!name.starts_with(countPrefix)) return 0;
    return CopyLayout(inkBounds(prop(name.substr(countPrefix.size()), {}, asker).closed()), mostShown)
        .copySize();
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
