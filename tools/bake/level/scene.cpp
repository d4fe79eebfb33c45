#include "tools/bake/level/scene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "runtime/rules_lookup.h"
#include "tools/bake/kit/grid.h"
#include "tools/bake/kit/markup.h"
#include "tools/bake/level/clue_sources.h"
#include "tools/bake/level/views.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake {
namespace {

// An examined item lies alone, or to the left of its tag or case.
constexpr Rect examinedAlone{168, 110, 400, 280};
constexpr Rect examinedItem{56, 160, 180, 180};
constexpr Rect examinedAttachment{290, 125, 350, 260};
constexpr double examinedCord = 6;

Matrix placementOf(const Table& table) {
    const double scale = table.number("scale", 1);
    return Matrix::translation(table.point("at")) * Matrix::rotation(table.number("turn", 0)) *
           Matrix::scaling(table.flag("flip", false) ? -scale : scale, scale);
}

// The body and all that its moving parts reach once opened: a raised lid stays on the examining cloth.
Rect reachOpened(const Prop& prop) {
    Prop moving;
    std::ranges::copy_if(prop.parts, std::back_inserter(moving.parts),
                         [](const Prop::Part& part) { return part.motion.has_value(); });
    const Rect lids = moving.opened().extent();
    return lids.empty() ? prop.body : prop.body.united(lids);
}

Thing standing(const Table& table, const Prop& prop, const Matrix& place) {
    Thing thing{.table = table, .stands = prop.stands, .foot = place(Point{}), .body = place(prop.body)};
    if (table.has("depth")) thing.stands = Prop::Stands::floor;
    thing.depth = table.number("depth", thing.stands == Prop::Stands::floor ? thing.foot.y : 0);
    if (const Anchor* top = prop.anchor("top")) thing.top = place(top->box).grown(5);
    const Anchor* hotspot = prop.anchor("hotspot");
    thing.hotspot = hotspot ? place(hotspot->box) : thing.body;
    thing.light = prop.light.transformed(place);
    return thing;
}

void sortBackToFront(std::vector<Thing>& things) {
    // From the floor upwards, so that a stack of three settles in one pass.
    std::vector<Thing*> upwards;
    upwards.reserve(things.size());
    for (Thing& thing : things) upwards.push_back(&thing);
    std::ranges::stable_sort(upwards, std::greater{}, [](const Thing* thing) { return thing->foot.y; });
    for (Thing* thing : upwards) {
        if (thing->stands != Prop::Stands::floor || thing->table.has("depth")) continue;
        for (const Thing& support : things)
            if (&support != thing && support.top.contains(thing->foot))
                thing->depth = std::max(thing->depth, support.depth + 0.01);
    }
    std::ranges::stable_sort(things, {},
                             [](const Thing& thing) { return std::pair(thing.stands, thing.depth); });
}

Drawing examiningCloth(const Palette& palette) {
    const std::string cloth = palette.colour("cloth");
    Drawing all = flatBox(plan::scene, 0, tinted(cloth, -74));
    all.add(halo(plan::scene.centre(), 430, tinted(cloth, -8), 0.85));
    constexpr double quilt = 46;
    for (double x = -plan::scene.height; x < plan::scene.width; x += quilt) {
        const double far = x + plan::scene.height;
        all.add(line(std::array{Point{x, 0}, Point{far, plan::scene.height}}, "#000", 1.2, 0.14));
        all.add(line(std::array{Point{far, 0}, Point{x, plan::scene.height}}, "#000", 1.2, 0.14));
    }
    all.add(outline(plan::scene.grown(-12), 14, palette.colour("metal"), 2, 0.7));
    return all.add(outline(plan::scene.grown(-18), 10, palette.colour("metal"), 0.8, 0.5));
}

// The views whose visit a board's gate waits for, such as a picture of the board's goal.
std::set<std::string> viewsAwaitedBy(const PuzzleClip& clip, const LevelRules& rules) {
    bool isGate = false;
    std::set<std::string> keys;
    for (const FrameScript& script : clip.scripts)
        forEachStep(script.steps, [&](const Step& step) {
            isGate |= std::holds_alternative<SpecialPuzzleGate>(step.action);
            if (const auto* branch = std::get_if<Branch>(&step.action))
                for (const Branch::Case& option : branch->cases)
                    for (const auto& term : option.condition.terms)
                        if (const auto* onKey = std::get_if<KeyTerm>(&term)) keys.insert(onKey->key.name);
        });
    std::set<std::string> views;
    if (!isGate) return views;
    for (const ViewDef& view : rules.views) {
        if (view.label == clip.view) continue;
        forEachStep(view.onEntry, [&](const Step& step) {
            const auto* set = std::get_if<SetKey>(&step.action);
            if (set && keys.contains(set->key.name)) views.insert(view.label);
        });
    }
    return views;
}

bool hasBadge(const ClipPlan* clip) {
    return clip && std::ranges::any_of(clip->stages, [](const ClipStage& s) {
               return s.is<DialLock>() || s.is<ButtonSequence>();
           });
}

Matrix cameraFor(const ViewDef& view, const Table& table, const Subject& subject, const Rect& safe) {
    if (view.kind == ViewDef::Kind::examine) return {};
    if (!table.has("camera")) return frameCloseUp(subject.body(), subject.reach(), subject.demands(), safe);
    const std::vector<int> camera = table.integers("camera");
    if (camera.size() != 3 || camera[2] <= 0)
        table.fail("camera", "a camera is [x, y, width], in whole units");
    return cameraAt({static_cast<double>(camera[0]), static_cast<double>(camera[1])}, camera[2]);
}

constexpr double sliver = 10;  // what a panel may lie over of a thing's edge

// A panel may lie over an edge of a large thing, such as the sill of a tall door, or over a chain that
// it hangs from, but not over a good part of it, as over a plate that springs up at a shrine's foot.
bool hidesPartOf(const Rect& panel, const Rect& box) {
    constexpr double largestShare = 0.25;
    const Rect seen = box.intersection(stageBounds);
    const Rect hidden = seen.intersection(panel);
    if (std::min(hidden.width, hidden.height) <= sliver) return false;
    const bool hangsFromAbove = panel.y <= plan::scene.y && box.y < plan::scene.y;
    return !hangsFromAbove && hidden.width * hidden.height > largestShare * seen.width * seen.height;
}

// The part of a convex outline that lies within a box.
std::vector<Point> clipped(std::vector<Point> outline, const Rect& box) {
    struct Edge {
        bool across;  // an edge of x, else of y
        double at;
        bool keepsMore;
    };
    for (const Edge edge : {Edge{true, box.x, true}, Edge{true, box.right(), false}, Edge{false, box.y, true},
                            Edge{false, box.bottom(), false}}) {
        const auto along = [&](Point point) { return edge.across ? point.x : point.y; };
        const auto keeps = [&](Point point) { return edge.keepsMore == (along(point) >= edge.at); };
        std::vector<Point> kept;
        for (std::size_t index = 0; index < outline.size(); ++index) {
            const Point from = outline[index];
            const Point to = outline[(index + 1) % outline.size()];
            if (keeps(from)) kept.push_back(from);
            if (keeps(from) != keeps(to))
                kept.push_back(from + (to - from) * ((edge.at - along(from)) / (along(to) - along(from))));
        }
        outline = std::move(kept);
    }
    return outline;
}

Rect boundsOf(const std::vector<Point>& points) {
    if (points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

// Nothing opens, falls or pops up onto a panel, beyond a sliver: a lid does not rise behind the top bar
// nor a plate fall onto the back arrow. Only a bearer larger than the view, which itself runs under a bar
// along an edge of the stage, may have its parts stop there too, as the open leaves of a door taller than
// the view under the top bar.
bool movesOnto(const Rect& panel, const std::vector<Point>& outline, const Rect& bearer) {
    const Rect shown = panel.intersection(stageBounds);
    const bool alongAnEdge = shown.width >= plan::scene.width || shown.height >= stageBounds.height;
    const Rect cut = bearer.intersection(shown);
    if (alongAnEdge && std::min(cut.width, cut.height) > sliver) return false;
    const Rect hidden = boundsOf(clipped(outline, shown));
    return std::min(hidden.width, hidden.height) > sliver;
}

using Panels = std::vector<std::pair<std::string, Rect>>;

// What a view lays over the stage: a room its arrows, a close-up its way back, every view the top bar, the
// hint button and the inventory.
Panels panelsOf(const ViewDef& view, const Table& room) {
    constexpr Rect strip{plan::scene.right(), 0, stageBounds.width - plan::scene.width, stageBounds.height};
    Panels panels{
        {"the top bar", plan::topBar}, {"the hint button", plan::hintButton}, {"the inventory", strip}};
    if (view.kind == ViewDef::Kind::examine) panels.emplace_back("the close button", plan::closeButton);
    if (view.kind == ViewDef::Kind::closeUp) panels.emplace_back("the back arrow", plan::downArrow);
    if (view.kind != ViewDef::Kind::room) return panels;
    const Table arrows = room.table("arrows");
    if (arrows.has("left")) panels.emplace_back("the left arrow", plan::leftArrow);
    if (arrows.has("right")) panels.emplace_back("the right arrow", plan::rightArrow);
    if (arrows.has("down")) panels.emplace_back("the down arrow", plan::downArrow);
    return panels;
}

// In a room only the moving parts are asked after: the rest is the room's hotspot, which keeps clear itself.
void checkTargets(const std::string& label, const Panels& panels, const Table& table, const Subject& subject,
                  const Matrix& camera, bool inRoom, Complaints& complaints) {
    std::set<std::string> reported;
    for (const Subject::Target& target : subject.targets()) {
        if (inRoom && target.outline.empty()) continue;
        const Rect box = camera(target.box);
        std::vector<Point> outline;
        std::ranges::transform(target.outline, std::back_inserter(outline), camera);
        const auto panel = std::ranges::find_if(panels, [&](const auto& named) {
            const Rect& area = named.second;
            if (!outline.empty() && movesOnto(area, outline, camera(target.bearer))) return true;
            return target.large ? hidesPartOf(area, box) : outline.empty() && box.overlaps(area);
        });
        const bool covered = panel != panels.end();
        if (!covered && (target.large || !outline.empty() || plan::scene.contains(box))) continue;
        std::string what = target.name + (covered ? " lies under " + panel->first : " lies off the stage");
        if (!target.when.empty()) what += " " + target.when;
        if (reported.insert(what).second) complaints.add(table, label, what);
    }
}

}  // namespace

Scene::Scene(const Table& file, Workshop& workshop) : file_(file), workshop_(workshop) {
    for (const PuzzleClip& clip : workshop.rules.clips)
        clips_.emplace(clip.name, planClip(clip, workshop.rules));
    for (const ViewDef& view : workshop.rules.views) {
        if (!file_.has(view.label)) file_.fail("the scene has no [" + view.label + "]");
        if (view.kind == ViewDef::Kind::special) continue;
        const bool closeUp = view.kind == ViewDef::Kind::closeUp;
        placeNames_[view.label] = closeUp ? file_.table(view.label).text("in", view.backView) : view.label;
        if (view.kind != ViewDef::Kind::examine) addPlace(placeNames_[view.label]);
    }
    const std::vector<Entry> all = entries();
    refuseTwins(all);
    addLocks(all);
    addGateEmblems(all);
    for (const Entry& entry : all) addSubject(entry);
    workshop_.locks.requireClues();
    for (auto& [name, place] : places_) {
        sortBackToFront(place.things);
        for (const Thing& thing : place.things) place.light.add(thing.light);
    }
    refuseDecorInFront();
    refuseWhatPanelsHide();
    addVistas();
}

// A close-up shows the room's decor and its neighbours' things as large as its own, and a player reaches
// for them there too: the top bar, the back arrow and the hint button, where the view has a hint, must not
// hide a good share of them, as of a sconce or the corner of the next cupboard. The inventory is left out,
// since every close-up's picture runs on beneath it.
void Scene::refuseWhatPanelsHide() const {
    for (const auto& [name, place] : places_)
        for (const Thing& thing : place.things) {
            if (!thing.view || thing.view->kind != ViewDef::Kind::closeUp) continue;
            if (&thing != &*std::ranges::find(place.things, thing.view, &Thing::view)) continue;
            const bool hinted = std::ranges::any_of(place.things, [&](const Thing& clipped) {
                return clipped.view == thing.view && clipped.clip && clipped.clip->offersHint;
            });
            Panels panels{{"the top bar", plan::topBar}, {"the back arrow", plan::downArrow}};
            if (hinted) panels.emplace_back("the hint button", plan::hintButton);
            for (const Thing& other : place.things) {
                if (other.view == thing.view) continue;
                const Rect box = thing.camera(other.body);
                for (const auto& [panel, area] : panels)
                    if (hidesPartOf(area, box)) {
                        const auto at = [](double v) { return std::to_string(std::lround(v)); };
                        workshop_.complaints.add(other.table, thing.view->label,
                                                 "\"" + other.table.text("prop") + "\" lies under " + panel +
                                                     " (on the stage at " + at(box.x) + " " + at(box.y) +
                                                     " " + at(box.width) + " " + at(box.height) + ")");
                        break;
                    }
            }
        }
}

// A vase, a chair or another close-up's thing in front of a close-up's thing is seen in that close-up too,
// as large: it must not stand before the dials, sockets, clue or reward there.
void Scene::refuseDecorInFront() const {
    for (const auto& [name, place] : places_)
        for (auto thing = place.things.begin(); thing != place.things.end(); ++thing) {
            if (!thing->view) continue;
            for (auto front = thing + 1; front != place.things.end(); ++front) {
                if (front->view == thing->view) continue;  // a second clip of the same thing
                Drawing drawing;
                for (const Figure& figure : front->figures)
                    if (const auto* paint = std::get_if<Drawing>(&figure.body)) drawing.add(*paint);
                if (const auto covered = thing->shown.coveredBy(drawing.transformed(thing->camera)))
                    workshop_.complaints.add(
                        front->table, thing->view->label,
                        "\"" + front->table.text("prop") + "\" stands in front of " + *covered);
            }
        }
}

// The view that a clip's last frame leads into, if any.
std::string Scene::leadsInto(const ClipPlan& clip) const {
    std::string label;
    for (const PuzzleClip& rules : workshop_.rules.clips) {
        if (rules.name != clip.name) continue;
        for (const FrameScript& script : rules.scripts)
            if (script.frame == lastFrame)
                forEachStep(script.steps, [&](const Step& step) {
                    if (const auto* chain = std::get_if<ViewChain>(&step.action)) label = chain->label;
                });
    }
    return label;
}

// Whether the clip's last frame ends the level.
bool Scene::endsLevel(const ClipPlan& clip) const {
    bool ends = false;
    for (const PuzzleClip& rules : workshop_.rules.clips) {
        if (rules.name != clip.name) continue;
        for (const FrameScript& script : rules.scripts)
            if (script.frame == lastFrame)
                forEachStep(script.steps,
                            [&](const Step& step) { ends |= std::holds_alternative<EndGame>(step.action); });
    }
    return ends;
}

// A doorway shows the middle of the place it leads into, from floor to ceiling, a little dimmed by the
// distance. It is painted once, but stays in view while that place is played through, so it shows only
// what looks the same all the while: the shell and the things without a clip, and a way out that waits
// for one thing only, since it opens as the level ends. Not a box still shut that the player has opened.
Drawing Scene::vistaOf(const std::string& view, const Rect& window) const {
    const ViewDef* target = findView(workshop_.rules, view);
    if (!target || target->kind == ViewDef::Kind::examine || target->kind == ViewDef::Kind::special ||
        !placeNames_.contains(view))
        return {};
    const Place& place = placeOf(view);
    Point middle{plan::scene.width / 2, 255};
    if (target->kind == ViewDef::Kind::closeUp)
        if (const auto thing = std::ranges::find(place.things, target, &Thing::view);
            thing != place.things.end())
            middle = thing->body.centre();
    constexpr double floorToCeiling = 430;
    const double width = std::min(floorToCeiling * window.width / window.height, plan::scene.width);
    const Rect seen = Rect::around(middle, width, width * window.height / window.width);
    Drawing all = stillOf(place, [&](const Thing& thing) {
        return !thing.clip || (thing.clip->stages.size() == 1 && endsLevel(*thing.clip));
    });
    all.add(flatBox(plan::scene.grown(40), 0, "#0c0806", 0.22));
    return all.transformed(Matrix::stretching(seen, window)).clipped(window);
}

void Scene::addVistas() {
    std::vector<std::pair<Figure*, Drawing>> found;
    const auto visit = [&](Figures& figures, const std::string& into, auto& self) -> void {
        for (Figure& figure : figures) {
            if (const Rect box = vistaBoxOf(figure); !box.empty())
                found.emplace_back(&figure, vistaOf(into, box));
            if (auto* moving = std::get_if<Moving>(&figure.body)) self(moving->members, into, self);
        }
    };
    for (auto& [name, place] : places_)
        for (Thing& thing : place.things)
            visit(thing.figures, thing.clip ? leadsInto(*thing.clip) : std::string{}, visit);
    // Only now, so that every vista shows its place as it was before any vista was painted in.
    for (auto& [figure, vista] : found) figure->body = std::move(vista);
}

// In the order written, which is the order in which clues share out an answer.
std::vector<Scene::Entry> Scene::entries() const {
    const LevelRules& rules = workshop_.rules;
    std::vector<Entry> found;
    for (const std::string& key : file_.keys()) {
        if (key == "setting" || key == "palette" || key == "title" || key == "items" || places_.contains(key))
            continue;
        if (const PuzzleClip* further = findClip(rules, key)) {
            found.push_back({findView(rules, further->view), &clips_.at(key), file_.table(key)});
            continue;
        }
        const ViewDef* view = findView(rules, key);
        if (!view) file_.fail(key, "the rules have no view \"" + key + "\"");
        if (view->kind == ViewDef::Kind::special) continue;
        Entry entry{view, nullptr, file_.table(key)};
        for (const PuzzleClip& clip : rules.clips) {
            if (clip.view != key || file_.has(clip.name)) continue;
            if (entry.clip)
                entry.table.fail(key + " has several clips: give " + clip.name + " a table of its own");
            entry.clip = &clips_.at(clip.name);
        }
        found.push_back(entry);
    }
    return found;
}

Palette Scene::paletteOf(const Entry& entry) const {
    // An item examined as itself keeps the colours that it has in the strip and where it lies: not the
    // level's, which would make it another item once it is opened.
    for (const ExamineItem& examined : workshop_.rules.examineItems)
        if (examined.view == entry.view->label)
            if (const ItemArt& item = workshop_.items.at(examined.item);
                item.name == entry.table.text("prop"))
                return Palette{}.with(item.source).with(entry.table);
    return workshop_.palette.with(file_.table(placeNames_.at(entry.view->label))).with(entry.table);
}

// What a prop paints of an answer is read in the prop's own close-up, and faint everywhere else. A shell or
// a piece of decor has no close-up of its own, so it would show the answer plainly in every view.
void Scene::refuseMarks(const Prop& prop, const Table& table, const std::string& place) {
    if (std::ranges::any_of(prop.parts, &Prop::Part::tells))
        workshop_.complaints.add(table, place,
                                 prop.name + " paints an answer, which only a close-up of its own may show");
}

// A piece of decor drawn as the very prop of a thing that opens, holds or takes something is tapped in vain.
// Decor that draws that thing itself, where it stands, as another picture of its room does, is no twin.
void Scene::refuseTwins(const std::vector<Entry>& entries) const {
    for (const Decor& decor : decor_) {
        const std::string prop = decor.table.text("prop");
        for (const Entry& entry : entries)
            if (entry.clip && entry.table.text("prop", "") == prop &&
                !(entry.table.has("at") && entry.table.point("at") == decor.table.point("at")))
                workshop_.complaints.add(decor.table, decor.place,
                                         prop + " is the twin of " + entry.view->label +
                                             ", which the player works: give the decor another prop");
    }
}

void Scene::addPlace(const std::string& name) {
    if (places_.contains(name)) return;
    if (!file_.has(name)) file_.fail("the scene has no [" + name + "]");
    const Table table = file_.table(name);
    table.allowOnly({"shell", "palette", "flip", "arrows", "decor"});
    const Palette palette = workshop_.palette.with(table);
    const Prop shell = workshop_.library.prop(table.text("shell"), palette, table);
    refuseMarks(shell, table, name);
    const Matrix facing = table.flag("flip", false) ? Matrix{-1, 0, 0, 1, plan::scene.width, 0} : Matrix{};
    Place& place =
        places_[name] = {table, shell.closed().transformed(facing), shell.light.transformed(facing)};
    for (const Table& decor : table.tables("decor")) {
        decor.allowOnly({"prop", "at", "scale", "flip", "turn", "palette", "open", "depth"});
        const Prop prop = workshop_.library.prop(decor.text("prop"), palette.with(decor), decor);
        refuseMarks(prop, decor, name);
        decor_.push_back({decor, name});
        const Matrix placement = placementOf(decor);
        Thing& thing = place.things.emplace_back(standing(decor, prop, placement));
        thing.figures = {
            {(decor.flag("open", false) ? prop.opened() : prop.closed()).transformed(placement)}};
    }
}

void Scene::addLocks(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (!entry.clip) continue;
        std::vector<Table> tables = stageTables(entry.table);
        tables.resize(entry.clip->stages.size());
        for (int stage = 0; const Table& table : tables) {
            const bool isLock =
                entry.clip->stages[stage].is<DialLock>() || entry.clip->stages[stage].is<ButtonSequence>();
            if (isLock != (table.has("dials") || table.has("buttons")))
                entry.table.fail("stage " + std::to_string(stage + 1) + " of " + entry.clip->name +
                                 (isLock ? " needs `dials` or `buttons`" : " has no dials or buttons"));
            Lock* lock = workshop_.locks.add(*entry.clip, stage, table, paletteOf(entry).with(table),
                                             workshop_.rules.number, workshop_.library);
            if (lock) lock->readIn = clueSources(entry.clip->stages[stage], workshop_.rules);
            ++stage;
        }
    }
    for (const Entry& entry : entries)
        for (const Table& table : stageTables(entry.table))
            for (const Table& clue : table.tables("clue")) expectClue(clue, entry.view->label);
}

// Once all locks have theirs, so that no lock's emblem changes for a gate.
void Scene::addGateEmblems(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        if (!entry.clip) continue;
        const std::set<std::string> awaited =
            viewsAwaitedBy(*findClip(workshop_.rules, entry.clip->name), workshop_.rules);
        if (awaited.empty()) continue;
        const Drawing emblem =
            workshop_.locks
                .takeEmblem(entry.table, paletteOf(entry), workshop_.rules.number, workshop_.library)
                .medallion;
        const int answer =
            workshop_.answers.add(entry.table, "what " + entry.clip->name + " waits for", awaited);
        const Workshop::GateEmblem shared{Drawing{emblem}.telling(answer, true), answer};
        workshop_.emblems[entry.view->label] = shared;
        for (const std::string& view : awaited) workshop_.emblems[view] = shared;
    }
}

