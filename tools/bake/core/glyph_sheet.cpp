/*
 * Lays out the printable ASCII glyphs in rows on one sheet and renders them as a single lossless
 * picture. For each glyph it records where its cell lies on the sheet, and its bounds and advance
 * for a text size of 1, which a user multiplies by the size wanted.
 */
#include "tools/bake/core/glyph_sheet.h"

#include "tools/bake/core/raster.h"
#include "tools/bake/core/typeface.h"
#include "tools/bake/core/webp.h"

namespace zandrel::bake {

BakedGlyphs bakeGlyphSheet() {
    constexpr double size = 48;
    constexpr double sheetWidth = 512;
    constexpr double margin = 2;  // keeps a neighbour out of a glyph that is drawn scaled

    const Typeface typeface;
    GlyphSheet sheet{.file = "glyphs.webp", .capHeight = Typeface::capHeight};
    std::string markup;
    Point pen;
    double bottom = 0;
    for (char letter = ' '; letter <= '~'; ++letter) {
        const ShapedText shaped = typeface.shape(std::string(1, letter), {.size = size});
        const Rect cell = snapToPixels(shaped.ink.grown(margin), 1);
        // With the pen at 490, a cell 30 wide would end at 520, so it starts a new row below the
        // tallest cell so far.
        if (pen.x + cell.width > sheetWidth) pen = {0, bottom};
        sheet.glyphs[static_cast<char32_t>(letter)] = {.source = {pen.x, pen.y, cell.width, cell.height},
                                                       .bounds = Matrix::scaling(1 / size)(cell),
                                                       .advance = shaped.box.width / size};
        // An outline is placed relative to its own origin, so the shift is the pen minus the
        // cell's corner: a cell starting at -2 with the pen at 100 moves by 102.
        markup += "<path fill='#fff' transform='translate(" + std::to_string(pen.x - cell.x) + " " +
                  std::to_string(pen.y - cell.y) + ")' d='" + shaped.outline + "'/>";
        pen.x += cell.width;
        bottom = std::max(bottom, pen.y + cell.height);
    }
    const Rect whole{0, 0, sheetWidth, bottom};
    return {std::move(sheet),
            encodeWebp(render(Drawing(markup, whole), whole, 1), {.quality = losslessQuality})};
}

}  // namespace zandrel::bake
