/*
 * Builds the small clip that shows how a lock stands and reports the measures that go with it.
 * badgeFor picks between a two-frame padlock and a bar of lamps, or gives none. Both are drawn
 * about the origin on the same kind of pill, and their state is chosen purely by the frame on
 * which the clip stands. The sizes returned in the Badge come from the same constants and
 * functions that draw it, so a change to one carries over to the other.
 */
#include "tools/bake/level/badges.h"

#include <algorithm>

#include "tools/bake/kit/markup.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake {
namespace {

// The open shackle sets this width: it reaches x = -12, and with half its stroke and the scale
// that is 13.1 * 1.25, or about 16.4 of the 17 available on each side.
constexpr Rect padlockBounds = Rect::around({}, 34, 34);
constexpr double padlockScale = 1.25;  // of the padlock drawn below, so that shut and open read apart
constexpr double padlockHeight = 20 * padlockScale;

// A lamp for each press, as large as a sign among so many.
constexpr double lampSize(int presses) {
    return plan::smallestSignAmong(presses);
}
constexpr double lampPitch(int presses) {
    return lampSize(presses) * 1.25;
}
constexpr Rect progressBounds(int presses) {
    return Rect::around({}, presses * lampPitch(presses) + 14, lampSize(presses) + 10);
}

constexpr std::string_view night = "#1c1626";
constexpr std::string_view gold = "#d9b25f";
constexpr std::string_view green = "#7fe0a0";

Drawing pill(const Rect& box) {
    return flatBox(box, box.height / 2, night, 0.9).add(outline(box, box.height / 2, gold, 1.2));
}

Drawing padlock(bool open) {
    const std::string colour(open ? green : gold);
    // Both shackles start from a leg at x = -4. The shut one arches right to x = 4, over the body;
    // the open one arches left to x = -12, clear of it.
    const std::string shackle = open ? "M-4 -1V-7a4 4 0 0 0-8 0v2" : "M-4 -1V-5a4 4 0 0 1 8 0v4";
    const Drawing shape =
        Drawing{"<path d='" + shackle + "' fill='none' stroke-width='2.2' stroke='" + colour + "'/>",
                padlockBounds}
            .add(flatBox({-7, -1.5, 14, 11}, 2, colour))
            .add(disc({0, 3.6}, 1.9, night));
    return pill(padlockBounds).add(shape, Matrix::translation({0, -0.3}) * Matrix::scaling(padlockScale));
}

std::string lockBadge(PackageBuilder& package) {
    return package.clip({.frames = 2,
                         .children = {{.symbol = package.picture(padlock(false)), .lastFrame = 1},
                                      {.symbol = package.picture(padlock(true)), .firstFrame = 2}}});
}

// Lamp i lights on frame 2i; on the last frame, one beyond those, all show green.
std::string progressBadge(int presses, PackageBuilder& package) {
    // Centres the row on the origin: three presses lie at -1, 0 and 1 pitches, two at -0.5 and
    // 0.5.
    const auto lampAt = [&](int press) {
        return Point{(press - (presses + 1) / 2.0) * lampPitch(presses), 0};
    };
    const double radius = lampSize(presses) / 2;
    Drawing unlit = pill(progressBounds(presses));
    for (int press = 1; press <= presses; ++press) unlit.add(rivet(lampAt(press), radius, "#40384e"));
    const auto lamp = [&](std::string_view colour) {
        return package.picture(halo({}, radius * 2.2, colour, 0.6).add(rivet({}, radius, colour)));
    };

    // With three presses the bar has 7 frames. The lamps light on frames 2, 4 and 6 and stay lit
    // to frame 6, then frame 7 puts the green ones in their place. The unlit row lies beneath
    // throughout.
    ClipSymbol bar{.frames = 2 * presses + 1, .children = {{.symbol = package.picture(unlit)}}};
    for (int press = 1; press <= presses; ++press) {
        const Pose pose{lampAt(press).x};
        bar.children.push_back(
            {.symbol = lamp("#ffd56a"), .firstFrame = 2 * press, .lastFrame = 2 * presses, .pose = pose});
        bar.children.push_back({.symbol = lamp(green), .firstFrame = bar.frames, .pose = pose});
    }
    return package.clip(std::move(bar));
}

}  // namespace

std::optional<Badge> badgeFor(const Lock& lock, const std::vector<const Lock*>& clipLocks,
                              PackageBuilder& package) {
    // Locks are compared by address, so `clipLocks` must point at this very lock and not at a
    // copy. The result of the search is dereferenced unchecked, which needs at least one lock of
    // this kind in the list.
    if (lock.kind == Lock::Kind::word || *std::ranges::find(clipLocks, lock.kind, &Lock::kind) != &lock)
        return std::nullopt;
    if (lock.kind == Lock::Kind::dials)
        return Badge{
            {.name = "lock1", .symbol = lockBadge(package), .inert = true}, padlockBounds, padlockHeight, 1};
    const auto presses = static_cast<int>(lock.answer.size());
    return Badge{{.name = "loadMc1", .symbol = progressBadge(presses, package), .inert = true},
                 progressBounds(presses),
                 lampSize(presses),
                 presses};
}

}  // namespace zandrel::bake
