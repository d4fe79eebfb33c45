/*
 * Turns drawings into the clip symbols that boards place on the stage. A flipbook registers one
 * picture per frame with the package and wraps them in a clip; tiles and buttons are both made
 * this way, so changing the frame of a clip changes its face or state.
 */
#include "tools/bake/boards/workbench.h"

#include "tools/bake/kit/markup.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake::boards {

std::string Workbench::flipbook(const std::vector<Drawing>& frames, const Rect& area) const {
    ClipSymbol clip{.frames = static_cast<int>(frames.size()), .area = area};
    int frame = 0;
    // Frames count from 1, and each picture lasts for exactly one. An empty drawing still takes
    // its frame, so the numbers after it do not shift.
    for (const Drawing& drawing : frames) {
        ++frame;
        clip.children.push_back(
            {.symbol = package.picture(drawing), .firstFrame = frame, .lastFrame = frame});
    }
    return package.clip(std::move(clip));
}

std::string Workbench::tileSymbol(const TileArt& art, const Faces& goal, double size,
                                  double touchSize) const {
    // The goal must not be empty, and its frames start at 1. A goal of 2, 2, 4 gives four frames:
    // 2 and 4 are drawn once each, 1 and 3 stay empty.
    std::vector<Drawing> frames(std::ranges::max(goal));
    for (const int frame : goal)
        if (frames[frame - 1].empty()) frames[frame - 1] = art.tile(frame, size);
    return flipbook(frames, square({}, touchSize));
}

std::string Workbench::buttonSymbol(const Drawing& sign, double size) const {
    return flipbook({button(sign, size), button(sign, size, true)}, square({}, size));
}

Drawing Workbench::button(const Drawing& sign, double size, bool pressed) const {
    const Rect collar = faceBox.grown(-3);
    // Within the dark disc of radius 40 the cap has radius 38, or 35 when pressed; the wider gap
    // and the smaller sign make it look sunk.
    const Rect cap = collar.grown(pressed ? -12 : -9);
    Drawing drawing = shadow(circle(), collar, 4)
                          .add(raised(circle(), collar, palette.colour("metal"), 4))
                          .add(disc({}, 40, "#120c0a"))
                          .add(filled(circle()(cap), tinted(palette.colour("accent"), pressed ? 15 : -18)))
                          .add(filled(circle()(cap), "url(#ball)", 0.65))
                          .add(sign, Matrix::scaling(pressed ? 0.54 : 0.6));
    return drawing.transformed(Matrix::scaling(size / faceBox.width));
}

Placement placed(std::string name, std::string symbol, Point at) {
    return {.name = std::move(name), .symbol = std::move(symbol), .pose = {.x = at.x, .y = at.y}};
}

Drawing asHint(const Drawing& picture, const Rect& box) {
    return picture.transformed(Matrix::fitting(box.grown(4), plan::hintPicture));
}

}  // namespace zandrel::bake::boards
