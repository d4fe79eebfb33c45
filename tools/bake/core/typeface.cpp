/*
 * Shapes text with Pango and returns its glyphs as SVG path data, with boxes for layout and ink.
 * Shaping happens at a magnified size on a recording surface, and measurements are divided back
 * down before they leave. Pango chooses fonts, line breaks and the order of glyphs, while the
 * position of the lines is worked out here and all of them are added to one cairo path. The fonts
 * and their context are set up once and shared by later calls.
 */
#include "tools/bake/core/typeface.h"

#include <pango/pangocairo.h>

#include <array>
#include <sstream>
#include <utility>

#include "tools/bake/core/owned.h"

namespace zandrel::bake {
namespace {

// Text is shaped this many times too large, so that nothing is rounded to whole pixels.
constexpr double magnification = 10;
// Pango counts 1024 units to a pixel, so one unit of ours is 10240 of them.
constexpr double pangoUnit = PANGO_SCALE * magnification;
// Baseline to baseline, in units of the size: 21.76 at size 16.
constexpr double lineSpacing = 1.36;

std::string familiesFor(const std::string& language) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 3> hanForms{
        {{"ja", "JP"}, {"ko", "KR"}, {"zh-TW", "TC"}}};
    // The match is exact, so `zh-TW` gets its own forms, while `zh` and languages outside the
    // table get these.
    std::string forms = "SC";
    for (const auto& [tag, suffix] : hanForms)
        if (language == tag) forms = suffix;
    return "Noto Serif,Noto Naskh Arabic,Noto Serif Devanagari,Noto Serif Bengali,Noto Serif Thai,"
           "Noto Serif Hebrew,Noto Serif CJK " +
           forms;
}

std::string takePath(cairo_t* canvas) {
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(canvas));
    std::ostringstream data;
    // A path is a run of headers, each followed by its points. The length counts the header too: a
    // curve has length 4, one header and three points, and a closing step has length 1 and writes
    // no numbers.
    for (int index = 0; index < path->num_data; index += path->data[index].header.length) {
        const auto& header = path->data[index].header;
        data << std::string_view("MLCZ").at(header.type);
        for (int offset = 1; offset < header.length; ++offset) {
            const auto& point = path->data[index + offset].point;
            // Rounds to a tenth at the magnified size, a hundredth of a unit in the result:
            // 123.456 becomes 123.5 and is written as 12.35.
            data << std::round(point.x * 10) / 10 / magnification << ' '
                 << std::round(point.y * 10) / 10 / magnification << ' ';
        }
    }
    return std::move(data).str();
}

// Pango would break Chinese, Japanese and Korean between any two signs. This keeps it to spaces and
// punctuation, where a reader pauses.
void keepPhrasesWhole(PangoLayout* layout, const std::string& text) {
    constexpr std::u32string_view pauses = U" \n、。，！？";
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    guint start = 0;
    for (const char* at = text.c_str(); *at != '\0';) {
        const bool pause = pauses.find(g_utf8_get_char(at)) != std::u32string_view::npos;
        at = g_utf8_next_char(at);
        // A run goes on until just after a pause sign, or to the end of the text. Offsets are in
        // bytes: "AB、CD" gives the runs 0 to 5 and 5 to 7, since the comma takes three.
        if (!pause && *at != '\0') continue;
        PangoAttribute* whole = pango_attr_allow_breaks_new(FALSE);
        whole->end_index = static_cast<guint>(at - text.c_str());
        whole->start_index = std::exchange(start, whole->end_index);
        // The list takes ownership of the attribute, so it is not freed here.
        pango_attr_list_insert(attributes.get(), whole);
    }
    pango_layout_set_attributes(layout, attributes.get());
}

// Measures the advance of the line, not its ink.
double lineWidth(PangoLayoutLine* line) {
    PangoRectangle logical;
    pango_layout_line_get_extents(line, nullptr, &logical);
    return logical.width / pangoUnit;
}

}  // namespace

bool isEastAsian(std::string_view language) {
    return language == "ja" || language == "ko" || language.starts_with("zh");
}

// The context is created from the map, so the map has to stay declared before it.
struct Typeface::Fonts {
    Owned<PangoFontMap, g_object_unref> map{pango_cairo_font_map_new()};
    Owned<PangoContext, g_object_unref> context{pango_font_map_create_context(map.get())};
    // Unbounded, since cairo leaves out the glyphs that lie off a surface.
    Owned<cairo_surface_t, cairo_surface_destroy> surface{
        cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr)};
};

Typeface::Typeface() : fonts_(std::make_unique<Fonts>()) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    // Hinting would bend outlines and advances towards a pixel grid, which means nothing for
    // shapes scaled later.
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(fonts_->context.get(), options.get());
}

Typeface::~Typeface() = default;

ShapedText Typeface::shape(const std::string& text, const TextStyle& style) const {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), familiesFor(style.language).c_str());
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font.get(), style.size * pangoUnit);
    // Changes the shared context although the method is const, so calls on one Typeface must not
    // overlap.
    pango_context_set_language(fonts_->context.get(), pango_language_from_string(style.language.c_str()));

    const Owned<PangoLayout, g_object_unref> layout(pango_layout_new(fonts_->context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    // A width of -1 turns wrapping off; line breaks within the text still count.
    pango_layout_set_width(layout.get(),
                           style.wrapWidth > 0 ? static_cast<int>(style.wrapWidth * pangoUnit) : -1);
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    if (isEastAsian(style.language)) keepPhrasesWhole(layout.get(), text);

    ShapedText shaped;
    shaped.complete = pango_layout_get_unknown_glyphs_count(layout.get()) == 0;
    // The first character's direction decides for the whole text.
    shaped.rightToLeft = pango_layout_get_direction(layout.get(), 0) == PANGO_DIRECTION_RTL;
    const int lines = pango_layout_get_line_count(layout.get());
    double width = 0;
    for (int index = 0; index < lines; ++index)
        width = std::max(width, lineWidth(pango_layout_get_line_readonly(layout.get(), index)));

    // Lines are set here, evenly, because the fonts' own line heights differ wildly between scripts.
    double share = 0.5;
    // The part of a line's spare width that goes to its left. In a block 100 wide, a line of 60
    // starts at 20 when centred and at 40 with a share of 1. Right alignment gives 1, but 0 in
    // right-to-left text, and left alignment the reverse.
    if (style.align != Align::centre) share = (style.align == Align::right) != shaped.rightToLeft ? 1 : 0;
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(fonts_->surface.get()));
    for (int index = 0; index < lines; ++index) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), index);
        cairo_move_to(canvas.get(), (width - lineWidth(line)) * share * magnification,
                      index * lineSpacing * style.size * magnification);
        pango_cairo_layout_line_path(canvas.get(), line);
    }
    Point from;
    Point to;
    // The path is still magnified here, and without any glyphs its extents are all zero.
    cairo_path_extents(canvas.get(), &from.x, &from.y, &to.x, &to.y);
    shaped.ink = Matrix::scaling(1 / magnification)(Rect{from.x, from.y, to.x - from.x, to.y - from.y});
    // Two lines at size 20 start at -14.28 and are 41.48 high, which ends at 27.2, the second
    // baseline. Descenders hang out below.
    shaped.box = {0, -capHeight * style.size, width, (capHeight + (lines - 1) * lineSpacing) * style.size};
    shaped.outline = takePath(canvas.get());
    return shaped;
}

}  // namespace zandrel::bake
