// The front end for a real machine: it owns the loop, and sleeps whenever nothing is due.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "platform/desktop/mixer_sound.h"
#include "platform/desktop/pointer_input.h"
#include "platform/desktop/system_links.h"
#include "platform/desktop/window.h"
#include "platform/platform.h"
#include "platform/posix/curl_network.h"
#include "platform/posix/file_storage.h"

namespace zandrel {

struct DesktopOptions {
    std::filesystem::path storage;
    bool fullScreen = false;
    std::chrono::milliseconds idleAfter = std::chrono::seconds(60);
};

class Desktop final : private System {
public:
    // Throws std::runtime_error when no window can be opened.
    explicit Desktop(const DesktopOptions& options);

    Platform& platform() { return platform_; }
    void setIcon(const Bytes& webp) { window_.setIcon(decodeWebp(webp)); }
    // Returns when the window was closed or the game has quit, after telling the game that it is exiting.
    void run(Application& application);

private:
    using Clock = std::chrono::steady_clock;

    std::int64_t wallClockSeconds() const override;
    void quit() override { quitting_ = true; }

    int sleepMilliseconds() const;
    void advanceStage();
    void draw();
    std::optional<LifecycleEvent> handle(const SDL_Event& event);
    std::optional<LifecycleEvent> handleKey(const SDL_KeyboardEvent& key);
    std::optional<LifecycleEvent> handleWindow(const SDL_WindowEvent& event);
    void handlePointer(const SDL_Event& event);
    bool overButton() const;

    Sdl sdl_;
    MixerSound sound_;
    FileStorage storage_;
    CurlNetwork network_;
    SystemLinks links_;
    Stage stage_;
    Window window_;
    PointerInput pointer_{stage_};
    Platform platform_{stage_, sound_, storage_, network_, links_, *this};

    std::chrono::milliseconds idleAfter_;
    std::optional<Clock::time_point> idleAt_;  // nothing from when idleness is reported to the next input
    Clock::time_point stageTime_;
    Clock::time_point nextDrawing_;
    bool quitting_ = false;
};

// Where the game's files belong: $XDG_DATA_HOME/zandrel, or ~/.local/share/zandrel.
std::filesystem::path defaultStorageFolder();
std::filesystem::path programFolder();

}  // namespace zandrel
