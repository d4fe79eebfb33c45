// The root of everything on screen. Front ends feed it pointer events and time, and draw it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/packages/package.h"
#include "platform/timeline/clip.h"

namespace zandrel {

class Canvas;

class Stage {
public:
    Clip& root();
    Point pointer() const;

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
    bool needsDrawing() const;
    void draw(Canvas& canvas);
};

}  // namespace zandrel
