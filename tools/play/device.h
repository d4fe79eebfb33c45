// A headless machine with the game installed, and what can be read off it without touching it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/headless/headless.h"
#include "runtime/rules.h"

namespace zandrel::play {

struct Folders {
    std::filesystem::path packages;  // holds Asset/ and packages/
    std::filesystem::path storage;   // empty: a temporary folder
};

class Device {
public:
    explicit Device(Folders folders, Configuration configuration = {});
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Ends the app without warning, if it runs, and starts it.
    void start();
    // The same, on a new profile in which this level is unlocked.
    void startAfresh(int level);

    // These fail while the app, or a level of it, is not running.
    Headless& frontEnd() const;
    Game& game() const;
    Clip& timeline() const;
    const LevelRules& rules() const;
    std::optional<int> valueOf(const std::string& key) const;  // nothing for a key that the state lacks
    std::vector<int> items() const;                            // in slot order

    bool running() const { return game_ != nullptr; }
    bool inLevel() const { return running() && game_->levelTimeline() != nullptr; }
    std::string view() const;  // the level timeline's label; empty outside a level

    // By dotted path from the level timeline, the shell, an advert, or any panel of the level.
    Element* find(std::string_view path) const;

private:
    void stop();

    Folders folders_;
    Configuration configuration_;
    bool ownsStorage_;
    std::unique_ptr<Headless> frontEnd_;
    std::unique_ptr<Game> game_;
};

}  // namespace zandrel::play
