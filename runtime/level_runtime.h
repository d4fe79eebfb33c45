// The engine that plays any level's rules: it owns the save, the screens and the game in progress.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/level_host.h"
#include "runtime/level_sound.h"
#include "runtime/level_state.h"
#include "runtime/machine.h"
#include "runtime/rules.h"
#include "runtime/screens.h"

namespace zandrel {

class Playthrough;

class LevelRuntime final : public Level {
public:
    LevelRuntime(Platform& platform, LevelRules rules);
    ~LevelRuntime() override;

    void init(Clip& gameMc, LevelHost& host) override;
    void saveData() override;
    void updateCoins() override;
    void LanguageFun() override;
    void soundreset() override;
    void removel() override;
    void release() override;
    void setPausevar(bool paused) override { pausevar_ = paused; }
    bool sount() const override { return sount_; }
    TextField* rewardcointxt() override;

    // For tools and tests, which look but act only through the pointer.
    const LevelRules& rules() const { return rules_; }
    const LevelState& state() const { return sharedobj_; }
    std::vector<int> items() const;  // held, in slot order
    Clip* gameMc() const { return gameMc_.get(); }
    const Machine* machine() const;  // the board or keyboard being played, if any

private:
    void showTitle();
    void btnPlayclickfun();  // Play: a new game, in place of any in progress
    void playagnfn();        // Play again, on the completion screen
    void Homeclickfun();     // Home
    void pauseGame();
    void startgame();
    void complete();

    Platform platform_;
    LevelRules rules_;
    LevelState sharedobj_;  // the save
    Handle<Clip> gameMc_;
    LevelHost* host_ = nullptr;
    std::optional<LevelSound> sound_;
    std::optional<Screens> screens_;
    std::shared_ptr<Playthrough> game_;
    bool pausevar_ = false;
    bool sount_ = false;
    bool released_ = false;
};

}  // namespace zandrel
