// The front end for tests and tools: virtual time and injected input, with real files and a real network.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/drawing/painter.h"
#include "platform/headless/recorders.h"
#include "platform/platform.h"
#include "platform/posix/curl_network.h"
#include "platform/posix/file_storage.h"

namespace zandrel {

// A tap, or a swipe, at a moment of game time.
struct Gesture {
    std::chrono::milliseconds at{};
    Point from;
    std::optional<Point> to;
};

// Destroy the game before its front end.
class Headless {
public:
    explicit Headless(const std::filesystem::path& storageFolder, NetworkLimits limits = {});

    Platform& platform() { return platform_; }
    Stage& stage() { return stage_; }
    RecordedSound& sound() { return sound_; }
    RecordedLinks& links() { return links_; }
    VirtualSystem& system() { return system_; }
    Storage& storage() { return storage_; }

    // Input takes no game time; follow it with settle or wait.
    void tap(Point at);
    void swipe(Point from, Point to);
    void send(Application& application, LifecycleEvent event);
    const std::vector<Gesture>& gestures() const { return gestures_; }  // all made so far

    // Lets game time pass. Requests on the network are answered first and take none of it.
    void wait(std::chrono::milliseconds time);
    // Runs until the stage is at rest and no request is open; false if that takes longer than `limit`.
    bool settle(std::chrono::milliseconds limit = std::chrono::seconds(30));

    // A point of the stage at which the pointer reaches the clip or something in it, as near its centre as
    // may be; nothing if the clip is hidden, off the stage, takes no input or is wholly covered.
    std::optional<Point> pointOn(const Clip& clip) const;

    // The screen, at `scale` pixels to a unit of the stage. Good until the next call.
    const Image& screen(double scale = 1);
    void screenshot(const std::filesystem::path& file, double scale = 1) { writePng(screen(scale), file); }

private:
    void answerRequests();

    CurlNetwork network_;
    FileStorage storage_;
    RecordedSound sound_;
    RecordedLinks links_;
    Stage stage_;  // after all that the objects it still has to release may use
    VirtualSystem system_{stage_};
    Platform platform_{stage_, sound_, storage_, network_, links_, system_};
    Painter painter_;
    std::vector<Gesture> gestures_;
};

}  // namespace zandrel
