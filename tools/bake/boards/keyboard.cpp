// The keyboard: a display over rows of typewriter keys.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "puzzles/keyboard_word.h"
#include "tools/bake/boards/workbench.h"
#include "tools/bake/kit/markup.h"

namespace zandrel::bake {
namespace {

using namespace boards;
using Keyboard = KeyboardWordPuzzle;

constexpr Rect display = keyboardDisplay;
constexpr double keyWidth = 36;
constexpr double keyHeight = 34.5;
// The middle of the top row. Four rows stand at 81, 115.5, 150 and 184.5, so their touch areas
// reach from 63.75 to 201.75, within keyboardKeys, which spans 61 to 205.
constexpr double firstRow = 81;

struct KeyCap {
    std::string label;
    Point at;
    double width = keyWidth;
};

// In the order of their numbers, each where a typewriter has it: the numbers do not follow the rows
// everywhere (V is the last letter).
std::vector<KeyCap> keyCaps() {
    constexpr std::array<std::string_view, 3> rows{"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    const double middle = keyboardBox.centre().x;
    std::vector<KeyCap> caps;
    // The puzzle's own order of letters decides the numbers; the rows decide only where a key
    // stands.
    for (const char letter : Keyboard::letters) {
        const auto row = std::ranges::find_if(
            rows, [&](std::string_view keys) { return keys.find(letter) != std::string_view::npos; });
        if (row == rows.end()) throw std::logic_error("a letter that no row of the keyboard has");
        const double count = static_cast<double>(row->size());
        const double column = static_cast<double>(row->find(letter));
        // Each row is centred by itself, which staggers them: Q, first of ten, stands at 190 - 4.5
        // * 36 = 28, and A, first of nine, at 46.
        caps.push_back({std::string(1, letter),
                        {middle + (column - (count - 1) / 2) * keyWidth,
                         firstRow + static_cast<double>(row - rows.begin()) * keyHeight}});
    }
    const double y = firstRow + static_cast<double>(rows.size()) * keyHeight;
    // These three take the numbers after the letters. Their widths just meet: 22 to 142, 142 to
    // 238 and 238 to 358, so a change to one must move the others.
    caps.push_back({"BACKSPACE", {middle - 108, y}, 120});
    caps.push_back({"CLEAR", {middle, y}, 96});
    caps.push_back({"ENTER", {middle + 108, y}, 120});
    return caps;
}

// Drawn about the origin, for the caller to place. A label of one character makes a round key;
// longer ones make a bar 6 narrower than its touch area, which leaves a visible gap between
// neighbours.
Drawing drawKey(const KeyCap& cap, const Palette& palette, bool pressed) {
    const bool letter = cap.label.size() == 1;
    const Rect box = Rect::around({}, letter ? 31 : cap.width - 6, letter ? 31 : 28);
    const Shape shape = letter ? circle() : rounded(10);
    const std::string top =
        cap.label == "ENTER" ? tinted(palette.colour("accent"), 55) : palette.colour("paper");
    Drawing key = raised(shape, box, palette.colour("metal"), 1.5)
                      .add(sunk(shape, box.grown(-2.4), tinted(top, pressed ? -25 : 0), 0.8))
                      .add(filled(shape(box.grown(-3.2)), "url(#shade)", 0.8))
                      .add(lettering(cap.label, {}, letter ? 17 : 13, palette.colour("ink")));
    // A pressed key sinks: it shrinks a little, moves down and casts no shadow.
    if (pressed) return key.transformed(Matrix::translation({0.3, 1.5}) * Matrix::scaling(0.96));
    return shadow(shape, box, 1.8).add(key);
}

Drawing drawCasing(const Palette& palette) {
    const std::string metal = palette.colour("metal");
    Drawing casing = raised(rounded(10), keyboardBox, palette.colour("steel"), 2.5);
    casing.add(sunk(rounded(8), keyboardKeys, "#1d1a1e", 1.5));
    casing.add(raised(rounded(6), display.grown(2), metal, 1.5));
    casing.add(sunk(rounded(4), display.grown(-1), "#13201b", 1.5));
    casing.add(filled(rounded(4)(display.grown(-3)), "url(#shade)"));
    // A faint rule at 31, where the word's field ends and the status field begins; it must move
    // with the boxes given to addField.
    casing.add(line(Path{{display.x + 36, display.y + 31}, {display.right() - 36, display.y + 31}}, "#ffd977",
                    0.7, 0.4));
    for (const double x : {31.0, keyboardBox.width - 31}) {
        casing.add(raised(circle(), square({x, 33}, 36), metal, 1.5));
        casing.add(sunk(circle(), square({x, 33}, 29), "#1d1a1e", 1));
        // Each line runs through the centre to both sides, so half a turn of six lines gives
        // twelve spokes.
        for (int degrees = 0; degrees < 180; degrees += 30)
            casing.add(
                line(Path{Point{x, 33} + polar(13, degrees), Point{x, 33} - polar(13, degrees)}, metal, 1.4));
        casing.add(rivet({x, 33}, 5, metal));
    }
    return casing;
}

}  // namespace

KeyboardArt drawKeyboard(const Palette& palette, double scale, PackageBuilder& package) {
    KeyboardArt art{.casing = drawCasing(palette)};
    // Copied before any key is drawn: `still` gathers the keys below, while `casing` stays bare
    // for the live controls to lie on.
    art.still = art.casing;
    int number = 0;
    for (const KeyCap& cap : keyCaps()) {
        // The touch area is the key's whole cell, larger than its picture, so there are no dead
        // strips between the letters of a row.
        ClipSymbol key{.frames = 2, .area = Rect::around({}, cap.width, keyHeight)};
        // Frame 1 shows the key at rest, frame 2 pressed.
        for (const int frame : {1, 2})
            key.children.push_back(
                {.symbol = package.picture(drawKey(cap, palette, frame == 2), {.density = 2 * scale}),
                 .firstFrame = frame,
                 .lastFrame = frame});
        // Counts from k1 in the order of keyCaps, so reordering the caps would give keys the wrong
        // numbers.
        art.controls.push_back(placed(numbered("k", ++number), package.clip(std::move(key)), cap.at));
        art.still.add(drawKey(cap, palette, false), Matrix::translation(cap.at));
    }
    // The box is already in the keyboard's coordinates, so the placement needs no position. `top`
    // is measured from the display's upper edge.
    const auto addField = [&](std::string_view name, double size, std::uint32_t colour, double top,
                              double height) {
        const Rect box{display.x + 6, display.y + top, display.width - 12, height};
        art.controls.push_back({.name = std::string(name),
                                .symbol = package.textField({.size = size, .colour = colour, .box = box}),
                                .inert = true});
    };
    addField(Keyboard::wordField, 24, 0xFFD977, 3, 28);
    addField(Keyboard::statusField, 12, 0xF4E6C0, 31, 14);
    return art;
}

// Throws if the machine holds another kind of puzzle, so the caller never gets an empty word for
// that reason.
std::string keyboardAnswer(const MachineRules& machine) {
    const auto* keyboard = puzzleIn<Keyboard>(machine);
    if (keyboard == nullptr) throw std::runtime_error("the clip's machine is no keyboard");
    return keyboard->answer;
}

}  // namespace zandrel::bake
