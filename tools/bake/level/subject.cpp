#include "tools/bake/level/subject.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "tools/bake/core/raster.h"
#include "tools/bake/kit/grid.h"
#include "tools/bake/kit/markup.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake {
namespace {

// Sizes on the stage.
constexpr double smallestReward = 68;
constexpr double largestReward = 112;
constexpr double smallestSign = 24;  // a sign's cell, on a card
constexpr double cardSign = 42;
constexpr double comfortableSign = 48;
constexpr Rect largestCard{0, 0, 440, 290};
constexpr double faintMarks = 0.03;  // the opacity of a clue's marks where they are not to be read
constexpr double badgeRoom = 4;      // kept free round a badge
// Framing aims a little above the smallest size of a sign, which the bake refuses.
constexpr double readingMargin = 1.1;
constexpr Motion fadeIn{.from = {.alpha = 0}};
constexpr Motion fadeOut{.to = {.alpha = 0}};
constexpr double fallenMargin = 12;  // how far below the stage's edge a fallen part goes, on the stage

void append(Figures& figures, Figures more) {
    std::ranges::move(more, std::back_inserter(figures));
}

// Any prop can bear a lock or hold a reward: where it names no place, the middle of its body serves.
Prop withUsualAnchors(Prop prop) {
    const Rect& body = prop.body;
    Prop::Part extra;
    if (!prop.anchor("lock"))
        extra.layers.emplace_back(
            Anchor{"lock", Rect::around(body.centre(), body.width * 0.7, body.height * 0.45)});
    if (!prop.anchor("inside")) extra.layers.emplace_back(Anchor{"inside", scaledAboutCentre(body, 0.6)});
    prop.parts.push_back(std::move(extra));
    return prop;
}

ClueSurface surfaceOf(const Prop& prop, const Matrix& place) {
    const Anchor* anchor = prop.anchor("clue");
    ClueSurface surface{place(anchor ? anchor->box : scaledAboutCentre(prop.body, 0.8)),
                        anchor ? anchor->ink : ""};
    while (const Anchor* spot = prop.anchor("spot" + std::to_string(surface.spots.size() + 1)))
        surface.spots.push_back(place(spot->box));
    return surface;
}

// A clue is painted after all that any of its signs lie on.
std::string topmostClueAnchor(const Prop& prop) {
    std::string name;
    for (const Prop::Part& part : prop.parts)
        for (const auto& layer : part.layers)
            if (const auto* anchor = std::get_if<Anchor>(&layer);
                anchor && (anchor->name == "clue" || anchor->name.starts_with("spot")))
                name = anchor->name;
    return name;
}

// One of `count` equal slices, cut across the longer side.
Rect sliceOf(Rect box, std::size_t index, std::size_t count) {
    const bool sideBySide = box.width > 2.4 * box.height;
    (sideBySide ? box.width : box.height) /= static_cast<double>(count);
    (sideBySide ? box.x : box.y) += (sideBySide ? box.width : box.height) * static_cast<double>(index);
    return box;
}

// What the moving ones among these parts cover while the prop is closed.
Rect lidsOver(std::span<const Prop::Part> parts) {
    Prop lids;
    std::ranges::copy_if(parts, std::back_inserter(lids.parts),
                         [](const Prop::Part& part) { return part.motion.has_value(); });
    return lids.closed().extent();
}

// A card is wider than high, whatever it lies in.
Rect cardShaped(const Rect& box) {
    return Rect::around(box.centre(), box.width, std::clamp(box.height, box.width / 2.1, box.width / 1.3));
}

}  // namespace

std::vector<Table> stageTables(const Table& view) {
    std::vector<Table> tables{view};
    while (tables.back().has("then")) tables.push_back(tables.back().table("then"));
    return tables;
}

LockedAt lockedAt(const std::vector<Table>& tables, std::size_t first, const ClipPlan* clip) {
    if (!clip || first >= clip->stages.size()) return {};
    // The prop's stages run up to the next that brings a prop of its own; it opens at its last, or at
    // the one marked to.
    const auto told = [&](std::size_t stage, std::string_view key) {
        return stage < tables.size() && tables[stage].has(key);
    };
    std::size_t last = first;
    while (last + 1 < clip->stages.size() && !told(last + 1, "prop")) ++last;
    std::size_t opensAt = first;
    while (opensAt < last && !(told(opensAt, "opens") && tables[opensAt].flag("opens", false))) ++opensAt;
    return [clip, first, last, opensAt](int stage) {
        const std::size_t through =
            stage == 0 ? opensAt : std::min(first + static_cast<std::size_t>(stage) - 1, last);
        return std::any_of(
            clip->stages.begin() + static_cast<std::ptrdiff_t>(first),
            clip->stages.begin() + static_cast<std::ptrdiff_t>(through) + 1,
            [](const ClipStage& waits) { return !waits.is<ClickMover>() && !waits.is<Unprompted>(); });
    };
}

