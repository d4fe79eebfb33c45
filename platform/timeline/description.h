// What a package says about its art: plain data, written by the bake tool and played by the stage.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/geometry.h"
#include "platform/tweens/easing.h"

namespace zandrel {

inline constexpr int framesPerSecond = 60;

// Where an element stands in its holder. It is scaled and turned about its pivot, then moved by x, y.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;

    Matrix matrix(Point pivot = {}) const {
        return Matrix::translation(Point{x, y} + pivot) * Matrix::rotation(rotation) *
               Matrix::scaling(scaleX, scaleY) * Matrix::translation(pivot * -1);
    }
    friend bool operator==(const Pose&, const Pose&) = default;
};

// The pose that lies `part` of the way from one to the other, each value in a straight line.
inline Pose mixed(const Pose& from, const Pose& to, double part) {
    const auto mix = [&](double Pose::*field) { return std::lerp(from.*field, to.*field, part); };
    return {mix(&Pose::x),      mix(&Pose::y),        mix(&Pose::scaleX),
            mix(&Pose::scaleY), mix(&Pose::rotation), mix(&Pose::alpha)};
}

struct Keyframe {
    int frame = 1;
    Pose pose;
    Ease ease = Ease::quadInOut;  // of the way here from the keyframe before
    // For a move that must take longer than the frames the rules leave it. With glideMs above 0 the
    // pose holds until this frame; a clip that *plays* onto it then eases there in real time, after
    // delayMs, even if it has stopped meanwhile. Going to a frame always jumps, and ends a glide.
    int glideMs = 0;
    int delayMs = 0;
};

// One child of a clip. It is made afresh whenever the clip enters firstFrame..lastFrame from outside.
//
// A placement without a symbol is a group: it carries its members along, they follow the same clip's
// frames, and their names belong to that clip as if the group were not there.
struct Placement {
    std::string name;  // the instance name; empty for mere scenery
    std::string symbol;
    int firstFrame = 1;
    int lastFrame = 0;           // 0: the clip's last
    Pose pose;                   // from frame 1 until the keyframes say otherwise
    std::vector<Keyframe> keys;  // in frame order; the move to the first starts on frame 1
    Point pivot;
    bool visible = true;
    bool inert = false;  // neither it nor anything in it ever takes or blocks a pointer
    std::vector<Placement> members;
};

struct ClipSymbol {
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::vector<Placement> children;  // back to front
    // When given, the clip's bounding box, and the only place where the clip itself is hit; its
    // pictures are then ignored, while child clips are still hit wherever they lie.
    std::optional<Rect> area;
    // Clips stand still until told to play. One that autoplays starts by itself; one that loops
    // starts over after its last frame, where any other stops.
    bool autoplay = false;
    bool loops = false;
};

struct PictureSymbol {
    std::string file;  // a WebP entry of the package
    Rect bounds;       // what the picture is stretched over
};

enum class Align { left, centre, right };

// One line of changing text, centred vertically in its box and narrowed if it would not fit.
struct TextSymbol {
    std::string font;
    double size = 16;
    std::uint32_t colour = 0xFFFFFF;
    Align align = Align::centre;
    Rect box;
    std::string text;
};

struct Glyph {
    Rect source;  // pixels of the sheet
    Rect bounds;  // from the pen on the baseline, in units of the font size
    double advance = 0;
};

// White glyphs on one picture; text fields tint them.
struct GlyphSheet {
    std::string file;
    double capHeight = 0.7;  // in units of the font size
    std::map<char32_t, Glyph> glyphs;
};

using Symbol = std::variant<ClipSymbol, PictureSymbol, TextSymbol>;

struct Description {
    std::string root;  // the clip symbol that a loaded package shows
    std::map<std::string, Symbol, std::less<>> symbols;
    std::map<std::string, GlyphSheet, std::less<>> fonts;
    std::map<std::string, std::string, std::less<>> sounds;  // name -> entry of the package
};

}  // namespace zandrel
