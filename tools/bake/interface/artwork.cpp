/*
 * Treats an SVG file as text and lays its markup over boxes without parsing the shapes. The
 * constructor takes the view box and the frame's measures from the root tag and keeps what lies
 * between the root's tags; covering and framing then draw parts of that same markup and map them
 * onto the target.
 */
#include "tools/bake/interface/artwork.h"

#include <array>
#include <sstream>

namespace zandrel::bake {
namespace {

// Empty if the tag lacks the attribute.
std::istringstream attribute(std::string_view tag, const std::string& name) {
    const std::size_t found = tag.find(name + "=\"");
    if (found == std::string_view::npos) return {};
    tag.remove_prefix(found + name.size() + 2);
    return std::istringstream(std::string(tag.substr(0, tag.find('"'))));
}

// With x = 0, a width of 100 and a slice of 20 the cuts are 0, 20, 80 and 100, so column 1 starts
// at 20 and is 60 wide.
Rect ninth(const Rect& whole, Point slice, std::size_t column, std::size_t row) {
    const std::array xs{whole.x, whole.x + slice.x, whole.right() - slice.x, whole.right()};
    const std::array ys{whole.y, whole.y + slice.y, whole.bottom() - slice.y, whole.bottom()};
    return {xs.at(column), ys.at(row), xs.at(column + 1) - xs.at(column), ys.at(row + 1) - ys.at(row)};
}

}  // namespace

Artwork::Artwork(Sources& sources, const std::filesystem::path& file) {
    const std::string text = sources.text(file);
    const std::size_t root = text.find("<svg");
    // A missing root tag leaves npos here as well, so the check below catches it.
    const std::size_t content = text.find('>', root);
    const std::size_t end = text.rfind("</svg>");
    if (end == std::string::npos || content >= end) throw SourceError(file, 1, "is not an SVG file");

    const std::string_view tag = std::string_view(text).substr(root, content - root);
    attribute(tag, "viewBox") >> viewBox_.x >> viewBox_.y >> viewBox_.width >> viewBox_.height;
    if (viewBox_.empty()) throw SourceError(file, 1, "needs a viewBox");
    // An absent attribute gives an empty stream, and the failed read leaves the member at its
    // default.
    attribute(tag, "data-slice") >> slice_.x >> slice_.y;
    attribute(tag, "data-overhang") >> overhang_;
    markup_ = text.substr(content + 1, end - content - 1);
}

Drawing Artwork::covering(const Rect& box, const Rect& view) const {
    const Rect seen = Matrix::fitting(box, view)(box);
    return Drawing(markup_, seen).transformed(Matrix::stretching(seen, box));
}

Drawing Artwork::framing(const Rect& box) const {
    // A frame without a vertical slice (a pill) is scaled to the height, and so keeps its round ends.
    const Rect whole = box.grown(overhang_);
    // With a slice of 20 across, a pill drawn 40 high and laid 20 high gets ends 10 wide. Its
    // outer rows have no height and are skipped below.
    const Point slice = slice_.y > 0 ? slice_ : slice_ * (whole.height / viewBox_.height);
    Drawing frame;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect from = ninth(viewBox_, slice_, column, row);
            const Rect to = ninth(whole, slice, column, row);
            if (!from.empty() && !to.empty()) frame.add(Drawing(markup_, from), Matrix::stretching(from, to));
        }
    }
    return frame;
}

}  // namespace zandrel::bake
