// The root of everything on screen. Front ends feed it pointer events and time, and draw it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/packages/package.h"
#include "platform/timeline/clip.h"
#include "platform/timeline/playback.h"
#include "platform/timeline/pointer_router.h"
#include "platform/timers/scheduler.h"

namespace zandrel {

class Canvas;

class Stage {
public:
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Clip& root() { return *root_; }
    Point pointer() const { return pointer_.position(); }
    std::chrono::milliseconds now() const { return scheduler_.now(); }  // game time since the start

    // A library clip of a package, by symbol name; an empty name gives the package's root. The clip
    // keeps its package alive.
    std::shared_ptr<Clip> make(std::shared_ptr<const Package> package, std::string_view symbol = {});
    std::shared_ptr<Clip> makeEmpty();

    // Lets go of something that may still be running, once the present event has returned.
    void releaseLater(std::shared_ptr<void> object);

    // The front end's side. Each call ends with the script queue drained.
    void press(Point at);
    void move(Point to);
    void release(Point at);
    void cancelPointer();
    void advance(std::chrono::milliseconds elapsed);
    void run(const std::function<void()>& event);  // any other event: lifecycle, network, start-up

    Clip* targetAt(Point at) const;
    // No clip is playing towards a stop, and no tween, glide, timeout or per-frame work is pending.
    bool atRest() const;
    // How long the front end may sleep; nothing when only input can change anything.
    std::optional<std::chrono::milliseconds> timeToNextWork() const;
    bool needsDrawing() const { return changed_; }
    void draw(Canvas& canvas);

private:
    friend class Clip;
    friend class Element;
    friend class Group;
    friend class Timers;

    std::optional<std::chrono::milliseconds> nextWork(bool clipsNeedFrames) const;
    void releaseWaiting();

    // First, since anything below may own timers.
    Scheduler scheduler_;
    Playback playback_;
    PointerRouter pointer_;
    std::vector<std::shared_ptr<void>> toRelease_;
    std::shared_ptr<Clip> root_;
    bool inEvent_ = false;
    bool changed_ = true;
};

}  // namespace zandrel
