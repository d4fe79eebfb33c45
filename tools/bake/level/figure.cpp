/*
 * Turns the figures of a scene into placements for one camera shot. A pass goes through the list
 * in order, drops what the shot does not show, merges unchanging drawings that follow each other
 * into one picture, and gives other figures their own placement by the type of their body. Moving
 * groups run the same pass over their members with a crop of their own, so they may nest. Pictures
 * and clips are registered with the shared package builder along the way, and the placements refer
 * to the symbols it returns.
 */
#include "tools/bake/level/figure.h"

#include <algorithm>
#include <iterator>

#include "tools/bake/kit/markup.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake {
namespace {

constexpr int shortestMoveFrames = 18;
constexpr int longestMoveFrames = 72;
constexpr double glideMs = 550;
constexpr double roomToMoveIn = 40;  // a moving part may start beyond the edge of the picture
constexpr int spriteQuality = 62;
constexpr double bystanderDensity = 1.25;  // what stands beside a close-up's subject may be a little soft
constexpr std::string_view vistaMarkup = "<!-- what lies beyond -->";  // stands for a place not yet built

// The two halves of a swinging door meet at full speed.
Ease easeOf(const Motion& motion) {
    // Tests for an exact zero, so a part squeezed to a very small scale still counts as open.
    const auto folded = [](const Pose& pose) { return pose.scaleX == 0 || pose.scaleY == 0; };
    // A part that folds away before the window closes speeds up into the fold, and one that
    // unfolds after a late start slows down out of it. A fold that lasts until the end of the
    // window has no partner to meet and eases at both ends.
    if (folded(motion.to) && motion.window.end < 1) return Ease::quadIn;
    if (folded(motion.from) && motion.window.start > 0) return Ease::quadOut;
    return Ease::quadInOut;
}

std::vector<Keyframe> keyframes(const Motion& motion, int from, int to) {
    const auto [start, end] = motion.window;
    // Too few frames to show a move, so a single key at the last frame carries a timed glide
    // instead. With a window of 0.5 to 1 both of its times are 275 ms; the floor of 1 keeps an
    // empty window from giving a zero length.
    if (to - from < shortestMoveFrames)
        return {{to, motion.to, easeOf(motion), static_cast<int>(std::max(1.0, glideMs * (end - start))),
                 static_cast<int>(glideMs * start)}};
    // A long span does not slow the move down: from 1 to 101 with a full window, the part arrives
    // at frame 73 and rests there.
    const int length = std::min(to - from, longestMoveFrames);
    // The clamps keep the two keys at least a frame apart, even when the window rounds to nothing.
    // From 10 to 40 with a window of 0.5 to 1, the keys fall on 25 and 40.
    const int first = std::min(from + static_cast<int>(std::lround(length * start)), to - 1);
    const int last = std::max(from + static_cast<int>(std::lround(length * end)), first + 1);
    std::vector<Keyframe> keys;
    // Holds the starting pose until the window opens. At frame 1 the group's own pose already does
    // this.
    if (first > 1) keys.push_back({first, motion.from});
    keys.push_back({last, motion.to, easeOf(motion)});
    return keys;
}

class Filming {
public:
    Filming(const Shot& shot, PackageBuilder& package, const Rect& crop)
        : shot_(shot), package_(package), crop_(crop) {}

    std::vector<Placement> all(const Figures& figures) const {
        std::vector<Placement> placements;
        Drawing stills;  // neighbours that never change become one picture
        const auto closeStills = [&] {
            if (auto placement = place(stills)) placements.push_back(std::move(*placement));
            stills = {};
        };
        for (const Figure& figure : figures) {
            if (!figure.isSeen(shot_.upClose)) continue;
            if (const Drawing* still = figure.still()) {
                stills.add(*still);
                continue;
            }
            auto placement = std::visit([&](const auto& body) { return place(body); }, figure.body);
            if (!placement) continue;
            // Comes after the check above, so that a figure which yields nothing does not split
            // the picture, and before the push, so that stills listed earlier stay earlier in the
            // result.
            closeStills();
            placement->firstFrame = figure.firstFrame;
            placement->lastFrame = figure.lastFrame;
            placements.push_back(std::move(*placement));
        }
        closeStills();
        return placements;
    }

private:
    std::optional<Placement> place(const Drawing& drawing) const {
        const Drawing onStage = drawing.transformed(shot_.camera);
        if (!onStage.extent().overlaps(crop_)) return std::nullopt;
        PictureOptions options{.crop = crop_, .light = shot_.light, .quality = spriteQuality};
        // Applies where the camera enlarges the scene but the shot is not itself the close view.
        if (!shot_.upClose && shot_.camera.a > 1) options.density = bystanderDensity;
        return Placement{.symbol = package_.picture(onStage, options)};
    }

    // One small picture, stretched, serves every reward.
    Placement gleamBehind(const Rect& box) const {
        // The halo is drawn at 50 and scaled to 0.64 of the box's width: a box 100 wide gets a
        // scale of 1.28, so the halo's 50 becomes 64 and shows past the sides.
        const double scale = box.width * 0.64 / 50;
        return {.symbol = package_.picture(halo({}, 50, "#ffd98a", 0.55)),
                .pose = {box.centre().x, box.centre().y, scale, scale}};
    }

