// Vector art as a value: pieces of SVG, each under its own transform, painted back to front.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace zandrel::bake {

class Drawing {
public:
    struct Piece {
        std::shared_ptr<const std::string> markup;  // what stands between <svg> and </svg>
        Rect extent;                                // nothing is painted outside it; markup's coordinates
        Matrix transform;
        double opacity = 1;
        int tells = 0;       // the answer that it gives away, as numbered by whoever drew it; 0: none
        bool names = false;  // it gives nothing away, but names the lock of `tells`: an emblem
    };

    Drawing() = default;
    // Ids in the markup are its own: pieces never see each other's.
    Drawing(std::string markup, const Rect& extent) {
        pieces_.push_back({std::make_shared<const std::string>(std::move(markup)), extent, {}, 1, 0, false});
    }

    Drawing& add(const Drawing& other, const Matrix& transform = {}, double opacity = 1) {
        for (const Piece& piece : other.pieces_)
            pieces_.push_back({piece.markup, piece.extent, transform * piece.transform,
                               opacity * piece.opacity, piece.tells, piece.names});
        return *this;
    }
    // Says of every piece that it gives away this answer, or only names its lock, wherever it is painted.
    Drawing& telling(int answer, bool namesOnly = false) {
        for (Piece& piece : pieces_) {
            piece.tells = answer;
            piece.names = namesOnly;
        }
        return *this;
    }
    Drawing transformed(const Matrix& transform) const { return Drawing{}.add(*this, transform); }
    // Only what lies within the box; a piece that is turned keeps the box's bounds in its own coordinates.
    Drawing clipped(const Rect& box) const {
        Drawing inside;
        for (const Piece& piece : pieces_) {
            Piece kept = piece;
            kept.extent = piece.extent.intersection(piece.transform.inverse()(box));
            if (!kept.extent.empty()) inside.pieces_.push_back(std::move(kept));
        }
        return inside;
    }

    bool empty() const { return pieces_.empty(); }
    const std::vector<Piece>& pieces() const { return pieces_; }
    Rect extent() const {
        Rect all;
        for (const Piece& piece : pieces_) all = all.united(piece.transform(piece.extent));
        return all;
    }

private:
    std::vector<Piece> pieces_;
};

}  // namespace zandrel::bake
