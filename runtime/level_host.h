// The contract between the shell and the level being played, in both directions.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace zandrel {

// All that a level sees of the shell. Every call is synchronous and may call back into the level.
class LevelHost {
public:
    virtual ~LevelHost() = default;

    virtual int tcoin() const = 0;                             // the coin balance
    virtual const std::string& main_languge() const = 0;       // the language's name
    virtual bool main_bgsoundon() const = 0;                   // music is on
    virtual bool main_effctsound() const = 0;                  // effects are on
    virtual bool NewPromo() const = 0;                         // use the main package's promotion banner
    virtual int moregamespromo1() const = 0;                   // the banner frame shown last
    virtual void setMoregamespromo1(int frame) = 0;            // also in the profile record; writes no file
    virtual std::shared_ptr<const Package> sndAD() const = 0;  // the main package: sounds and panels

    virtual void backhomefunction() = 0;                                   // leave the level
    virtual void levelgame_storebtn_fun() = 0;                             // open the store
    virtual void skipPuzzle(std::function<void(bool done)> callback) = 0;  // offer a paid skip
    virtual void WalkThroughfun(int level) = 0;                            // open the walkthrough video
    virtual void rateusfun(int level) = 0;                                 // open the app's store page
    virtual void Moregamesfun() = 0;                                       // open the developer's page
    virtual void Gameapp_moregamebtn_fun(int promotion) = 0;               // open a promoted product
    virtual void LevelGamepopMcFun() = 0;                                  // show the pause popup
    virtual void app_settingbtn_fun() = 0;                                 // open the settings
    virtual void app_gamestartgameentrydatasavefun() = 0;                  // record the level as entered
    virtual void app_gamestardatasavefun(int stars) = 0;                   // record a completion
    virtual void app_gamerewardcoinsavefun(int stars) = 0;                 // credit its reward
    virtual bool saveMainData() = 0;                                       // write the profile; false: failed
};

// All that the shell sees of a level.
class Level {
public:
    virtual ~Level() = default;

    // `gameMc` is the level timeline, on the stage and on its first frame.
    virtual void init(Clip& gameMc, LevelHost& host) = 0;
    virtual void saveData() = 0;     // write the level's save file
    virtual void updateCoins() = 0;  // show the balance again
    virtual void LanguageFun() = 0;  // apply the language again
    virtual void soundreset() = 0;   // follow the sound switches and let the clock run
    virtual void removel() = 0;      // tear down: sounds, clock and input bindings

    // The shell is letting go: nothing of the level runs after this, though the object lives until the
    // present event has returned.
    virtual void release() = 0;

    virtual void setPausevar(bool paused) = 0;  // whether the clock stands still
    virtual bool sount() const = 0;             // gameplay is running
    virtual TextField* rewardcointxt() = 0;     // the completion panel's reward text, while it shows
};

using LevelFactory = std::function<std::unique_ptr<Level>(Platform& platform)>;

}  // namespace zandrel
