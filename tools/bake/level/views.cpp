/*
 * Turns a view into its ViewArt: an opaque backdrop, the placements painted over it, and its
 * arrows, hotspots and hint. filmView sends a special view to a path of its own, where a board
 * stands before its room; for any other view a Composer takes the things of the place in order.
 * That order decides the result: the Composer remembers where something already changes, and only
 * stills clear of it sink into the backdrop. stillOf instead paints a place at rest into one
 * drawing.
 */
#include "tools/bake/level/views.h"

#include <algorithm>
#include <iterator>

#include "runtime/rules_lookup.h"
#include "runtime/state_keys.h"
#include "tools/bake/boards/boards.h"
#include "tools/bake/kit/markup.h"
#include "tools/bake/level/hotspots.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake {
namespace {

constexpr int backdropQuality = 68;
constexpr double lightUpClose = 0.55;  // a lamp's glow, five times enlarged, would wash a close-up out

// In stage units, so it is added without a camera. The gradient's radius is .75 of the box: the
// middle of a side, .5 out, lies at .67 of it and darkens by about 22%, a corner at .94 by about
// 50%.
Drawing vignette() {
    return {
        "<radialGradient id='v' r='.75'><stop offset='.45' stop-color='#06030f' stop-opacity='0'/>"
        "<stop offset='1' stop-color='#06030f' stop-opacity='.56'/></radialGradient>"
        "<rect width='736' height='480' fill='url(#v)'/>",
        plan::scene};
}

// Opacity multiplies on the way down: a group at 0.5 inside another at 0.5 paints its members at
// 0.25.
void addAtRest(Drawing& all, const Figures& figures, const Matrix& place, double opacity) {
    for (const Figure& figure : figures) {
        // At rest is the first frame: what comes in at frame 2 or later is left out.
        if (!figure.isSeen(false) || figure.firstFrame > 1) continue;
        if (const auto* drawing = std::get_if<Drawing>(&figure.body)) all.add(*drawing, place, opacity);
        const auto* moving = std::get_if<Moving>(&figure.body);
        if (!moving) continue;
        const Pose& pose = moving->motion.from;
        if (pose.scaleX != 0 && pose.scaleY != 0 && pose.alpha != 0)
            addAtRest(all, moving->members, place * pose.matrix(moving->motion.pivot), opacity * pose.alpha);
    }
}

bool hidesInRoom(const ViewDef& room, const std::string& element) {
    return std::ranges::any_of(room.hotspotRules, [&](const HotspotRule& rule) {
        return std::ranges::count(rule.hidden, element) > 0;
    });
}

// Paints things back to front. All that never changes goes into the backdrop, unless it stands in front
// of something that does.
class Composer {
public:
    Composer(const ViewDef& view, const Place& place, const Matrix& camera, PackageBuilder& package)
        : view_(view), camera_(camera), package_(package), backdrop_(place.shell.transformed(camera)) {
        // Kept apart until `finish`, since stills are yet to be added beneath it; what is filmed
        // as a placement gets it through its Shot.
        light_.add(place.light, camera, view.kind == ViewDef::Kind::room ? 1 : lightUpClose).add(vignette());
    }

    void add(const Thing& thing) {
        const bool own = thing.view == &view_;
        const Shot shot{camera_, light_, own};
        auto figure = thing.figures.begin();
        Drawing still;
        // Merges only the stills ahead of the first changing figure. One further on goes with the
        // clip, or it would sink behind what it is painted over.
        for (; figure != thing.figures.end() && figure->still(); ++figure)
            if (figure->isSeen(own)) still.add(*figure->still());
        addStill(still, thing.body, shot);
        if (thing.clip) addClip(thing, {figure, thing.figures.end()}, shot);

        // In another view's picture a loose item is painted only if a hotspot rule there can hide
        // it, or those rules could never take it away.
        for (const Figure& item : thing.looseItems)
            if (own || hidesInRoom(view_, std::get<Token>(item.body).name)) addLooseItem(item, shot);
    }

    // A view may bind the scripts of a clip that stands elsewhere: they still need their frames.
    void addUnseen(const ClipPlan& clip) {
        // Must run once all things are added: a clip already placed under its bound name is not
        // placed twice.
        if (std::ranges::find(changing_, clip.name, &Placement::name) != changing_.end()) return;
        changing_.push_back(
            {.name = clip.name, .symbol = package_.clip({clip.frames, clip.labels}), .inert = true});
    }

    std::vector<Placement> finish() {
        // The backdrop comes first, as it lies under the rest. The placements are moved out, so
        // this is the last call.
        std::vector<Placement> all{{.symbol = addBackdrop(backdrop_.add(light_), package_)}};
        std::ranges::move(changing_, std::back_inserter(all));
        return all;
    }

private:
    void addStill(const Drawing& drawing, const Rect& body, const Shot& shot) {
        if (std::ranges::none_of(covered_, [&](const Rect& box) { return box.overlaps(body); })) {
            backdrop_.add(drawing, camera_);
            return;
        }
        for (Placement& placement : film({{drawing}}, shot, package_)) {
            placement.inert = true;
            changing_.push_back(std::move(placement));
        }
        // This still now covers too: a later one that overlaps it must not go into the backdrop,
        // beneath it.
        covered_.push_back(body);
    }

