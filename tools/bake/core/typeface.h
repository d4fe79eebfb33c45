// The game's typeface: shapes text in any script and gives it back as outlines.
#pragma once

#include <memory>
#include <string>

#include "platform/timeline/description.h"

namespace zandrel::bake {

struct TextStyle {
    double size = 16;
    std::string language = "en";  // a language tag: it chooses the glyph forms and the line breaks
    double wrapWidth = 0;         // 0: one line
    Align align = Align::centre;  // of wrapped lines; mirrored in a text that runs right to left
};

struct ShapedText {
    std::string outline;  // SVG path data
    Rect box;             // from the top of the first line's capitals to the last baseline
    Rect ink;
    bool complete = true;  // the fonts have every glyph
    bool rightToLeft = false;
};

bool isEastAsian(std::string_view language);  // Chinese, Japanese or Korean, by language tag

class Typeface {
public:
    static constexpr double capHeight = 0.714;  // in units of the size

    Typeface();
    ~Typeface();

    // The first baseline lies on y = 0.
    ShapedText shape(const std::string& text, const TextStyle& style) const;

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace zandrel::bake