Subject::Subject(std::string view, const Table& table, const Prop& prop, const Matrix& place,
                 const ClipPlan* clip, const std::vector<int>& looseItems, const Palette& palette,
                 Workshop& workshop)
    : view_(std::move(view)), clip_(clip), workshop_(workshop) {
    std::vector<Table> tables = stageTables(table);
    const std::size_t stages = clip ? clip->stages.size() : 1;
    if (tables.size() > stages)
        tables[stages].fail(view_ + " has only " + std::to_string(stages) + " stage(s)");
    tables.resize(stages);
    addNests(tables, prop, place, palette);
    addRewards(looseItems);
    placeNests();
    if (clip_) addMechanisms(tables);
    if (clip_) refuseVanishingParts();
    if (clip_) refuseHiddenLeaves();
    const auto gate = workshop_.emblems.find(view_);
    for (Nest& nest : nests_) {
        addClues(nest);
        if (!std::ranges::any_of(nest.prop.parts, &Prop::Part::tells)) continue;
        // What a board's gate waits to have been seen is read where the gate waits for it.
        nest.answer = &nest == &nests_.front() && gate != workshop_.emblems.end()
                          ? gate->second.answer
                          : workshop_.answers.add(nest.table, "what " + view_ + " shows", {view_});
    }
    addEmblem();
}

// Where a board's gate, or the view that it waits for, bears their shared emblem: at the prop's `emblem`,
// or at the top of its body.
void Subject::addEmblem() {
    if (!workshop_.emblems.contains(view_)) return;
    Prop& prop = nests_.front().prop;
    if (prop.anchor("emblem")) return;
    const double size = 0.22 * std::min(prop.body.width, prop.body.height);
    prop.parts.push_back(
        {.layers = {
             Anchor{"emblem", Rect::around({prop.body.centre().x, prop.body.y + size * 0.7}, size, size)}}});
}

// A clue's marks: plain in their own view, faint in every other.
Figures Subject::marked(Figures members, int answer, bool echo) {
    Figures figures;
    for (Figure& member : members) {
        const auto* drawing = std::get_if<Drawing>(&member.body);
        if (!drawing) {
            figures.push_back(std::move(member));
            continue;
        }
        const Drawing told = Drawing{*drawing}.telling(answer);
        Figure plain{told};
        plain.marks = true;
        plain.echo = echo;
        Figure faint{Drawing{}.add(told, {}, faintMarks)};
        faint.marks = faint.faint = true;
        faint.echo = echo;
        figures.push_back(std::move(plain));
        figures.push_back(std::move(faint));
    }
    return figures;
}

void Subject::addNests(const std::vector<Table>& tables, const Prop& prop, const Matrix& place,
                       const Palette& palette) {
    bool openingIsSet = false;
    for (int stage = 0; const Table& table : tables) {
        table.allowOnly({"prop",    "at",     "scale",   "flip", "depth",  "open",  "camera",
                         "hotspot", "in",     "palette", "then", "opens",  "on",    "box",
                         "lock",    "dials",  "buttons", "pick", "values", "style", "columns",
                         "ring",    "places", "emblem",  "clue"});
        if (stage == 0) {
            nests_.push_back({table, withUsualAnchors(prop), palette, place});
            nests_.back().ownLock = prop.anchor("lock") != nullptr;
        } else if (table.has("prop")) {
            const Palette colours = palette.with(table);
            const Prop inner = workshop_.library.prop(
                table.text("prop"), colours, table, lockedAt(tables, static_cast<std::size_t>(stage), clip_));
            nests_.push_back({table, withUsualAnchors(inner), colours, {}, stage});
            nests_.back().ownLock = inner.anchor("lock") != nullptr;
            openingIsSet = false;
        } else if (table.has("clue")) {
            table.fail("clue", "a clue goes beside the `prop` that carries it");
        }
        nests_.back().lastStage = stage;
        if (!openingIsSet) nests_.back().opensAt = stage;
        openingIsSet |= table.flag("opens", false);
        ++stage;
    }
}

