// Sets a wording into a box, as large as fits.
#pragma once

#include <string>

#include "tools/bake/core/drawing.h"
#include "tools/bake/core/typeface.h"
#include "tools/bake/interface/texts.h"

namespace zandrel::bake {

struct CaptionStyle {
    double size = 18;  // the largest it may be
    Align align = Align::centre;
    std::string colour;
    std::string foot;  // the colour at the bottom of the letters
    std::string edge;  // of the outline and shadow; empty for none
};

// Blames the wording's file if a glyph is missing, or if it would have to be set too small to read.
Drawing drawCaption(const Typeface& typeface, const Wording& wording, const Rect& box,
                    const CaptionStyle& style);

}  // namespace zandrel::bake
