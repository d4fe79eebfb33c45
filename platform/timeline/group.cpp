/*
 * Keeps a group's members in step with the frames of the clip it belongs to. changeFrame()
 * discards members whose placement has ended, animates those that stay, then places the newcomers;
 * nested groups are given the same frames, while clips are not. Members lie back to front in one
 * list: drawing runs forwards through it and the search for a pointer target backwards. Elements
 * added by adopt() have no placement, so the frames leave them alone.
 */
#include "platform/timeline/group.h"

#include <algorithm>
#include <utility>

#include "platform/timeline/canvas.h"
#include "platform/timeline/keyframes.h"
#include "platform/timeline/stage.h"

namespace zandrel {

Group::Group(Stage& stage, std::shared_ptr<const Package> package, const std::vector<Placement>& placements)
    : Element(stage, std::move(package)), placements_(placements) {}

// Members can outlive the group through other shared pointers, and must not keep pointing at it.
Group::~Group() {
    for (const auto& element : members_) element->holder_ = nullptr;
}

// For a placement on frames 5 to 8, going from 3 to 6 makes the element, 6 to 8 keeps the same
// one, and 8 to 9 discards it. One that was removed early is not made again while the frames stay
// within that range.
void Group::changeFrame(int from, int to, Arrival arrival) {
    // Counting down by index keeps the loop valid when discard() erases the current member.
    for (std::size_t index = members_.size(); index-- > 0;) {
        Element& element = *members_[index];
        if (element.placement_ == nullptr) continue;
        if (!existsOn(*element.placement_, to)) {
            discard(element);
            continue;
        }
        animate(element, from, to, arrival);
        if (Group* group = element.asGroup()) group->changeFrame(from, to, arrival);
    }
    for (const Placement& placement : placements_) {
        if (existsOn(placement, to) && (from == noFrame || !existsOn(placement, from))) {
            place(placement, to, arrival);
        }
    }
}

// An empty symbol means a nested group built from the placement's own members. A name that the
// package lacks makes at() throw.
std::shared_ptr<Element> Group::make(const Placement& placement) const {
    if (placement.symbol.empty()) return std::make_shared<Group>(stage(), package(), placement.members);
    const Symbol& symbol = package()->description().symbols.at(placement.symbol);
    if (const auto* picture = std::get_if<PictureSymbol>(&symbol)) {
        return std::make_shared<Picture>(stage(), package(), *picture);
    }
    if (const auto* text = std::get_if<TextSymbol>(&symbol)) {
        return std::make_shared<TextField>(stage(), package(), *text);
    }
    return std::make_shared<Clip>(stage(), package(), std::get<ClipSymbol>(symbol));
}

void Group::place(const Placement& placement, int frame, Arrival arrival) {
    std::shared_ptr<Element> element = make(placement);
    element->holder_ = this;
    element->placement_ = &placement;
    element->name_ = placement.name;
    element->pivot_ = placement.pivot;
    element->visible_ = placement.visible;
    element->inert_ = placement.inert;
    element->discarded_ = discarded();

    // One that is played into being may glide at once, from where it would have stood before.
    const int before = arrival == Arrival::played ? std::max(frame - 1, 1) : frame;
    // Played onto frame 5, the element takes its pose on frame 4 and animate() carries it to 5,
    // starting a glide if a key there has one. A jump takes the pose on 5 directly.
    element->pose_ = poseOn(placement, before);
    if (before != frame) animate(*element, before, frame, arrival);

    if (Group* group = element->asGroup()) group->changeFrame(noFrame, frame, arrival);
    if (Clip* clip = element->asClip()) clip->begin();

    // Placements sit in one vector, so comparing their addresses compares their order. The
    // newcomer goes below raised members and below those placed later: the second placement lands
    // between the first and the third, whichever frame brought them.
    auto above = members_.end();
    while (above != members_.begin() && (above[-1]->raised_ || above[-1]->placement_ > &placement)) --above;
    (*members_.insert(above, std::move(element)))->changed();
}

// Glides start only when the key's own frame is played onto. Otherwise the pose is set outright,
// and only if it differs between the two frames or a jump has to cut a glide short.
void Group::animate(Element& element, int from, int to, Arrival arrival) {
    const Placement& placement = *element.placement_;
    if (placement.keys.empty()) return;
    Scheduler& scheduler = stage().scheduler_;

    bool glides = false;
    for (const Keyframe& key : placement.keys) {
        if (arrival != Arrival::played || key.frame != to || key.glideMs <= 0) continue;
        const Pose& end = key.pose;
        scheduler.tween(&element, element,
                        {std::chrono::milliseconds(key.glideMs), end.x, end.y, end.scaleX, end.scaleY,
                         end.rotation, end.alpha, key.ease},
                        std::chrono::milliseconds(key.delayMs));
        element.gliding_ = glides = true;
    }
    if (glides) return;

    // Frames that hold the pose leave alone what a glide, or the game, is doing with it.
    const Pose pose = poseOn(placement, to);
    const bool endsGlide = element.gliding_ && arrival == Arrival::jumped;
    if (!endsGlide && pose == poseOn(placement, from)) return;
    // The running glide must be cancelled before the pose is set, or it would go on overwriting
    // it.
    if (std::exchange(element.gliding_, false)) scheduler.cancelAll(&element);
    element.setPose(pose);
}

// Searches depth first from the back, so the first match wins when names repeat. A group is
// compared by its own name before its members are.
Element* Group::member(std::string_view name) const {
    for (const auto& element : members_) {
        if (element->name_ == name) return element.get();
        if (const Group* group = element->asGroup()) {
            if (Element* found = group->member(name)) return found;
        }
    }
    return nullptr;
}

// An unnamed group is left out, but its members are still listed.
void Group::listMembers(std::vector<Element*>& list) const {
    for (const auto& element : members_) {
        const Group* group = element->asGroup();
        if (group == nullptr || !element->name_.empty()) list.push_back(element.get());
        if (group != nullptr) group->listMembers(list);
    }
}

// The element must be in this group, as the search result is used unchecked. holder_ still points
// here afterwards, and the caller has to reset it.
std::shared_ptr<Element> Group::takeOut(Element& element) {
    const auto found = std::ranges::find(members_, &element, &std::shared_ptr<Element>::get);
    std::shared_ptr<Element> taken = std::move(*found);
    members_.erase(found);
    element.changed();
    return taken;
}

// Leaving the old holder comes first, while holder_ still names it. Adopting a member that is
// already here brings it to the front.
void Group::adopt(std::shared_ptr<Element> element) {
    if (element->holder_ != nullptr) element->holder_->takeOut(*element);
    element->holder_ = this;
    element->placement_ = nullptr;
    element->raised_ = true;
    element->setDiscarded(discarded());
    element->changed();
    members_.push_back(std::move(element));
}

// The element must have a holder. Handing the pointer to the stage first keeps the element alive
// for the lines that follow.
void Group::discard(Element& element) {
    element.stage_.releaseLater(element.holder_->takeOut(element));
    element.holder_ = nullptr;
    element.setDiscarded(true);
}

void Group::discardMembers() {
    while (!members_.empty()) discard(*members_.back());
}

// Being frontmost within a group is not enough if the group itself lies further back, so enclosing
// groups are raised too, up to the clip. The placement is kept, and the frames still animate and
// end the element.
void Group::raise(Element& element) {
    Group& holder = *element.holder_;
    holder.members_.push_back(holder.takeOut(element));
    element.raised_ = true;
    if (holder.asGroup() != nullptr) raise(holder);
}

void Group::setDiscarded(bool discarded) {
    discarded_ = discarded;
    for (const auto& element : members_) element->setDiscarded(discarded);
}

// Each member is measured directly under the combined matrix. Boxing the group first and turning
// that box would give a looser result.
Rect Group::boundsUnder(const Matrix& map) const {
    Rect bounds = map(Rect{});
    for (const auto& element : members_)
        bounds = bounds.united(element->boundsUnder(map * element->matrix()));
    return bounds;
}

bool Group::membersCover(Point local, bool sceneryCounts) const {
    return std::ranges::any_of(members_, [&](const auto& element) {
        const std::optional<Point> point = element->touchedAt(local);
        if (!point) return false;
        if (const Group* group = element->asGroup()) return group->membersCover(*point, sceneryCounts);
        return (sceneryCounts || element->asClip() != nullptr) && element->covers(*point);
    });
}

// The frontmost member that yields a target wins; one that yields none lets the search go on
// behind it.
Clip* Group::targetAt(Point local, Clip* owner) {
    for (std::size_t index = members_.size(); index-- > 0;) {
        Element& element = *members_[index];
        if (const std::optional<Point> point = element.touchedAt(local)) {
            if (Clip* target = element.targetAt(*point, owner)) return target;
        }
    }
    return nullptr;
}

void Group::drawContent(Canvas& canvas, const Brush& brush) const {
    for (const auto& element : members_) element->draw(canvas, brush);
}

}  // namespace zandrel