void Subject::addRewards(const std::vector<int>& looseItems) {
    for (const int item : looseItems) nests_.front().rewards.push_back({.item = item, .loose = true});
    if (!clip_) return;
    for (const ClipPlan::Reward& reward : clip_->rewards) {
        const auto holder = std::find_if(nests_.rbegin(), nests_.rend(),
                                         [&](const Nest& n) { return n.opensAt <= reward.stage; });
        (holder == nests_.rend() ? nests_.front() : *holder).rewards.push_back({reward.item, reward.stage});
    }
}

void Subject::placeNests() {
    for (std::size_t index = 0; index < nests_.size(); ++index) {
        Nest& nest = nests_[index];
        Rect room = nest.shelf = nest.place(nest.prop.anchor("inside")->box);
        if (index + 1 == nests_.size()) break;
        if (!nest.rewards.empty() || (nest.table.has("clue") && !nest.prop.anchor("clue"))) {
            room.width *= 0.6;
            nest.shelf = {room.right(), room.y, nest.shelf.right() - room.right(), room.height};
        }
        Nest& inner = nests_[index + 1];
        inner.place = inner.prop.into(scaledAboutCentre(room, inner.table.number("scale", 1)));
        if (inner.prop.stands != Prop::Stands::floor) continue;
        inner.place =
            Matrix::translation({0, room.bottom() - inner.place(inner.prop.body).bottom()}) * inner.place;
    }
}

void Subject::addMechanisms(const std::vector<Table>& tables) {
    for (const Nest& nest : nests_) {
        for (int stage = nest.firstStage; stage <= nest.lastStage; ++stage) {
            const Table& table = tables[stage];
            Mechanism& mechanism = mechanisms_.emplace_back(
                *clip_, stage, table, nest.prop, stage == nest.opensAt, nest.palette.with(table), workshop_);
            const Anchor* anchor = nest.prop.anchor(mechanism.anchor());
            if (!anchor)
                table.fail("on", "\"" + nest.prop.name + "\" has no anchor \"" + mechanism.anchor() + "\"");
            mechanism.fit(nest.place(table.has("box") ? table.rect("box") : anchor->box),
                          std::abs(nest.place.a));
        }
    }
    // Mechanisms that share a place take turns in it, but an item set in a socket stays there. Plates
    // that only touch, side by side, share no place.
    const auto area = [](const Rect& box) { return box.width * box.height; };
    for (const Nest& nest : nests_)
        for (int stage = nest.firstStage; stage <= nest.lastStage; ++stage) {
            const Mechanism& socket = mechanisms_[stage];
            if (!socket.keepsWhatIsSet() || stageMoving(nest, socket.anchor()) == stage) continue;
            for (int later = stage + 1; later <= nest.lastStage; ++later)
                if (mechanisms_[later].shows() &&
                    area(mechanisms_[later].box().intersection(socket.box())) > 0.1 * area(socket.box()))
                    workshop_.complaints.add(tables[later], view_,
                                             "this stage would cover what is set in the socket before it: "
                                             "give one of them a `box`");
        }
}

// The stage at which the part that bears an anchor moves, if it is a moving part: what is set on a flap
// that then folds away goes with it.
std::optional<int> Subject::stageMoving(const Nest& nest, const std::string& anchor) {
    for (const Prop::Part& part : nest.prop.parts) {
        const bool bears = std::ranges::any_of(part.layers, [&](const auto& layer) {
            const auto* own = std::get_if<Anchor>(&layer);
            return own && own->name == anchor;
        });
        if (!bears) continue;
        if (!part.motion) return std::nullopt;
        const int stage = part.motion->stage;
        return stage == 0 ? nest.opensAt : std::min(nest.firstStage + stage - 1, nest.lastStage);
    }
    return std::nullopt;
}

