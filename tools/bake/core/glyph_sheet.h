// The sheet of glyphs from which the game sets changing text.
#pragma once

#include "platform/bytes.h"
#include "platform/timeline/description.h"

namespace zandrel::bake {

struct BakedGlyphs {
    GlyphSheet sheet;
    Bytes picture;  // the entry that the sheet names
};

// Printable ASCII in the game's typeface.
BakedGlyphs bakeGlyphSheet();

}  // namespace zandrel::bake