// A clue that could be read before the rules allow would leave the lock refusing the right answer.
// An echo only repeats what is read elsewhere.
void Scene::expectClue(const Table& clue, const std::string& view) {
    if (clue.flag("echo", false)) return;
    Lock& lock = workshop_.locks.namedBy(clue);
    ++lock.cluesExpected;
    const std::set<std::string>& sources = lock.readIn;
    if (sources.empty() || sources.contains(view)) return;
    std::string list;
    for (const std::string& source : sources) list += " " + source;
    workshop_.complaints.add(clue, view,
                             "the rules wait for the clue of " + lock.clip + " elsewhere:" + list);
}

void Scene::addExaminingCloth(const Entry& entry) {
    // In the level's colours, not in those given to the item's own picture, which would melt into it.
    Place& place = places_[entry.view->label] = {entry.table, examiningCloth(workshop_.palette)};
    for (const ExamineItem& examined : workshop_.rules.examineItems) {
        const ItemArt& item = workshop_.items.at(examined.item);
        if (examined.view != entry.view->label || !item.attached) continue;
        const Matrix placement = Matrix::fitting(item.prop.body, examinedItem);
        place.shell.add(workshop_.library.silhouette(item.name, "#000", entry.table),
                        Matrix::translation({4, 7}) * placement, 0.4);
        place.shell.add(item.prop.closed(), placement);
    }
}