void Subject::addClues(Nest& nest) {
    const std::vector<Table> tables = nest.table.tables("clue");
    for (std::size_t index = 0; index < tables.size(); ++index) {
        const Table& table = tables[index];
        Clue clue{.onCard = table.has("on") || !nest.prop.anchor("clue"),
                  .always = table.flag("always", false),
                  .echo = table.flag("echo", false)};
        ClueSurface surface = surfaceOf(nest.prop, nest.place);
        clue.box = surface.box = sliceOf(surface.box, index, tables.size());
        Drawing card;
        if (clue.onCard) {
            const Prop backing =
                workshop_.library.prop(table.text("on", "card"), nest.palette.with(table), table);
            const Matrix place = backing.into(cardShaped(nest.shelf));
            surface = surfaceOf(backing, place);
            card = backing.closed().transformed(place);
            clue.box = place(backing.body);
        }
        clue.art = drawClue(table, surface, nest.palette, workshop_.locks, workshop_.library);
        clue.art.carriers = card.add(clue.art.carriers);
        const Lock& lock = workshop_.locks.namedBy(table);
        // Where the rules name no view, the clue's own is the one to read it in.
        std::set<std::string> readIn = lock.readIn;
        if (readIn.empty() && !clue.echo) readIn.insert(view_);
        clue.answer = workshop_.answers.add(table, lock.clip, std::move(readIn));
        for (const Rect& spot : surface.spots) clue.box = clue.box.united(spot);
        nest.clues.push_back(std::move(clue));
    }
}

std::vector<Demand> Subject::demands() const {
    std::vector<Demand> demands;
    for (const Mechanism& mechanism : mechanisms_)
        if (mechanism.shows()) demands.push_back(mechanism.demand());
    for (const Nest& nest : nests_) {
        for (const Clue& clue : nest.clues)
            if (!clue.echo)
                demands.push_back(
                    {clue.box, std::max((clue.onCard ? smallestSign : comfortableSign) / clue.art.signSize,
                                        readingMargin * clue.art.signs.zoomToRead())});
        if (!nest.rewards.empty())
            demands.push_back({nest.shelf, smallestReward / std::max(nest.shelf.width, nest.shelf.height)});
    }
    return demands;
}

void Subject::settle(const Matrix& camera, const Rect& safe) {
    camera_ = camera;
    for (Mechanism& mechanism : mechanisms_) {
        mechanism.suit(camera.a);
        if (!mechanism.shows()) continue;
        for (const std::string& fault : mechanism.signs().tooSmall(camera.a, "the lock's "))
            workshop_.complaints.add(mechanism.table(), view_, fault);
    }
    for (Nest& nest : nests_) {
        refuseDropsBeside(nest, camera);
        arrangeShelf(nest, camera.a, camera.inverse()(safe));
        for (const Clue& clue : nest.clues) {
            if (clue.echo) continue;
            for (const std::string& fault : clue.art.signs.tooSmall(camera.a, "the clue's "))
                workshop_.complaints.add(nest.table, view_, fault);
            if (!safe.grown(12).contains(camera(clue.box)))
                workshop_.complaints.add(nest.table, view_, "the clue runs under a panel or off the stage");
        }
    }
    placeBadges();
    for (const Nest& nest : nests_) refusePadsOverhanging(nest);
}

Guards Subject::guarded(bool opened, const Mechanism* own) const {
    Guards guards;
    for (const Nest& nest : nests_)
        for (int stage = nest.firstStage; clip_ && stage <= nest.lastStage; ++stage) {
            const Mechanism& mechanism = mechanisms_[stage];
            if (own && &mechanism != own && mechanism.shows() && mechanism.box().overlaps(own->box()))
                continue;
            // Once open, it lies where the part that bears it has gone.
            const std::optional<Matrix> move = opened ? openedMove(nest, mechanism.anchor()) : Matrix{};
            if (!move) continue;
            for (const Rect& target : mechanism.readAreas())
                guards.add(mechanism.targetsName(), (camera_ * *move)(target));
            if (mechanism.holdsSockets()) guards.add("a socket", (camera_ * *move)(mechanism.box()));
        }
    for (const Nest& nest : nests_) {
        for (const Clue& clue : nest.clues)
            if (opened || clue.always) guards.add("the clue's marks", clue.art.drawing.transformed(camera_));
        if (!opened) continue;
        for (const Reward& reward : nest.rewards)
            guards.add("item " + std::to_string(reward.item),
                       std::get<Token>(rewardFigure(reward).body).drawing.transformed(camera_));
    }
    return guards;
}