    // The gleam goes in first, to lie behind the picture. The named clip is returned even when the
    // drawing falls outside the crop; without an area it is inert.
    std::optional<Placement> place(const Token& token) const {
        ClipSymbol clip;
        if (shot_.upClose && !token.area.empty())
            clip.children.push_back(gleamBehind(shot_.camera(token.area)));
        if (auto picture = place(token.drawing)) clip.children.push_back(std::move(*picture));
        if (!token.area.empty()) clip.area = shot_.camera(token.area);
        return Placement{
            .name = token.name, .symbol = package_.clip(std::move(clip)), .inert = token.area.empty()};
    }

    // Faces are drawn 100 units wide about the origin, and each gets exactly one frame of the
    // clip. An area 87.4 wide becomes 87, with faces scaled by 0.87. The centre is rounded to
    // halves because an odd width needs one: 200.4 becomes 200.5, which puts the left edge on 157.
    std::optional<Placement> place(const Control& control) const {
        const Rect area = shot_.camera(control.area);
        const Rect local = Rect::around({}, std::round(area.width), std::round(area.height));
        const Matrix size = Matrix::scaling(local.width / 100);
        ClipSymbol clip{.frames = static_cast<int>(control.frames.size()), .area = local};
        for (int frame = 1; const Drawing& face : control.frames) {
            clip.children.push_back({.symbol = package_.picture(face.transformed(size)),
                                     .firstFrame = frame,
                                     .lastFrame = frame});
            ++frame;
        }
        // On whole pixels, or the faces would blur.
        const Pose pose{std::round(area.centre().x * 2) / 2, std::round(area.centre().y * 2) / 2};
        return Placement{.name = control.name, .symbol = package_.clip(std::move(clip)), .pose = pose};
    }

    // Only the shift and the two scales of the matrix reach the pose, so a turn or skew in the
    // place would be lost. The members are passed on without cropping.
    std::optional<Placement> place(const Prebuilt& prebuilt) const {
        const Matrix m = shot_.camera * prebuilt.place;
        return Placement{.pose = {m.tx, m.ty, m.a, m.d}, .members = prebuilt.placements};
    }

    std::optional<Placement> place(const Moving& moving) const {
        const Motion motion = moving.motion.under(shot_.camera);
        // Reach is measured before the camera, at both ends of the move, so a part that starts
        // outside and comes in counts as in sight.
        const bool inSight = shot_.camera(reachOf({{moving}})).overlaps(plan::scene);
        const Rect crop = inSight ? plan::scene.grown(roomToMoveIn) : Rect{};
        Placement group{.pose = motion.from,
                        .keys = keyframes(motion, moving.from, moving.to),
                        .pivot = motion.pivot,
                        .members = Filming(shot_, package_, crop).all(moving.members)};
        // Out of sight, the empty crop drops the drawings, but tokens, controls and prebuilt
        // members ignore the crop and keep the group alive.
        if (group.members.empty()) return std::nullopt;
        return group;
    }

    const Shot& shot_;
    PackageBuilder& package_;
    Rect crop_;
};

}  // namespace

// Marks come in a plain and a faint version, and exactly one of them passes in a given view: the
// plain one up close unless it is an echo, the faint one otherwise.
bool Figure::isSeen(bool upClose) const {
    if (seen != Seen::always && (seen == Seen::upClose) != upClose) return false;
    return !marks || (upClose && !echo) != faint;
}

// Null for a drawing limited to certain frames, which must keep a placement of its own. The
// pointer refers into this figure.
const Drawing* Figure::still() const {
    return firstFrame == 1 && lastFrame == 0 ? std::get_if<Drawing>(&body) : nullptr;
}

// Controls and prebuilt bodies add nothing, and visibility is not considered.
Rect reachOf(const Figures& figures) {
    Rect reach;
    for (const Figure& figure : figures) {
        if (const auto* drawing = std::get_if<Drawing>(&figure.body)) reach = reach.united(drawing->extent());
        if (const auto* token = std::get_if<Token>(&figure.body))
            reach = reach.united(token->drawing.extent());
        if (const auto* moving = std::get_if<Moving>(&figure.body)) {
            const Rect members = reachOf(moving->members);
            for (const Pose& pose : {moving->motion.from, moving->motion.to})
                reach = reach.united(pose.matrix(moving->motion.pivot)(members));
        }
    }
    return reach;
}

std::vector<Placement> film(const Figures& figures, const Shot& shot, PackageBuilder& package) {
    return Filming(shot, package, plan::scene).all(figures);
}

Figure vistaWindow(const Rect& box) {
    return {Drawing{std::string(vistaMarkup), box}};
}

// Recognises the window by its exact markup, as the sole piece of a drawing. The piece's transform
// is applied, so the box is right even after the drawing has been moved or scaled; anything else
// gives an empty box.
Rect vistaBoxOf(const Figure& figure) {
    const auto* drawing = std::get_if<Drawing>(&figure.body);
    if (!drawing || drawing->pieces().size() != 1 || *drawing->pieces().front().markup != vistaMarkup)
        return {};
    const Drawing::Piece& piece = drawing->pieces().front();
    return piece.transform(piece.extent);
}

}  // namespace zandrel::bake
