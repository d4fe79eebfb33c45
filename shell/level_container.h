// Holds the level being played, inside the clip `game`. With no level, every operation does nothing.
#pragma once

#include <memory>
#include <vector>

#include "runtime/level_host.h"
#include "shell/shell_view.h"

namespace zandrel {

class LevelContainer {
public:
    LevelContainer(Platform& platform, ShellView& view, LevelHost& host);
    ~LevelContainer();
    LevelContainer(const LevelContainer&) = delete;
    LevelContainer& operator=(const LevelContainer&) = delete;

    // False, and nothing changes, when the package has no level timeline.
    bool enter(int number, std::shared_ptr<const Package> package, const LevelFactory& makeLevel);
    // Saves the level and lets it go. The level itself may be the caller.
    void leave();

    Level* level() const { return level_.get(); }
    Clip* currentLevelGameMc() const { return gameMc_.get(); }  // the level's timeline
    int GameLevelnumber() const { return number_; }             // 0: none

    // Only while the level's pause panel shows its first frame.
    void save();
    void setPaused(bool paused);
    // Brings the music and the clock back after a pause or a change of the sound switches.
    void soundreset();

private:
    int pausePanelFrame() const;  // 0: the level's screen has no pause panel
    void coverScreen();
    void uncoverScreen();

    Platform& platform_;
    ShellView& view_;
    LevelHost& host_;
    std::shared_ptr<Level> level_;
    Handle<Clip> gameMc_;
    int number_ = 0;
    std::vector<Handle<Element>> covered_;
};

}  // namespace zandrel