// A badge is read with its lock, but what the view gives and tells comes first: above its emblem it would
// lie over a reward in an opening just above the lock, so it then stands beside the emblem.
void Subject::placeBadges() {
    for (const Nest& nest : nests_)
        for (int stage = nest.firstStage; clip_ && stage <= nest.lastStage; ++stage) {
            Mechanism& mechanism = mechanisms_[stage];
            const std::vector<Rect> places = mechanism.badgePlaces();
            if (places.empty()) continue;
            const Guards whileLocked = guarded(false, &mechanism);
            const Guards onceOpen = guarded(true, &mechanism);
            const std::optional<Matrix> move = openedMove(nest, mechanism.anchor());
            std::optional<std::string> first;
            for (std::size_t choice = 0; choice < places.size(); ++choice) {
                // With a little room round it, so that it does not sit on a reward's edge either.
                const Rect box = places[choice].grown(badgeRoom / camera_.a);
                const Drawing pill = flatBox(box, std::min(box.width, box.height) / 2, "#000");
                std::optional<std::string> covered = whileLocked.coveredBy(pill.transformed(camera_));
                if (!covered && move) covered = onceOpen.coveredBy(pill.transformed(camera_ * *move));
                if (!covered) {
                    mechanism.placeBadge(choice);
                    first.reset();
                    break;
                }
                if (!first) first = covered;
            }
            if (first) workshop_.complaints.add(nest.table, view_, "the lock's badge lies over " + *first);
        }
}

std::optional<Matrix> Subject::openedMove(const Nest& nest, const std::string& anchor) {
    for (const Prop::Part& part : nest.prop.parts) {
        const bool bears = std::ranges::any_of(part.layers, [&](const auto& layer) {
            const auto* own = std::get_if<Anchor>(&layer);
            return own && own->name == anchor;
        });
        if (!bears) continue;
        if (!part.motion) return Matrix{};
        const Motion motion = part.motion->under(nest.place);
        const Pose& pose = motion.to;
        if (pose.scaleX == 0 || pose.scaleY == 0 || pose.alpha == 0) return std::nullopt;
        return pose.matrix(motion.pivot);
    }
    return Matrix{};
}

Guards Subject::shown() const {
    Guards all = guarded(false);
    all.add(guarded(true));
    return all;
}

void Subject::keepsOff(const std::string& cover, const Drawing& drawing) const {
    if (const auto covered = shown().coveredBy(drawing.transformed(camera_)))
        workshop_.complaints.add(nests_.front().table, view_, cover + " lies over " + *covered);
}

// Where a stage's item goes, as the view shows it while the stage waits: its sockets or fastening, or the
// outline that the prop paints itself on an anchor of its own, or on the one the stage names. A part that
// moved at an earlier stage has carried it along. Empty where the prop shows no such place.
Rect Subject::dropPlace(const Nest& nest, int stage) const {
    const Mechanism& mechanism = mechanisms_[stage];
    if (!mechanism.takesDrops()) return {};
    const Table& table = mechanism.table();
    const bool named = mechanism.shows() || table.has("box") || table.has("on") ||
                       (mechanism.anchor() == "lock" && nest.ownLock);
    if (!named) return {};
    const Rect place = mechanism.box();
    const std::optional<int> moves = stageMoving(nest, mechanism.anchor());
    if (table.has("box") || !moves || *moves >= stage) return place;
    for (const Prop::Part& part : nest.prop.parts)
        for (const auto& layer : part.layers)
            if (const auto* own = std::get_if<Anchor>(&layer); own && own->name == mechanism.anchor()) {
                const Motion moved = part.motion->under(nest.place);
                return moved.to.matrix(moved.pivot)(place);
            }
    return place;
}

// Cards and rewards lie side by side, each large enough, even if the shelf is then too small for them.
void Subject::arrangeShelf(Nest& nest, double zoom, const Rect& visible) {
    const auto cards = static_cast<double>(std::ranges::count(nest.clues, true, &Clue::onCard));
    const auto rewards = static_cast<double>(nest.rewards.size());
    if (cards + rewards == 0) return;
    const double roomy = cards > 0 ? 0 : 0.85 * std::min(nest.shelf.height, nest.shelf.width / rewards);
    const double rewardSize = std::clamp(roomy, smallestReward / zoom, largestReward / zoom);
    const double gap = 6 / zoom;

    std::vector<Rect> row;
    for (const Clue& clue : nest.clues) {
        if (!clue.onCard) continue;
        const double most = std::min(Matrix::fitting(clue.box, largestCard).a / zoom,
                                     (visible.width - rewards * (rewardSize + gap)) / cards / clue.box.width);
        const double least = rewards + cards > 1 ? 0.7 : 1;
        const double legible = readingMargin * clue.art.signs.zoomToRead() / zoom;
        row.push_back(scaledAboutCentre(
            clue.box, std::min(most, std::max({least, cardSign / (clue.art.signSize * zoom), legible}))));
    }
    row.resize(row.size() + nest.rewards.size(), {0, 0, rewardSize, rewardSize});

    Rect whole;
    for (Rect& box : row) {
        box = {whole.empty() ? 0 : whole.right() + gap, -box.height / 2, box.width, box.height};
        whole = whole.united(box);
    }
    Matrix move = Matrix::translation(nest.shelf.centre() - whole.centre());
    move = Matrix::translation(shiftInto(move(whole), visible)) * move;

    auto next = row.begin();
    for (Clue& clue : nest.clues) {
        if (!clue.onCard) continue;
        const Matrix change = Matrix::fitting(clue.box, move(*next++));
        clue.art = clue.art.transformed(change);
        clue.box = change(clue.box);
    }
    for (Reward& reward : nest.rewards) reward.box = move(*next++);
}

