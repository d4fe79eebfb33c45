// The framed, patterned plate that a board is mounted on.
#pragma once

#include <string>

#include "tools/bake/boards/relief.h"
#include "tools/bake/kit/palette.h"

namespace zandrel::bake::boards {

class Cabinet {
public:
    static constexpr double frameWidth = 17;

    // Reads `plate`, `frame`, `field` and `pattern`.
    Cabinet(const Table& scene, const Palette& palette);

    // A handsome size for a plate with this content on its field, within plan::board.
    static Rect around(const Rect& content);

    Drawing draw(const Rect& box) const;
    Drawing drawRound(const Rect& box, double rim) const;

    const std::string& field() const { return field_; }

private:
    struct Style;

    static const Style& styleOf(const Table& scene);
    Drawing drawField(const Shape& shape, const Rect& box) const;
    Drawing drawStuds(const Rect& box) const;

    const Style& style_;
    std::string frame_;
    std::string field_;
    std::string metal_;
    std::string pattern_;
};

}  // namespace zandrel::bake::boards
