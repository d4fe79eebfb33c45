/*
 * Draws one line of text fitted to its symbol's box. Each draw decodes the current text into
 * glyphs of the package's font sheet, adds up their advances to scale and align the line, then
 * sends the canvas one picture per glyph that has a source. Nothing of the layout is kept, so
 * setText only swaps the string and reports the change.
 */
#include <bit>

#include "platform/packages/package.h"
#include "platform/timeline/canvas.h"
#include "platform/timeline/element.h"

namespace zandrel {
namespace {

// The sheet's glyphs for UTF-8 text. A character that the sheet lacks is left out.
std::vector<const Glyph*> glyphsOf(std::string_view text, const GlyphSheet& sheet) {
    std::vector<const Glyph*> glyphs;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The count of leading one bits is the length of the sequence, or 0 for ASCII. For the
        // bytes C3 A9 it is 2: the mask 1F leaves 3, and shifting by 6 and joining 29 gives E9.
        // Text that breaks off inside a sequence ends the inner loop early.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7FU >> length);
        for (int read = 1; read < length && at < text.size(); ++read) {
            code = (code << 6U) | (static_cast<unsigned char>(text[at++]) & 0x3FU);
        }
        if (const auto found = sheet.glyphs.find(code); found != sheet.glyphs.end()) {
            glyphs.push_back(&found->second);
        }
    }
    return glyphs;
}

double startOfLine(const TextSymbol& symbol, double width) {
    if (symbol.align == Align::left) return symbol.box.x;
    return symbol.align == Align::right ? symbol.box.right() - width : symbol.box.centre().x - width / 2;
}

}  // namespace

TextField::TextField(Stage& stage, std::shared_ptr<const Package> package, const TextSymbol& symbol)
    : Element(stage, std::move(package)), symbol_(symbol), text_(symbol.text) {}

void TextField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void TextField::drawContent(Canvas& canvas, const Brush& brush) const {
    const auto& fonts = package()->description().fonts;
    const auto font = fonts.find(symbol_.font);
    if (font == fonts.end()) return;
    const GlyphSheet& sheet = font->second;

    const std::vector<const Glyph*> glyphs = glyphsOf(text_, sheet);
    double advance = 0;
    for (const Glyph* glyph : glyphs) advance += glyph->advance;
    // Text that takes up no width stops here, since the next step divides by the advance.
    if (advance <= 0) return;

    // Only the width gives way: with size 20, an advance of 8 and a box 100 wide, the glyphs are
    // scaled by 12.5 across but still by 20 down.
    const double sizeAcross = std::min(symbol_.size, symbol_.box.width / advance);
    Point pen{startOfLine(symbol_, advance * sizeAcross),
              symbol_.box.centre().y + sheet.capHeight * symbol_.size / 2};
    for (const Glyph* glyph : glyphs) {
        if (!glyph->source.empty()) {
            const Matrix place = Matrix::translation(pen) * Matrix::scaling(sizeAcross, symbol_.size);
            canvas.draw({package(), sheet.file, glyph->source, place(glyph->bounds), symbol_.colour, brush});
        }
        pen.x += glyph->advance * sizeAcross;
    }
}

}  // namespace zandrel