// On what opens, and on the mechanisms: not on all that the prop bears, such as the flask on a table
// whose drawer is the thing. A lid as wide as its prop is a box's, and the box is tapped as a whole: its
// front as much as the rim of its lid.
Rect Subject::area() const {
    constexpr double boxWide = 0.8;  // of the prop's breadth
    Rect area;
    for (const Nest& nest : nests_) {
        const Rect lids = lidsOver(nest.prop.parts);
        const bool whole = lids.empty() || lids.width >= boxWide * nest.prop.body.width;
        area = area.united(nest.place(whole ? nest.prop.body.united(lids) : lids));
    }
    for (const Mechanism& mechanism : mechanisms_)
        if (mechanism.shows()) area = area.united(mechanism.box());
    // A drop counts on the place the picture shows for it, such as an outline beside the lid.
    for (const Nest& nest : nests_)
        for (int stage = nest.firstStage; clip_ && stage <= nest.lastStage; ++stage)
            area = area.united(dropPlace(nest, stage));
    return area;
}

Rect Subject::reach() const {
    Rect reach = body();
    for (const Target& target : targets())
        if (!target.outline.empty()) reach = reach.united(target.box);
    return reach;
}

// Where a turning part is looked at on its way: every 15 degrees of two turns.
constexpr int turnSteps = 48;

std::vector<Subject::Target> Subject::targets() const {
    std::vector<Target> targets;
    for (const Mechanism& mechanism : mechanisms_) {
        for (const Rect& box : mechanism.targets()) targets.push_back({"the lock", box});
        // Not tapped, but read: it too must not lie under a panel.
        if (const std::optional<Rect> badge = mechanism.badge())
            targets.push_back({"the lock's badge", *badge});
    }
    for (const Nest& nest : nests_) {
        for (const Reward& reward : nest.rewards)
            targets.push_back({"item " + std::to_string(reward.item), reward.box});
        // What opens is tapped or dropped on as it lies shut, and nothing may open, fall or pop up onto a
        // control at any stage, the last included: a lid that rises, a plate that falls, a jester that
        // springs.
        if (!clip_) continue;
        const int stages = static_cast<int>(clip_->stages.size());
        for (const Prop::Part& part : nest.prop.parts) {
            if (!part.motion) continue;
            const Motion& motion = *part.motion;
            const int stage = motion.stage == 0
                                  ? nest.opensAt
                                  : std::min(nest.firstStage + motion.stage - 1, nest.lastStage);
            const Rect ink = part.extent();
            if (ink.empty()) continue;
            const std::string name =
                "a moving part of \"" + nest.prop.name + "\" (drawn at " + spanOf(ink) + ")";
            const bool awaited = stage + 1 < stages;
            if (motion.from.scaleX != 0 && motion.from.scaleY != 0 && motion.from.alpha != 0)
                targets.push_back(
                    {name, nest.place(motion.from.matrix(motion.pivot)(ink)), true, "before it moves"});
            const Pose& to = motion.to;
            if (to.scaleX == 0 || to.scaleY == 0 || to.alpha == 0) continue;
            const Matrix stops = nest.place * to.matrix(motion.pivot);
            const auto corners = [&](const Matrix& place) {
                return std::vector<Point>{place(Point{ink.x, ink.y}), place(Point{ink.right(), ink.y}),
                                          place(Point{ink.right(), ink.bottom()}),
                                          place(Point{ink.x, ink.bottom()})};
            };
            Target stopped{name, stops(ink), awaited,
                           awaited ? "where it stops at stage " + std::to_string(stage + 1)
                                   : "where it stops, at the last stage"};
            stopped.outline = corners(stops);
            stopped.bearer = nest.place(nest.prop.closed().extent());
            // A part that turns sweeps all that lies between where it starts and where it stops: a
            // propeller's blades, a flap that swings down.
            if (std::abs(to.rotation - motion.from.rotation) >= 1)
                for (int step = 1; step < turnSteps; ++step) {
                    const Matrix turned =
                        nest.place *
                        mixed(motion.from, to, static_cast<double>(step) / turnSteps).matrix(motion.pivot);
                    Target sweeping{name, turned(ink), true, "as it turns"};
                    sweeping.outline = corners(turned);
                    sweeping.bearer = stopped.bearer;
                    targets.push_back(std::move(sweeping));
                }
            targets.push_back(std::move(stopped));
        }
    }
    return targets;
}

