// The whole game, put together for a front end: the main package, the shell, the adverts and the levels.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/bytes.h"
#include "platform/platform.h"
#include "runtime/level_host.h"
#include "shell/configuration.h"

namespace zandrel {

class HouseAdverts;
class Shell;

// Make it, and call onLifecycle, inside Stage::run. It leaves the stage empty when it is destroyed.
class Game : public Application {
public:
    // `folder` holds Asset/ and, unless the configuration names an asset server, packages/.
    // Throws std::runtime_error, with a message for the user, when the main package cannot be opened.
    Game(Platform& platform, Configuration configuration, const std::filesystem::path& folder);
    ~Game() override;

    void onLifecycle(LifecycleEvent event) override;

    Bytes icon() const;  // for a window, as WebP; empty if the main package has none

    // For tools and tests, which read the game to decide where to tap.
    Clip& shellRoot() const;        // the main package's timeline: screens and dialogs
    Clip* advertOverlay() const;    // the consent form or the advert card, while one covers the shell
    Level* level() const;           // the level being played, if any
    Clip* levelTimeline() const;    // its `gameMc`
    int levelNumber() const;        // its number, or 0
    bool loading() const;           // a level's package is on its way
    const LevelHost& host() const;  // the balance, the language and the sound switches

private:
    std::unique_ptr<HouseAdverts> adverts_;
    std::unique_ptr<Shell> shell_;
};

}  // namespace zandrel
