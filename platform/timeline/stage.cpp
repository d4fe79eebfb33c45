/*
 * Drives the timeline from pointer input and elapsed time. Work goes through run(), which
 * afterwards runs the waiting scripts and then releases removed objects, so neither happens in the
 * middle of a handler. advance() moves the clock from one piece of due work to the next instead of
 * in one leap.
 */
#include "platform/timeline/stage.h"

#include <utility>

#include "platform/timeline/canvas.h"

namespace zandrel {
namespace {

using std::chrono::milliseconds;

// Frames fall on a fixed grid of game time, so they do not drift however time is handed in.
milliseconds frameAfter(milliseconds time) {
    // At 30 frames a second, time 0 gives 34 ms and 34 gives 67: the grid is rounded up to whole
    // milliseconds from the frame number, and the rounding never adds up.
    const auto frame = time.count() * framesPerSecond / 1000 + 1;
    return milliseconds((frame * 1000 + framesPerSecond - 1) / framesPerSecond);
}

}  // namespace

Stage::Stage() : root_(makeEmpty()) {}

// Everything that may own timers goes while the scheduler is still whole.
Stage::~Stage() {
    root_->removeChildren();
    scheduler_.clear();
    releaseWaiting();
}

// An empty symbol picks the description's root clip. The new clip has begun but has no holder yet.
std::shared_ptr<Clip> Stage::make(std::shared_ptr<const Package> package, std::string_view symbol) {
    const Description& description = package->description();
    if (symbol.empty()) symbol = description.root;
    const auto found = description.symbols.find(symbol);
    if (found == description.symbols.end() || !std::holds_alternative<ClipSymbol>(found->second)) {
        throw MissingElement("no library clip \"" + std::string(symbol) + "\"");
    }
    auto clip = std::make_shared<Clip>(*this, std::move(package), std::get<ClipSymbol>(found->second));
    clip->begin();
    return clip;
}

std::shared_ptr<Clip> Stage::makeEmpty() {
    static const ClipSymbol nothing;
    return std::make_shared<Clip>(*this, nullptr, nothing);
}

void Stage::releaseLater(std::shared_ptr<void> object) {
    toRelease_.push_back(std::move(object));
}

void Stage::releaseWaiting() {
    // A destructor may hand in more.
    while (!toRelease_.empty()) std::exchange(toRelease_, {}).clear();
}

// A nested call just runs its event and leaves scripts and releases to the outermost one.
// Releasing may queue further scripts, hence the loop. The flag is reset on an exception too, or
// later events would count as nested.
void Stage::run(const std::function<void()>& event) {
    if (inEvent_) {
        event();
        return;
    }
    inEvent_ = true;
    try {
        event();
        do {
            playback_.runScripts();
            releaseWaiting();
        } while (playback_.scriptsWait());
    } catch (...) {
        inEvent_ = false;
        throw;
    }
    inEvent_ = false;
}

void Stage::press(Point at) {
    move(at);
    run([&] { pointer_.press(targetAt(at)); });
}

void Stage::move(Point to) {
    run([&] { pointer_.move(to); });
}

// The click is an event of its own, so scripts set off by the release run first. If they discard
// the clip, the handle is empty and no click follows.
void Stage::release(Point at) {
    move(at);
    Handle<Clip> clicked;
    run([&] { clicked = pointer_.release(targetAt(at)); });
    if (clicked) run([&] { pointer_.click(*clicked); });
}

void Stage::cancelPointer() {
    run([&] { pointer_.cancel(); });
}

void Stage::advance(milliseconds elapsed) {
    run([] {});
    const milliseconds end = now() + std::max(elapsed, milliseconds(0));
    for (auto next = nextWork(playback_.playing()); next && *next <= end;
         next = nextWork(playback_.playing())) {
        // A time is a frame only if it lies on the grid and ahead of the clock, so no frame is
        // stepped twice. Clips step first, then per-frame work, then due timers.
        const bool newFrame = *next > now() && *next == frameAfter(*next - milliseconds(1));
        scheduler_.setNow(*next);
        if (newFrame) {
            run([&] { playback_.stepClips(); });
            for (const Timers::Id id : scheduler_.frameWork()) run([&] { scheduler_.perform(id); });
        }
        while (const Timers::Id id = scheduler_.firstDue()) run([&] { scheduler_.perform(id); });
    }
    scheduler_.setNow(end);
}

std::optional<milliseconds> Stage::nextWork(bool clipsNeedFrames) const {
    const std::optional<milliseconds> due = scheduler_.nextDue();
    if (!clipsNeedFrames && !scheduler_.needsFrames()) return due;
    return std::min(frameAfter(now()), due.value_or(milliseconds::max()));
}

Clip* Stage::targetAt(Point at) const {
    const std::optional<Point> local = root_->touchedAt(at);
    return local ? root_->targetAt(*local, nullptr) : nullptr;
}

// Looping clips do not count, as they would never let the stage rest.
bool Stage::atRest() const {
    return !playback_.scriptsWait() && !playback_.playingTowardsStop() && scheduler_.atRest();
}

// Hidden loops give no reason to wake, though advance() still steps them through the frames passed
// over. Nothing is returned when no work lies ahead.
std::optional<milliseconds> Stage::timeToNextWork() const {
    if (playback_.scriptsWait()) return milliseconds(0);
    const std::optional<milliseconds> next = nextWork(playback_.worthWakingFor());
    return next ? std::optional(*next - now()) : std::nullopt;
}

void Stage::draw(Canvas& canvas) {
    root_->draw(canvas, {});
    changed_ = false;
}

}  // namespace zandrel
