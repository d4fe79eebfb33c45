// The front end's loop and sound, on SDL's drivers that need no hardware.
#include "platform/desktop/desktop.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/timers/timers.h"
#include "tests/support/temporary_folder.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// Has to run before SDL starts, since SDL chooses its drivers then. The override priority makes
// these hints win over environment variables of the same names.
void useDrivers(const char* audio) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, audio, SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
}

void push(SDL_Event event) {
    SDL_PushEvent(&event);
}

// SDL gives touch positions as fractions of the window, so x = 0.25 reaches the 800 wide stage as
// 200.
void finger(SDL_EventType type, SDL_FingerID id, float x) {
    push({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5F}});
}

// A stage that is one big button, and a game that takes notes.
class DesktopTest : public testing::Test, public Application {
protected:
    DesktopTest() {
        const auto button =
            stage.make(Package::of({"button", {{"button", ClipSymbol{.area = stageBounds}}}}));
        stage.root().addChild(button);
        button->on(Pointer::press, "note", [this](const PointerEvent& e) { presses.push_back(e.at.x); });
        button->on(Pointer::click, "note", [this](const PointerEvent& e) { clicks.push_back(e.at.x); });
        SDL_PumpEvents();
        // Opening the window queues events of its own, such as focus changes. They are pumped in
        // and thrown away here, or they would mix with those a test pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void onLifecycle(LifecycleEvent event) override { events.push_back(event); }

    Desktop open() {
        useDrivers("dummy");
        return Desktop({.storage = folder.path(), .idleAfter = 300ms});
    }

    // The order matters: open() runs as the initializer of desktop and needs the folder, and stage
    // refers into desktop.
    TemporaryFolder folder;
    Desktop desktop = open();
    Stage& stage = desktop.platform().stage;
    std::vector<double> presses;
    std::vector<double> clicks;
    std::vector<LifecycleEvent> events;
};

TEST_F(DesktopTest, ASecondFingerIsIgnoredUntilTheFirstHasLifted) {
    finger(SDL_FINGERDOWN, 1, 0.25F);
    finger(SDL_FINGERDOWN, 2, 0.5F);
    // Finger 2 comes and goes while finger 1 is still down, so neither event may count. Its next
    // touch, after finger 1 has lifted, does: 0.75 of 800 gives the 600 below.
    finger(SDL_FINGERUP, 2, 0.5F);
    finger(SDL_FINGERUP, 1, 0.25F);
    finger(SDL_FINGERDOWN, 2, 0.75F);
    finger(SDL_FINGERUP, 2, 0.75F);
    // Queued last, so run() handles the touches before it and then returns.
    push({.type = SDL_QUIT});
    desktop.run(*this);
    EXPECT_THAT(presses, ElementsAre(200, 600));
    EXPECT_THAT(clicks, ElementsAre(200, 600));
}

TEST_F(DesktopTest, FocusAndKeysBecomeLifecycleEventsAndLosingFocusEndsAPress) {
    finger(SDL_FINGERDOWN, 1, 0.25F);
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    // Lifts where it went down, which would be a click had the lost focus not ended the press.
    finger(SDL_FINGERUP, 1, 0.25F);
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    // A held key repeats, and the repeat must not count as another backKey. The two expected come
    // from Escape and AC_BACK.
    push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_AC_BACK}}});
    push({.type = SDL_QUIT});
    desktop.run(*this);
    using enum LifecycleEvent;
    EXPECT_THAT(events, ElementsAre(deactivate, activate, backKey, backKey, exiting));
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(DesktopTest, WakesForTimersAndDownloadsAndReportsIdlenessOnce) {
    Timers timers(stage);
    // Lives outside the timer's callback because dropping a Request cancels its download, and then
    // nothing would quit the loop.
    std::unique_ptr<Request> request;
    timers.after(800ms, [&] {
        request = desktop.platform().network.download(
            fileAddress(folder.write("file", "content")),
            {.onComplete = [&](const Bytes&) { desktop.platform().system.quit(); }});
    });
    desktop.run(*this);
    // The timer leaves 800 ms of quiet, room for two idle spells of 300 ms, yet one report is
    // expected.
    EXPECT_THAT(events, ElementsAre(LifecycleEvent::idle, LifecycleEvent::exiting));
}

std::shared_ptr<const Package> mainPackage() {
    std::ifstream file(ZANDREL_PACKAGES_DIR "/Asset/Main.zip", std::ios::binary);
    return Package::open(Bytes(std::istreambuf_iterator<char>(file), {}));
}

TEST(MixerSound, SoundsOverlapAndAStaleChannelStopsNothing) {
    useDrivers("dummy");
    const Sdl sdl;
    const auto package = mainPackage();
    MixerSound sound;
    // Repeats so often that no music ends by itself while the channels are counted.
    const auto playMusic = [&] { return sound.play(*package, "soundBg", INT32_MAX, 1); };
    const auto first = playMusic();
    playMusic();
    EXPECT_EQ(sound.play(*package, "no such sound", 1, 1), 0U);
    // Given -1, Mix_Playing counts the channels that are playing: the two pieces of music, and
    // none for the unknown sound.
    EXPECT_EQ(Mix_Playing(-1), 2);

    sound.stop(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    // May get the mixer channel that the first music gave up. Stopping the first again must
    // therefore leave both playing.
    playMusic();
    sound.stop(first);
    EXPECT_EQ(Mix_Playing(-1), 2);
    sound.stopAll();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST(MixerSound, IsSilentWithoutADevice) {
    // No driver has this name, so there is no audio device. play() then returns 0, and stopping
    // that 0 must do no harm.
    useDrivers("no such driver");
    const Sdl sdl;
    MixerSound sound;
    const auto channel = sound.play(*mainPackage(), "click", 1, 1);
    EXPECT_EQ(channel, 0U);
    sound.stop(channel);
    sound.stopAll();
}

}  // namespace
}  // namespace zandrel