void Scene::addSubject(const Entry& entry) {
    const ViewDef& view = *entry.view;
    const Palette palette = paletteOf(entry);
    Prop prop = workshop_.library.prop(entry.table.text("prop"), palette, entry.table,
                                       lockedAt(stageTables(entry.table), 0, entry.clip));
    Matrix placement;
    if (view.kind == ViewDef::Kind::examine) {
        addExaminingCloth(entry);
        const bool attached =
            std::ranges::any_of(workshop_.rules.examineItems, [&](const ExamineItem& examined) {
                return examined.view == view.label && workshop_.items.at(examined.item).attached;
            });
        const Rect box = attached ? examinedAttachment : examinedAlone;
        placement =
            Matrix::fitting(reachOpened(prop), scaledAboutCentre(box, entry.table.number("scale", 1)));
    } else {
        placement = placementOf(entry.table);
    }
    // The string lies over the tag or case, where it goes through, and stays as that opens.
    std::vector<std::pair<int, Drawing>> strings;
    for (const ExamineItem& examined : workshop_.rules.examineItems) {
        const ItemArt& item = workshop_.items.at(examined.item);
        if (examined.view != view.label || !item.attached) continue;
        const Matrix itemPlace = placement.inverse() * Matrix::fitting(item.prop.body, examinedItem);
        const Drawing string = item.tie(itemPlace, {}, examinedCord / placement.a);
        prop.parts.push_back({std::nullopt, {string}});
        strings.emplace_back(examined.item, string.transformed(placement));
    }
    std::vector<Thing>& things = places_.at(placeNames_.at(view.label)).things;
    const auto sibling = std::ranges::find(things, &view, &Thing::view);

    std::vector<int> looseItems;
    for (const ViewPickUp& pickUp : view.pickUps)
        if (pickUp.element.find('.') == std::string::npos && sibling == things.end())
            looseItems.push_back(pickUp.offer.item);
    Subject subject(view.label, entry.table, prop, placement, entry.clip, looseItems, palette, workshop_);

    Thing thing = standing(entry.table, prop, placement);
    const Rect safe = safeArea(hasBadge(entry.clip));
    thing.camera = sibling == things.end() ? cameraFor(view, entry.table, subject, safe) : sibling->camera;
    subject.settle(thing.camera, safe);
    for (const auto& [item, string] : strings)
        subject.keepsOff("the string to item " + std::to_string(item), string);
    checkTargets(view.label, panelsOf(view, {}), entry.table, subject, thing.camera, false,
                 workshop_.complaints);
    // The close-up's thing stands in its room, which shows it opened too.
    const ViewDef* room = findView(workshop_.rules, placeNames_.at(view.label));
    if (view.kind == ViewDef::Kind::closeUp && room && room->kind == ViewDef::Kind::room)
        checkTargets(view.label + " (in " + room->label + ")", panelsOf(*room, file_.table(room->label)),
                     entry.table, subject, {}, true, workshop_.complaints);
    thing.view = &view;
    thing.clip = entry.clip;
    thing.area = subject.area();
    thing.figures = subject.figures();
    thing.looseItems = subject.looseItems();
    thing.shown = subject.shown();
    things.push_back(std::move(thing));
}

}  // namespace zandrel::bake
