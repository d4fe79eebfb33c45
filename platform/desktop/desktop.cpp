/*
 * Drives the game from a single loop: sleep until something is due, bring the stage up to the
 * present, pass on input, report idleness, poll the network and draw. Input handlers either feed
 * the pointer or return a lifecycle event, which run() hands to the application inside
 * stage_.run(). The deadlines idleAt_, stageTime_ and nextDrawing_ decide how long the next sleep
 * may last.
 */
#include "platform/desktop/desktop.h"

#include <algorithm>
#include <cstdlib>

namespace zandrel {
namespace {

using std::chrono::milliseconds;

// A mouse can report a thousand moves a second.
constexpr milliseconds shortestFrame{12};
// SDL cannot wait for sockets, so they are looked at this often while a request is open.
constexpr milliseconds networkPeriod{4};

}  // namespace

// sdl_ is declared first, so SDL is running before the sound and the window are made, and it
// outlives them.
Desktop::Desktop(const DesktopOptions& options)
    : storage_(options.storage), window_(options.fullScreen), idleAfter_(options.idleAfter) {}

void Desktop::run(Application& application) {
    const auto tell = [&](LifecycleEvent event) { stage_.run([&] { application.onLifecycle(event); }); };
    stageTime_ = Clock::now();
    idleAt_ = stageTime_ + idleAfter_;
    while (!quitting_) {
        // With a null event SDL leaves what woke it in the queue, for the polling loop below.
        SDL_WaitEventTimeout(nullptr, sleepMilliseconds());
        // Comes before the input, so that a press meets the stage as it is now and not as it was
        // before the sleep.
        advanceStage();
        for (SDL_Event event; !quitting_ && SDL_PollEvent(&event);) {
            if (const auto lifecycle = handle(event)) tell(*lifecycle);
        }
        if (idleAt_ && Clock::now() >= *idleAt_) {
            // Cleared first, so idleness is told once; the next key or pointer input sets it
            // again.
            idleAt_.reset();
            tell(LifecycleEvent::idle);
        }
        if (network_.busy()) stage_.run([this] { network_.poll(); });
        draw();
    }
    tell(LifecycleEvent::exiting);
}

// Takes the earliest deadline, or an hour if there is none. Rounding up matters: 0.4 ms cut to 0
// would make the loop spin until the time came. A deadline already past gives 0, never a negative
// timeout.
int Desktop::sleepMilliseconds() const {
    const auto now = Clock::now();
    auto wake = idleAt_.value_or(now + std::chrono::hours(1));
    if (const auto work = stage_.timeToNextWork()) wake = std::min(wake, stageTime_ + *work);
    if (window_.needsDrawing(stage_)) wake = std::min(wake, nextDrawing_);
    if (network_.busy()) wake = std::min(wake, now + networkPeriod);
    return static_cast<int>(std::max(std::chrono::ceil<milliseconds>(wake - now), milliseconds{0}).count());
}

void Desktop::advanceStage() {
    const auto elapsed = std::chrono::floor<milliseconds>(Clock::now() - stageTime_);
    // Moves on by whole milliseconds only, so the rest is not lost: after 16.7 ms the stage
    // advances 16, and 0.7 counts towards the next turn.
    stageTime_ += elapsed;
    stage_.advance(elapsed);
}

void Desktop::draw() {
    window_.showHand(overButton());
    // A drawing that comes too early is put off, not dropped: sleepMilliseconds() wakes the loop
    // at nextDrawing_.
    if (!window_.needsDrawing(stage_) || Clock::now() < nextDrawing_) return;
    nextDrawing_ = Clock::now() + shortestFrame;
    window_.draw(stage_);
}

bool Desktop::overButton() const {
    // The pointer may be over a picture or label inside a button, so the parents are asked as
    // well.
    for (const Clip* clip = stage_.targetAt(stage_.pointer()); clip; clip = clip->parent()) {
        if (clip->buttonMode()) return true;
    }
    return false;
}

std::optional<LifecycleEvent> Desktop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit();
            return std::nullopt;
        case SDL_RENDER_DEVICE_RESET:
            window_.invalidate();
            return std::nullopt;
        case SDL_WINDOWEVENT:
            return handleWindow(event.window);
        case SDL_KEYDOWN:
            return handleKey(event.key);
        default:
            handlePointer(event);
            return std::nullopt;
    }
}

std::optional<LifecycleEvent> Desktop::handleKey(const SDL_KeyboardEvent& key) {
    idleAt_ = Clock::now() + idleAfter_;
    // A held key still puts off idleness, but acts only once.
    if (key.repeat) return std::nullopt;
    if (key.keysym.sym == SDLK_F11) window_.toggleFullScreen();
    if (key.keysym.sym != SDLK_ESCAPE && key.keysym.sym != SDLK_AC_BACK) return std::nullopt;
    // Drops a press in progress, so that its release cannot click on whatever the back key brings
    // up.
    pointer_.cancel();
    return LifecycleEvent::backKey;
}

std::optional<LifecycleEvent> Desktop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return LifecycleEvent::activate;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release may go to another window and never arrive here.
            pointer_.cancel();
            return LifecycleEvent::deactivate;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            window_.invalidate();
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

void Desktop::handlePointer(const SDL_Event& event) {
    const auto finger = [&] { return PointerInput::Source{event.tfinger.touchId, event.tfinger.fingerId}; };
    // SDL gives fingers as fractions of the width and height, so 0.5 across is the middle of the
    // stage; mouse positions go through the window instead.
    const auto touched = [&] {
        return Point{event.tfinger.x * stageBounds.width, event.tfinger.y * stageBounds.height};
    };
    const auto clicked = [&] { return window_.toStage(event.button.x, event.button.y); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) pointer_.press(PointerInput::mouse, clicked());
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) pointer_.release(PointerInput::mouse, clicked());
            break;
        case SDL_MOUSEMOTION:
            pointer_.move(PointerInput::mouse, window_.toStage(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
            pointer_.press(finger(), touched());
            break;
        case SDL_FINGERUP:
            pointer_.release(finger(), touched());
            break;
        case SDL_FINGERMOTION:
            pointer_.move(finger(), touched());
            break;
        default:
            // Events that are not pointer input must not put off idleness.
            return;
    }
    idleAt_ = Clock::now() + idleAfter_;
}

std::int64_t Desktop::wallClockSeconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::floor<std::chrono::seconds>(sinceEpoch).count();
}

std::filesystem::path defaultStorageFolder() {
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    // An unset variable becomes an empty path, which is not absolute, so it is passed over just
    // like a relative one.
    if (const auto data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "zandrel";
    if (const auto home = folderIn("HOME"); home.is_absolute()) return home / ".local/share/zandrel";
    throw std::runtime_error("HOME is not set; name a folder for the saved games with --storage");
}

std::filesystem::path programFolder() {
    // SDL allocates this string, so SDL_free must release it; the returned path holds its own
    // copy.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    if (!folder) throw SdlError("cannot tell where the program lies");
    return folder.get();
}

}  // namespace zandrel
