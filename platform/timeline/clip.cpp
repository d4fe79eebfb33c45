/*
 * Moves a clip through its frames, runs the code bound to them, looks up and changes its children,
 * and hands pointer events to its handlers. Gotos and step() pass through show(), which changes
 * the children, raises the ticket and then runs or queues the new frame's script. Bound code may
 * change the clip while it runs, so it is looked up at the moment of the call and held by a shared
 * pointer meanwhile. Queued scripts and playing clips are handed to the stage's playback_, drags
 * to its pointer_.
 */
#include "platform/timeline/clip.h"

#include <algorithm>
#include <utility>

#include "platform/timeline/stage.h"

namespace zandrel {
namespace {

template <class T>
T& promised(T* element, const Clip& holder, std::string_view kind, std::string_view path) {
    if (element != nullptr) return *element;
    throw MissingElement("no " + std::string(kind) + " \"" + std::string(path) + "\" in \"" + holder.name() +
                         "\" on frame " + std::to_string(holder.currentFrame()));
}

}  // namespace

Clip::Clip(Stage& stage, std::shared_ptr<const Package> package, const ClipSymbol& symbol)
    : Group(stage, std::move(package), symbol.children), symbol_(symbol) {}

// What a constructor cannot do, since nothing shares the clip yet.
void Clip::begin() {
    // Called directly because show() would return at once: frame_ is already 1.
    changeFrame(noFrame, frame_, Arrival::jumped);
    if (symbol_.autoplay) play();
}

// ---- Frames

std::string_view Clip::currentLabel() const {
    // With labels on frames 5 and 10, frame 7 gives the one on 5; before the first label the
    // result is empty. Of two labels on one frame, the first in the map's order wins.
    std::string_view nearest;
    int nearestFrame = 0;
    for (const auto& [label, frame] : symbol_.labels) {
        if (frame > nearestFrame && frame <= frame_) {
            nearest = label;
            nearestFrame = frame;
        }
    }
    return nearest;
}

std::optional<int> Clip::frameOf(std::string_view label) const {
    const auto found = symbol_.labels.find(label);
    return found != symbol_.labels.end() ? std::optional(found->second) : std::nullopt;
}

void Clip::gotoAndStop(int frame) {
    // Stops before the move, so that a frame handler that calls play() during it has the last
    // word.
    stop();
    show(frame, Arrival::jumped);
}

void Clip::gotoAndStop(std::string_view label) {
    if (const auto frame = frameOf(label)) gotoAndStop(*frame);
}

// Playing starts before the move, so that a stop in the frame's script wins.
// Playing from the very next frame is playing onto it, so its glides run.
void Clip::gotoAndPlay(int frame) {
    play();
    show(frame, frame == frame_ + 1 ? Arrival::played : Arrival::jumped);
}

void Clip::gotoAndPlay(std::string_view label) {
    if (const auto frame = frameOf(label)) gotoAndPlay(*frame);
}

void Clip::play() {
    playing_ = true;
    stage().playback_.enlist(*this);
}

void Clip::stop() {
    playing_ = false;
}

void Clip::step() {
    // Stops before the move here too. In a clip of 10 frames that does not loop, the step from 9
    // stops and then shows 10; a looping one goes from 10 to 1.
    if (!symbol_.loops && frame_ + 1 >= totalFrames()) stop();
    show(symbol_.loops && frame_ == totalFrames() ? 1 : frame_ + 1, Arrival::played);
}

void Clip::show(int frame, Arrival arrival) {
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_) return;
    changeFrame(std::exchange(frame_, frame), frame, arrival);
    // Raised before queueScript(), so that scripts still waiting for an earlier frame go stale and
    // the one queued next does not.
    ++ticket_;

    const auto bound = scripts_.find(frame);
    if (bound == scripts_.end()) return;
    if (bound->second.duringMove) {
        runScript();
    } else {
        stage().playback_.queueScript(*this);
    }
}

// ---- Scripts

void Clip::addFrameScript(int frame, Script script) {
    bind(frame, std::move(script), false);
}

void Clip::addFrameHandler(int frame, Script handler) {
    bind(frame, std::move(handler), true);
}

// A frame holds one piece of code, so a script and a handler bound to it replace each other. For
// the frame on show even a handler is queued, not run on the spot.
void Clip::bind(int frame, Script script, bool duringMove) {
    if (!script) {
        scripts_.erase(frame);
        return;
    }
    scripts_[frame] = {std::make_shared<const Script>(std::move(script)), duringMove};
    if (frame == frame_) stage().playback_.queueScript(*this);
}