Figures Subject::figures() const {
    Figures figures = figuresOf(0);
    for (const Mechanism& mechanism : mechanisms_) append(figures, mechanism.toolAtWork());
    return figures;
}

Figures Subject::looseItems() const {
    Figures figures;
    for (const Reward& reward : nests_.front().rewards)
        if (reward.loose) figures.push_back(rewardFigure(reward));
    return figures;
}

// What has outgrown the inside is painted over the whole prop, or the frame and the open lid would cut it.
bool Subject::outgrowsInside(const Nest& nest) {
    const Rect inside = nest.place(nest.prop.anchor("inside")->box);
    const auto outgrows = [&](const auto& thing) {
        return !inside.grown(inside.width * 0.04).contains(thing.box);
    };
    return std::ranges::any_of(nest.rewards, outgrows) ||
           std::ranges::any_of(nest.clues, [&](const Clue& clue) { return clue.onCard && outgrows(clue); });
}

Figures Subject::figuresOf(std::size_t index) const {
    const Nest& nest = nests_[index];
    Figures figures;
    Figures onTop;
    Figures badges;
    for (auto part = nest.prop.parts.begin(); part != nest.prop.parts.end(); ++part) {
        Figures members;
        Figures riders;
        for (const auto& layer : part->layers) {
            if (const auto* drawing = std::get_if<Drawing>(&layer)) {
                Figures drawn{{drawing->transformed(nest.place)}};
                append(members,
                       part->tells ? marked(std::move(drawn), nest.answer, false) : std::move(drawn));
                continue;
            }
            // What a lid still hides is there as it opens; anything else comes once it is open.
            const Anchor& anchor = std::get<Anchor>(layer);
            const bool lifted = anchor.name == "inside" && outgrowsInside(nest);
            const bool hidden =
                !lifted && lidsOver({part + 1, nest.prop.parts.end()}).grown(2).contains(anchor.box);
            const Window reveal =
                (hidden ? Window{0, 0.3} : Window{0.55, 1}).within(openingWindow(nest.opensAt));
            append(lifted ? onTop : members, onAnchor(index, anchor.name, reveal, riders));
        }
        if (!part->motion) {
            append(figures, std::move(members));
            append(badges, std::move(riders));
            continue;
        }
        Motion motion = part->motion->under(nest.place);
        const int stage =
            motion.stage == 0 ? nest.opensAt : std::min(nest.firstStage + motion.stage - 1, nest.lastStage);
        motion.window = motion.window.within(openingWindow(stage));
        if (part->gone == "fallen") {
            append(figures, falling(stage, motion, *part, nest, std::move(members)));
            append(badges, during(stage, motion, std::move(riders)));
            continue;
        }
        append(figures, during(stage, motion, std::move(members)));
        append(badges, during(stage, motion, std::move(riders)));
    }
    append(figures, std::move(onTop));
    append(figures, std::move(badges));
    return figures;
}

// A part that falls away (a plate whose screws are out, a cut string) drops out of the picture whole, turning
// as it was drawn to, and is gone only once it is out of sight: one that faded in mid-air seemed to vanish.
Figures Subject::falling(int stage, Motion motion, const Prop::Part& part, const Nest& nest,
                         Figures members) const {
    const Rect ink = part.extent();
    if (ink.empty()) return during(stage, motion, std::move(members));
    motion.to.alpha = 1;
    const double top = motion.to.matrix(motion.pivot)(nest.place(ink)).y;
    const double belowTheStage = (plan::scene.bottom() + fallenMargin - camera_.ty) / camera_.d;
    motion.to.y += std::max(0.0, belowTheStage - top);
    Motion goes = fadeOut;
    goes.window = Window{0.94, 1}.within(motion.window);
    return during(stage, goes, during(stage, motion, std::move(members)));
}

