// A player's hands and eyes on the baked main package, and a shell with scripted surroundings to try them on.
#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/headless/headless.h"
#include "shell/shell.h"
#include "tests/shell/scripted.h"
#include "tests/support/temporary_folder.h"

namespace zandrel {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class PlayerTest : public testing::Test {
protected:
    using Keys = std::initializer_list<std::pair<const char*, Value>>;

    virtual Clip& root() = 0;

    // Throws if no finger could reach it.
    void tap(const Clip& clip);
    void tap(std::string_view path) { tap(root().child(path)); }
    bool reachable(std::string_view path);
    bool shows(std::string_view path);
    int face(std::string_view path) { return root().child(path).currentFrame(); }
    std::string label(std::string_view path) { return std::string(root().child(path).currentLabel()); }
    std::string text(std::string_view path) { return root().text(path).text(); }
    void run(const std::function<void()>& event) { front.stage().run(event); }

    void writeProfile(Keys keys);
    Record profile() { return front.storage().read(profileFile).value(); }
    Value saved(std::string_view key) { return profile().get(key); }

    // From the start screen to the title screen, where the language picker is open.
    void passStartScreen();
    void tapLevel(int level);

    TemporaryFolder storage;
    Headless front{storage.path()};
};

// `gameMc` has the screens "start", "game" and "cong", a button `home`, a text `reward` and, on "game"
// only, a `pauseMc` of two frames.
Bytes fakeLevelPackage(const std::string& timelineName = "gameMc");

class ShellTest : public PlayerTest {
protected:
    ShellTest();

    Clip& root() override { return shell->root(); }

    // Each starts the app anew, on a profile of these keys if any are given.
    void start(Keys keys = {});
    void toTitle(Keys keys = {});
    void toLevelSelect(Keys keys = {});
    void toGameplay(Keys keys = {});  // of level 1

    void deliver(const Bytes& package);
    FakeLevel& level() { return dynamic_cast<FakeLevel&>(*shell->container().level()); }
    bool playing() { return shell->container().level() != nullptr; }
    void send(LifecycleEvent event);
    void settleConsent();
    void report(AdvertKind kind, AdvertEvent event);
    static Log take(Log& log) { return std::exchange(log, {}); }

    Configuration configuration;
    Bytes servedPackage = fakeLevelPackage();  // what the catalogue's digests vouch for
    ScriptedNetwork network;
    ScriptedAdverts service;
    Log calls;  // on the level
    Platform platform;
    std::optional<Shell> shell;
};

}  // namespace zandrel
