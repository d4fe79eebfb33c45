// What the bake refuses of a subject's own picture: a part that vanishes or hides as its thing opens, a drop
// place off the stage, a pad that hangs past what carries it.
#include "tools/bake/level/subject.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/bake/core/raster.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake {
namespace {

// How far a pad grown for a finger may reach past the part that carries it, as a plate's rim may.
constexpr double padOverhang = 4;

// A door's leaf folds shut to its hinge and another unfolds from there, open: the two halves of a swing. A
// hinge a unit or two apart is the same hinge.
bool unfoldsWhereItFolds(const Motion& folding, const Motion& other) {
    const bool sameFold = (isFlat(folding.to.scaleX) && isFlat(other.from.scaleX)) ||
                          (isFlat(folding.to.scaleY) && isFlat(other.from.scaleY));
    // Where the hinge is once the one has folded, and where the other unfolds from.
    const Point gap =
        folding.pivot + Point{folding.to.x, folding.to.y} - other.pivot - Point{other.from.x, other.from.y};
    return sameFold && other.stage == folding.stage && isShown(other.to) && std::hypot(gap.x, gap.y) < 2.5;
}

// The share of a part's ink that what is painted after it hides, where the cover is all but opaque; ink
// within `root` does not count. Both are drawn large enough to count, whatever the prop's size in the room.
double hiddenShare(const Drawing& part, const Drawing& cover, const Rect& root = {}) {
    constexpr unsigned inked = 100;   // of 255: what a player sees as painted
    constexpr unsigned hiding = 200;  // a shadow or a glaze over the part still lets it show
    if (cover.empty() || !part.extent().overlaps(cover.extent())) return 0;
    const Rect region = inkBounds(part);
    if (region.empty()) return 0;
    const double density = 160 / std::max(region.width, region.height);
    const Bitmap own = render(part, region, density);
    const Bitmap over = render(cover, region, density);
    int ink = 0;
    int hidden = 0;
    for (std::size_t index = 0; index < own.pixels.size() && index < over.pixels.size(); ++index) {
        if ((own.pixels[index] >> 24) < inked) continue;
        const auto column = static_cast<double>(index % static_cast<std::size_t>(own.width));
        const auto row = static_cast<double>(index / static_cast<std::size_t>(own.width));
        const Point at{region.x + (column + 0.5) * region.width / own.width,
                       region.y + (row + 0.5) * region.height / own.height};
        if (!root.empty() && root.contains(at)) continue;
        ++ink;
        hidden += (over.pixels[index] >> 24) >= hiding;
    }
    return ink == 0 ? 0 : static_cast<double>(hidden) / ink;
}

// A door's leaf or a lid as it shows its thing open: unfolded from its hinge, or swung, tilted or turned
// there. What only slides, as a letter drawn from its envelope or a door into its wall, or fades in, is no
// leaf.
bool swingsOpen(const Motion& motion) {
    const Pose& from = motion.from;
    const Pose& to = motion.to;
    if (!isShown(to)) return false;
    if (isFlat(from.scaleX) || isFlat(from.scaleY)) return true;
    return isShown(from) &&
           (from.scaleX != to.scaleX || from.scaleY != to.scaleY || from.rotation != to.rotation);
}

}  // namespace

// What a thing shows shut it still shows open, moved or swung, unless the prop says where it went.
void Subject::refuseVanishingParts() const {
    for (const Nest& nest : nests_) {
        const auto vanishes = [&](const Prop::Part& part) {
            if (!part.motion || !part.gone.empty() || !isShown(part.motion->from) || isShown(part.motion->to))
                return false;
            return std::ranges::none_of(nest.prop.parts, [&](const Prop::Part& other) {
                return other.motion && unfoldsWhereItFolds(*part.motion, *other.motion);
            });
        };
        if (std::ranges::any_of(nest.prop.parts, vanishes))
            workshop_.complaints.add(nest.table, view_,
                                     "a part of \"" + nest.prop.name +
                                         "\" vanishes as it opens: draw it open, or say with `data-gone` "
                                         "where it went");
    }
}

