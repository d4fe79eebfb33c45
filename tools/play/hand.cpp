/*
 * Turns paths and item numbers into taps and swipes at stage points, and lets the game run until
 * it settles. onShow rejects targets that are missing, hidden or off the stage, and the front
 * end's pointOn finds a spot where a clip really receives the press. Gestures return without
 * waiting for their effect, so callers use rest() before they rely on it. rest() is also the only
 * place that calls the watcher.
 */
#include "tools/play/hand.h"

#include <algorithm>

#include "tools/play/failure.h"

namespace zandrel::play {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds patience = 30s;
constexpr std::chrono::milliseconds glance = 17ms;  // a frame

// A clip gets no input if any holder above it has mouseChildren off, whatever its own settings
// say.
bool takesInput(const Clip& clip) {
    for (const Clip* holder = clip.parent(); holder != nullptr; holder = holder->parent()) {
        if (!holder->mouseChildren()) return false;
    }
    return clip.mouseEnabled() && !clip.inert();
}

// Builds the path from the clip up to the root and leaves out holders without a name.
std::string pathOf(const Clip* clip) {
    std::string path;
    for (; clip != nullptr; clip = clip->parent()) {
        if (!clip->name().empty()) path = path.empty() ? clip->name() : clip->name() + "." + path;
    }
    return path.empty() ? "nothing with a name" : path;
}

// For an element that reaches past the edge this is the middle of the part on the stage, so the
// point can still be pressed.
Point visibleCentre(const Element& element) {
    return element.stageBounds().intersection(stageBounds).centre();
}

}  // namespace

bool Hand::reaches(const std::string& path) const {
    const auto* clip = dynamic_cast<const Clip*>(device_.find(path));
    return clip != nullptr && device_.frontEnd().pointOn(*clip);
}

const Element& Hand::onShow(const std::string& path) const {
    const Element* element = device_.find(path);
    // Returns the exception instead of throwing it, so that each throw stands visibly at its own
    // check.
    const auto refusal = [&](const std::string& found) {
        const std::string where = device_.inLevel() ? " in " + device_.view() : "";
        return OutOfReach("expected " + path + where + ", found " + found);
    };
    if (element == nullptr) throw refusal("no such element");
    if (!element->showing()) throw refusal("it hidden");
    if (!element->stageBounds().overlaps(stageBounds)) throw refusal("it empty or off the stage");
    return *element;
}

void Hand::tap(const std::string& path) {
    Headless& frontEnd = device_.frontEnd();
    const Element& element = onShow(path);
    const auto* clip = dynamic_cast<const Clip*>(&element);
    const std::optional<Point> point = clip != nullptr ? frontEnd.pointOn(*clip) : std::nullopt;
    // A clip that takes input but has no free point is covered, and the message names what lies on
    // top. Anything else without a point, such as a text field or a clip that ignores input, is
    // tapped at its centre, and whatever lies there gets the press.
    if (!point && clip != nullptr && takesInput(*clip)) {
        throw OutOfReach("expected to reach " + path + ", found in its place " +
                         pathOf(frontEnd.stage().targetAt(visibleCentre(element))));
    }
    frontEnd.tap(point.value_or(visibleCentre(element)));
}

// Where the item's slot can be pressed, once the strip has been scrolled to it.
Point Hand::gripOn(int item) {
    const std::vector<int> items = device_.items();
    const auto held = std::ranges::find(items, item);
    const std::string wanted = "expected item " + std::to_string(item);
    if (held == items.end()) throw OutOfReach(wanted + ", found it not held");
    // Slots are named from i1 in the order of items(): with 4, 9, 2 held, item 9 lies in i2.
    const Handle<Clip> slot =
        device_.timeline().child("mcContent.mcContainer.i" + std::to_string(held - items.begin() + 1));

    Headless& frontEnd = device_.frontEnd();
    constexpr int scrollSteps = 12;
    // Steps 0 to 12 drag the thumb from the top of the track to its bottom in twelfths: on a track
    // 240 high, step 3 aims 60 below the top. Step 13 only looks once more. The slot is tested on
    // each round because the rest() in between lets the game change the strip.
    for (int step = 0; slot && slot->showing(); ++step) {
        if (const std::optional<Point> grip = frontEnd.pointOn(*slot)) return *grip;
        if (step > scrollSteps || !reaches("_mcScrollbar.thumb")) break;
        const Rect track = onShow("_mcScrollbar.track").stageBounds();
        frontEnd.swipe(visibleCentre(onShow("_mcScrollbar.thumb")),
                       {track.centre().x, track.y + track.height * step / scrollSteps});
        rest();
    }
    throw OutOfReach(wanted + ", found its slot hidden or covered");
}

void Hand::drag(int item, const std::string& path) {
    // The target is checked before gripOn, so a bad path is refused before the strip is scrolled.
    const Point target = visibleCentre(onShow(path));
    device_.frontEnd().swipe(gripOn(item), target);
}

void Hand::examine(int item) {
    device_.frontEnd().tap(gripOn(item));
}

void Hand::rest() {
    Headless& frontEnd = device_.frontEnd();
    // With a watcher the wait is cut into strides of a frame, about 1765 of them in 30 s. Without
    // one, a single settle covers it all.
    const std::chrono::milliseconds stride = watcher_ ? glance : patience;
    for (auto waited = 0ms; waited < patience; waited += stride) {
        // Called before each stride, so the picture at the moment rest() begins is seen too.
        if (watcher_) watcher_(false);
        if (!frontEnd.settle(stride)) continue;
        if (watcher_) watcher_(true);
        return;
    }
    throw Failure("expected the game to come to rest, found it busy after 30 s");
}

}  // namespace zandrel::play