// Looks the code up afresh, so a script rebound since it was queued runs in its new form, and an
// unbound one not at all.
void Clip::runScript() {
    const auto bound = scripts_.find(frame_);
    if (bound == scripts_.end() || discarded()) return;
    const auto code = bound->second.code;
    (*code)();
}

// ---- Children

Element* Clip::findElement(std::string_view path) const {
    // For "a.b.c" this finds "a" here and leaves "b.c" to that child, which must be a clip. An
    // empty path or a trailing dot gives null.
    const std::size_t dot = path.find('.');
    Element* first = path.empty() ? nullptr : member(path.substr(0, dot));
    if (dot == std::string_view::npos) return first;
    const auto* clip = dynamic_cast<Clip*>(first);
    return clip != nullptr ? clip->findElement(path.substr(dot + 1)) : nullptr;
}

Clip* Clip::find(std::string_view path) const {
    return dynamic_cast<Clip*>(findElement(path));
}

TextField* Clip::findText(std::string_view path) const {
    return dynamic_cast<TextField*>(findElement(path));
}

Clip& Clip::child(std::string_view path) const {
    return promised(find(path), *this, "clip", path);
}

TextField& Clip::text(std::string_view path) const {
    return promised(findText(path), *this, "text field", path);
}

std::vector<Element*> Clip::children() const {
    std::vector<Element*> list;
    listMembers(list);
    return list;
}

void Clip::addChild(std::shared_ptr<Element> element) {
    // Checked before adopt(), so that a refused element changes nothing. The pointer must not be
    // null.
    if (isWithin(*element)) throw std::invalid_argument("a clip cannot hold itself");
    adopt(std::move(element));
}

void Clip::removeChild(Element& element) {
    if (element.parent() == this) discard(element);
}

void Clip::removeChildren() {
    discardMembers();
}

void Clip::raiseChild(Element& element) {
    if (element.parent() == this) raise(element);
}

// ---- The pointer

void Clip::on(Pointer kind, std::string_view handlerName, Handler handler) {
    auto code = std::make_shared<const Handler>(std::move(handler));
    for (BoundHandler& bound : handlers_) {
        // Kind and name together identify a handler. Replacing its code in place keeps its turn in
        // the order of calls.
        if (bound.kind == kind && bound.name == handlerName) {
            bound.code = std::move(code);
            return;
        }
    }
    handlers_.push_back({kind, std::string(handlerName), std::move(code)});
}

void Clip::off(Pointer kind, std::string_view handlerName) {
    std::erase_if(handlers_,
                  [&](const auto& bound) { return bound.kind == kind && bound.name == handlerName; });
}

bool Clip::handles(Pointer kind) const {
    return std::ranges::find(handlers_, kind, &BoundHandler::kind) != handlers_.end();
}

// A handler that an earlier one unbinds is not called; one that it binds waits for the next event.
void Clip::dispatch(Pointer kind, const PointerEvent& event) {
    // Names are copied because a handler may alter handlers_ during the loop, which would upset a
    // walk over the vector itself.
    std::vector<std::string> names;
    for (const BoundHandler& bound : handlers_) {
        if (bound.kind == kind) names.push_back(bound.name);
    }
    for (const std::string& name : names) {
        const auto found = std::ranges::find_if(
            handlers_, [&](const auto& bound) { return bound.kind == kind && bound.name == name; });
        // Once a handler has had the clip discarded, the remaining ones are skipped.
        if (found == handlers_.end() || discarded()) continue;
        const auto code = found->code;
        (*code)(event);
    }
}

void Clip::startDrag(std::optional<Rect> within, std::function<void()> onMove) {
    stage().pointer_.startDrag(*this, within, std::move(onMove));
}

void Clip::stopDrag() {
    stage().pointer_.stopDrag(*this);
}

Rect Clip::boundsUnder(const Matrix& map) const {
    return symbol_.area ? map(*symbol_.area) : Group::boundsUnder(map);
}

bool Clip::covers(Point local) const {
    return (symbol_.area && symbol_.area->contains(local)) || membersCover(local, !symbol_.area);
}

Clip* Clip::targetAt(Point local, Clip* /*owner*/) {
    Clip* self = mouseEnabled_ ? this : nullptr;
    if (!mouseChildren_) return self != nullptr && covers(local) ? self : nullptr;
    // Children are asked before the area, so one that lies outside it is still hit. With an area
    // the owner passed on is null, so that hits on the clip's pictures do not count as hits on the
    // clip.
    if (Clip* inner = Group::targetAt(local, symbol_.area ? nullptr : self)) return inner;
    return symbol_.area && symbol_.area->contains(local) ? self : nullptr;
}

}  // namespace zandrel
