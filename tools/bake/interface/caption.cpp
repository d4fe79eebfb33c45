#include "tools/bake/interface/caption.h"

#include <sstream>

namespace zandrel::bake {
namespace {

constexpr double smallestSize = 9;
constexpr double smallestShare = 0.55;  // of the size asked for
constexpr double shrinkStep = 0.94;
constexpr double arabicBoost = 1.2;  // its letters are small for their size
constexpr double wrapMargin = 0.5;   // in sizes: wrapped lines need air, so a button first tries smaller type

// Scripts without capitals look centred by their ink; the others by their capitals, so that a
// descender does not lift a word.
bool centredByInk(std::string_view tag) {
    return tag == "ar" || isEastAsian(tag);
}

// The narrowest wrapping with as few lines, so that the last line is not one stray word.
ShapedText balanced(const Typeface& typeface, const std::string& text, TextStyle style, ShapedText best) {
    if (best.box.height <= style.size) return best;
    for (style.wrapWidth *= shrinkStep;; style.wrapWidth *= shrinkStep) {
        ShapedText narrower = typeface.shape(text, style);
        if (narrower.box.height > best.box.height || narrower.box.width > style.wrapWidth) return best;
        best = std::move(narrower);
    }
}

Drawing painted(const ShapedText& shaped, double size, const CaptionStyle& style) {
    const double edgeWidth = 1 + size * 0.09;
    std::ostringstream svg;
    svg << "<defs><path id='t' d='" << shaped.outline << "'/><linearGradient id='ink' x2='0' y2='1'>"
        << "<stop offset='.2' stop-color='" << style.colour << "'/><stop offset='.85' stop-color='"
        << style.foot << "'/></linearGradient></defs>";
    if (!style.edge.empty()) {
        svg << "<g fill='" << style.edge << "' stroke='" << style.edge
            << "' stroke-linejoin='round' stroke-width='" << edgeWidth << "'><use xlink:href='#t' y='"
            << edgeWidth / 2 << "'/><use xlink:href='#t'/></g>";
    }
    svg << "<use xlink:href='#t' fill='url(#ink)'/>";
    return {std::move(svg).str(), shaped.ink.grown(edgeWidth + 1)};
}

}  // namespace

Drawing drawCaption(const Typeface& typeface, const Wording& wording, const Rect& box,
                    const CaptionStyle& style) {
    const double boost = wording.languageTag == "ar" ? arabicBoost : 1;
    TextStyle setting{style.size * boost, std::string(wording.languageTag), box.width, style.align};
    for (; setting.size >= std::max(smallestSize, style.size * smallestShare); setting.size *= shrinkStep) {
        ShapedText shaped = typeface.shape(wording.text, setting);
        if (!shaped.complete)
            throw SourceError(wording.file, wording.line,
                              "the fonts lack a glyph of \"" + wording.text + "\"");
        const double margin = shaped.box.height > setting.size ? wrapMargin * setting.size : 0;
        if (shaped.box.width > box.width ||
            std::max(shaped.ink.height, shaped.box.height + margin) > box.height)
            continue;

        shaped = balanced(typeface, wording.text, setting, std::move(shaped));
        const Rect upright = centredByInk(wording.languageTag) ? shaped.ink : shaped.box;
        Point offset{box.centre().x - shaped.box.centre().x, box.centre().y - upright.centre().y};
        if (style.align == Align::left) offset.x = box.x;
        if (style.align == Align::right) offset.x = box.right() - shaped.box.width;
        return painted(shaped, setting.size, style).transformed(Matrix::translation(offset));
    }
    throw SourceError(wording.file, wording.line,
                      "\"" + wording.text + "\" does not fit its box of " +
                          std::to_string(std::lround(box.width)) + " by " +
                          std::to_string(std::lround(box.height)));
}

}  // namespace zandrel::bake