    void addClip(const Thing& thing, const Figures& figures, const Shot& shot) {
        const Rect reach = reachOf(figures);
        // Returns before the reach is marked as covered, so a clip off the stage forces no still
        // out of the backdrop. If the view binds it, `addUnseen` supplies its frames.
        if (!shot.upClose && !camera_(reach).overlaps(plan::scene)) return;
        ClipSymbol clip{thing.clip->frames, thing.clip->labels, film(figures, shot, package_)};
        // As large as a finger, and off the inventory, where a held item would count as dropped on it.
        if (shot.upClose)
            clip.area = plan::fingerSized(camera_(thing.area)).intersection(plan::scene.grown(-8));
        const bool bound = std::ranges::count(view_.clips, thing.clip->name) > 0;
        changing_.push_back({.name = bound ? thing.clip->name : "echo_" + thing.clip->name,
                             .symbol = package_.clip(std::move(clip)),
                             .inert = !shot.upClose});
        covered_.push_back(reach);
    }

    void addLooseItem(const Figure& item, const Shot& shot) {
        changing_.push_back(film({item}, shot, package_).front());
        changing_.back().inert = !shot.upClose;
    }

    const ViewDef& view_;
    Matrix camera_;
    PackageBuilder& package_;
    Drawing backdrop_;
    Drawing light_;
    std::vector<Placement> changing_;
    std::vector<Rect> covered_;  // in the room
};

void addWaysOut(ViewArt& art, const Place& room, Workshop& workshop) {
    const Table arrows = room.table.table("arrows");
    arrows.allowOnly({"left", "right", "down"});
    for (const std::string& side : arrows.keys()) {
        const ViewDef* target = findView(workshop.rules, arrows.text(side));
        if (!target || target->kind != ViewDef::Kind::room)
            arrows.fail(side, "the rules have no room \"" + arrows.text(side) + "\"");
    }
    art.leftArrow = arrows.text("left", "");
    art.rightArrow = arrows.text("right", "");
    art.downArrow = arrows.text("down", "");
    art.hotspots = hotspotsOf(room, workshop.complaints);
}

void addHint(ViewArt& art, const ClipPlan& clip, Workshop& workshop) {
    if (!clip.offersHint) return;
    const std::vector<const Lock*> locks = workshop.locks.of(clip.name);
    SignSizes signs;
    art.hint = drawHint(locks, workshop.library, signs);
    // The hint is drawn even without locks, but a complaint about its sizes needs a lock's table
    // to point to.
    if (locks.empty()) return;
    for (const std::string& fault : signs.tooSmall(1, "the hint's "))
        workshop.complaints.add(locks.front()->table, art.label, fault);
}

ViewArt filmSpecialView(const ViewDef& view, const Scene& scene, Workshop& workshop) {
    const Table table = scene.file().table(view.label);
    const Place& room = scene.placeOf(view.backView);
    const Palette palette = workshop.palette.with(room.table).with(table);
    BoardArt board = drawBoard(*findSpecialPuzzle(workshop.rules, view.label)->machine, table, palette,
                               workshop.library, workshop.package);

    // The room's shell alone, without its things or light, lies behind. The board's own backdrop
    // is added last, so that neither the dark box nor the vignette dims it.
    Drawing backdrop = room.shell.transformed(cameraAt({368, 220}, 420));
    backdrop.add(flatBox(plan::scene, 0, "#06030f", 0.3)).add(vignette()).add(board.backdrop);
    return {.label = view.label,
            .kind = view.kind,
            .scenery = {{.symbol = addBackdrop(backdrop, workshop.package)},
                        {.name = SpecialNames(view.label).board,
                         .symbol = workshop.package.clip(std::move(board.clip))}},
            .hint = board.hint};
}

}  // namespace

ViewArt filmView(const ViewDef& view, const Scene& scene, Workshop& workshop) {
    if (view.kind == ViewDef::Kind::special) return filmSpecialView(view, scene, workshop);
    const Place& place = scene.placeOf(view.label);
    // Compared by address: `view` must be the very object that the things point to, as a copy
    // would match none and leave the camera at its default.
    const auto subject = std::ranges::find(place.things, &view, &Thing::view);

    Composer composer(view, place, subject == place.things.end() ? Matrix{} : subject->camera,
                      workshop.package);
    for (const Thing& thing : place.things) composer.add(thing);
    for (const std::string& clip : view.clips) composer.addUnseen(scene.clip(clip));

    ViewArt art{.label = view.label, .kind = view.kind, .scenery = composer.finish()};
    if (view.kind == ViewDef::Kind::room) addWaysOut(art, place, workshop);
    for (const Thing& thing : place.things)
        if (thing.view == &view && thing.clip) addHint(art, *thing.clip, workshop);
    return art;
}

Drawing stillOf(const Place& place, const std::function<bool(const Thing&)>& shown) {
    // An empty `shown` lets every thing through. Loose items stay out, as only `figures` are
    // walked.
    Drawing all = place.shell;
    for (const Thing& thing : place.things)
        if (!shown || shown(thing)) addAtRest(all, thing.figures, {}, 1);
    return all.add(place.light).add(vignette());
}

std::string addBackdrop(const Drawing& drawing, PackageBuilder& package) {
    return package.picture(drawing, {.crop = plan::scene, .opaque = true, .quality = backdropQuality});
}

}  // namespace zandrel::bake