Figures Subject::onAnchor(std::size_t index, const std::string& anchor, Window reveal,
                          Figures& badges) const {
    const Nest& nest = nests_[index];
    const auto revealed = [&](int stage, Figures members) {
        if (!clip_ || stage < 0) return members;
        Motion motion = fadeIn;
        motion.window = stage == nest.opensAt ? reveal : Window{0.6, 1};
        return during(stage, motion, std::move(members));
    };
    Figures figures;
    if (const auto emblem = workshop_.emblems.find(view_);
        anchor == "emblem" && index == 0 && emblem != workshop_.emblems.end())
        figures.push_back({emblem->second.drawing.transformed(
            nest.place * Matrix::fitting(faceBox, nest.prop.anchor("emblem")->box))});
    if (anchor == "inside" && index + 1 < nests_.size())
        append(figures, revealed(nest.opensAt, figuresOf(index + 1)));
    if (anchor == "beyond") figures.push_back(vistaWindow(nest.place(nest.prop.anchor("beyond")->box)));
    for (const Clue& clue : nest.clues) {
        if (anchor != (clue.onCard ? "inside" : topmostClueAnchor(nest.prop))) continue;
        Figures all{{clue.art.carriers}, {Drawing{clue.art.emblem}.telling(clue.answer, true)}};
        append(all, marked({{clue.art.drawing}}, clue.answer, clue.echo));
        append(figures, revealed(clue.always ? -1 : nest.opensAt, std::move(all)));
    }
    // Later mechanisms lie beneath earlier ones.
    for (int stage = nest.lastStage; clip_ && stage >= nest.firstStage; --stage)
        if (mechanisms_[stage].anchor() == anchor) {
            append(figures, mechanismFigures(nest, stage, mechanisms_[stage].figures()));
            append(badges, mechanismFigures(nest, stage, mechanisms_[stage].badgeFigures()));
        }
    for (const Reward& reward : nest.rewards) {
        if (anchor != "inside" || reward.loose) continue;
        Figure figure = rewardFigure(reward);
        if (reward.stage >= 0) figure.firstFrame = clip_->stages[reward.stage].from + 1;
        append(figures, revealed(reward.stage, {std::move(figure)}));
    }
    return figures;
}

// Mechanisms that share a place take turns in it.
Figures Subject::mechanismFigures(const Nest& nest, int stage, Figures figures) const {
    if (figures.empty()) return figures;
    const Mechanism& own = mechanisms_[stage];
    const auto sharesItsPlace = [&](int other) {
        return mechanisms_[other].shows() && mechanisms_[other].box().overlaps(own.box());
    };
    bool givesWay = false;
    for (int later = stage + 1; later <= nest.lastStage; ++later) givesWay |= sharesItsPlace(later);
    Motion leaves = fadeOut;
    Motion arrives = fadeIn;
    leaves.window = arrives.window = {0.55, 1};
    // One that sits in the opened prop leaves at its end, to show the reward behind it.
    const bool liesInside = own.anchor() == "inside";
    if (givesWay || liesInside) figures = during(stage, leaves, std::move(figures));
    for (int earlier = stage - 1; earlier >= nest.firstStage; --earlier)
        if (sharesItsPlace(earlier) || (liesInside && earlier == nest.opensAt))
            return during(earlier, arrives, std::move(figures));
    // One with a place of its own comes as the stage before it ends, so that nothing waits there to be
    // tapped or dropped on before it can work.
    if (stage > nest.firstStage) return during(stage - 1, arrives, std::move(figures));
    return figures;
}

Figure Subject::rewardFigure(const Reward& reward) const {
    const Drawing drawing = workshop_.items.at(reward.item).lyingIn(scaledAboutCentre(reward.box, 0.9));
    return {Token{"obj" + std::to_string(reward.item), drawing, reward.box}};
}

// The members as they go through a motion in a stage. Without a clip they just stand at one end of it.
Figures Subject::during(int stage, Motion motion, Figures members) const {
    if (members.empty()) return {};
    if (clip_)
        return {{Moving{motion, clip_->stages[stage].from, clip_->stages[stage].to, std::move(members)}}};
    const Pose pose = nests_.front().table.flag("open", false) ? motion.to : motion.from;
    if (pose.scaleX == 0 || pose.scaleY == 0 || pose.alpha == 0) return {};
    for (Figure& member : members)
        member.body = Drawing{}.add(std::get<Drawing>(member.body), pose.matrix(motion.pivot), pose.alpha);
    return members;
}

Window Subject::openingWindow(int stage) const {
    return clip_ && mechanisms_[stage].takesTimeToUndo() ? openingAfterwards : Window{};
}

}  // namespace zandrel::bake