// A door or lid drawn open shows that its thing opened only if it is seen: where it stops, what the prop,
// or the prop nested in it, paints after it must not hide most of it, as an arm hanging down a box's side
// hid the box's open door.
void Subject::refuseHiddenLeaves() const {
    constexpr double mostlyHidden = 1.0 / 3;
    constexpr double hingeRoot = 0.15;  // of a leaf's breadth, either side of its hinge
    constexpr double shutAlike = 0.1;   // a share of its ink hidden, that is no change
    for (std::size_t index = 0; index < nests_.size(); ++index) {
        const Nest& nest = nests_[index];
        const auto stageOf = [&](const Motion& motion) {
            return motion.stage == 0 ? nest.opensAt
                                     : std::min(nest.firstStage + motion.stage - 1, nest.lastStage);
        };
        // What a part paints, as it stands once the parts that move up to `stage` have moved.
        const auto posedAt = [&](const Prop::Part& part, int stage) {
            Drawing drawing;
            Pose pose;
            if (part.motion) pose = stageOf(*part.motion) <= stage ? part.motion->to : part.motion->from;
            if (!isShown(pose)) return drawing;
            const Matrix transform = nest.place * pose.matrix(part.motion ? part.motion->pivot : Point{});
            for (const auto& layer : part.layers)
                if (const auto* own = std::get_if<Drawing>(&layer)) drawing.add(*own, transform, pose.alpha);
            return drawing;
        };
        for (auto leaf = nest.prop.parts.begin(); leaf != nest.prop.parts.end(); ++leaf) {
            if (!leaf->motion || !swingsOpen(*leaf->motion)) continue;
            const int stage = stageOf(*leaf->motion);
            // What is painted over it as it stands shut (`asOf` the stage before) or open.
            const auto coverAt = [&](int asOf) {
                Drawing cover;
                bool bearsInside = false;
                for (auto later = leaf + 1; later != nest.prop.parts.end(); ++later) {
                    // What moves as it opens is the thing's own opening: the lid's top raised over its
                    // underside, the hasp on it, the letter drawn out over the flap.
                    if (!later->motion || stageOf(*later->motion) != stage) cover.add(posedAt(*later, asOf));
                    bearsInside |= std::ranges::any_of(later->layers, [](const auto& layer) {
                        const auto* anchor = std::get_if<Anchor>(&layer);
                        return anchor && anchor->name == "inside";
                    });
                }
                // The prop nested in this one comes as it opens, shut.
                if (bearsInside && index + 1 < nests_.size() && asOf >= nest.opensAt) {
                    const Nest& inner = nests_[index + 1];
                    cover.add(inner.prop.closed(), inner.place);
                }
                return cover;
            };
            const Drawing open = posedAt(*leaf, stage);
            if (open.empty()) continue;
            const Drawing cover = coverAt(stage);
            // Its root may tuck behind the edge that it is hinged to, as a lid rises from behind a box's
            // back rim.
            const Motion& motion = *leaf->motion;
            const bool aboutX = motion.from.scaleX != motion.to.scaleX;
            const bool aboutY = motion.from.scaleY != motion.to.scaleY;
            const Rect ink = inkBounds(open);
            const Point hinge = nest.place(motion.pivot + Point{motion.to.x, motion.to.y});
            Rect root;
            if (aboutX != aboutY)
                root = aboutX ? Rect{hinge.x - hingeRoot * ink.width, ink.y, 2 * hingeRoot * ink.width,
                                     ink.height}
                              : Rect{ink.x, hinge.y - hingeRoot * ink.height, ink.width,
                                     2 * hingeRoot * ink.height};
            const double hidden = hiddenShare(open, cover, root);
            if (hidden <= mostlyHidden) continue;
            // A wheel turned on its axle, or a bar through a drum, is as hidden shut: the opening hid
            // nothing.
            if (isShown(leaf->motion->from) &&
                hiddenShare(posedAt(*leaf, stage - 1), coverAt(stage - 1)) > hidden - shutAlike)
                continue;
            const Rect drawn = leaf->extent();
            workshop_.complaints.add(
                nest.table, view_,
                "a part of \"" + nest.prop.name + "\" that shows it open (drawn at " + spanOf(drawn) +
                    ") is " + std::to_string(static_cast<int>(std::lround(100 * hidden))) +
                    "% hidden by what the prop paints after it: paint it later, or move what covers it");
        }
    }
}

// What takes a drop ends at the edge of the stage, so a socket, keyhole or outline that runs off it would
// refuse the very drop it shows there.
void Subject::refuseDropsBeside(const Nest& nest, const Matrix& camera) const {
    for (int stage = nest.firstStage; clip_ && stage <= nest.lastStage; ++stage) {
        const Rect place = dropPlace(nest, stage);
        if (!place.empty() && !plan::scene.grown(-8).contains(camera(place)))
            workshop_.complaints.add(mechanisms_[stage].table(), view_,
                                     "the place that \"" + nest.prop.name +
                                         "\" shows for the drop of stage " + std::to_string(stage + 1) +
                                         " runs off what takes the drop");
    }
}

std::pair<Rect, std::string> Subject::carrierOf(const Nest& nest, const std::string& anchor) {
    for (const Prop::Part& part : nest.prop.parts) {
        const bool bears = std::ranges::any_of(part.layers, [&](const auto& layer) {
            const auto* own = std::get_if<Anchor>(&layer);
            return own && own->name == anchor;
        });
        if (!bears || !part.motion) continue;
        const Rect ink = part.extent();
        if (ink.empty()) break;
        const Motion& motion = *part.motion;
        return {
            nest.place(motion.from.matrix(motion.pivot)(ink)),
            "the moving part of \"" + nest.prop.name + "\" (drawn at " + spanOf(ink) + ") that carries it"};
    }
    return {nest.place(nest.prop.body), "\"" + nest.prop.name + "\""};
}

// A pad grown for a finger stays on what carries it, or it hangs in the air beside it or over its
// neighbours: a closer camera lets it stay smaller on the prop.
void Subject::refusePadsOverhanging(const Nest& nest) const {
    for (int stage = nest.firstStage; clip_ && stage <= nest.lastStage; ++stage) {
        const Mechanism& mechanism = mechanisms_[stage];
        if (!mechanism.growsForAFinger()) continue;
        Rect drawn = mechanism.box();
        if (const std::optional<Rect> lamps = mechanism.lamps()) drawn = drawn.united(*lamps);
        const auto [carrier, name] = carrierOf(nest, mechanism.anchor());
        const std::pair<double, std::string_view> sides[] = {{carrier.x - drawn.x, "left"},
                                                             {drawn.right() - carrier.right(), "right"},
                                                             {carrier.y - drawn.y, "top"},
                                                             {drawn.bottom() - carrier.bottom(), "bottom"}};
        const auto& [most, side] =
            *std::ranges::max_element(sides, {}, [](const auto& s) { return s.first; });
        const double overhang = most * camera_.a;
        const std::string pad = mechanism.padName();
        if (overhang > padOverhang)
            workshop_.complaints.add(mechanism.table(), view_,
                                     pad + (pad.ends_with('s') ? " reach " : " reaches ") +
                                         std::to_string(std::lround(overhang)) + " px past the " +
                                         std::string(side) + " of " + name +
                                         ": frame closer, or give it more room");
    }
}

}  // namespace zandrel::bake
