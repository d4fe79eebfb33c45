/*
 * Leads a level from its title screen through play to the completion screen, passing calls between
 * the shell, the screens and the game in progress. `init` must come first, as it creates the sound
 * and the screens that the rest relies on; a game exists only from `startgame` until `removel`.
 * The save outlives each game, which is how a later one can resume. Home, the level's end and the
 * shell's release all take the game down through `removel`.
 */
#include "runtime/level_runtime.h"

#include <utility>

#include "runtime/playthrough.h"

namespace zandrel {

// `rules_` is declared before `sharedobj_`, so the number is read from the member after the move
// and not from the emptied parameter.
LevelRuntime::LevelRuntime(Platform& platform, LevelRules rules)
    : platform_(platform), rules_(std::move(rules)), sharedobj_(platform.storage, rules_.number) {}

LevelRuntime::~LevelRuntime() = default;

void LevelRuntime::init(Clip& gameMc, LevelHost& host) {
    gameMc_ = gameMc;
    host_ = &host;
    sound_.emplace(platform_.sound, host);
    Screens::Actions actions{.play = [this] { btnPlayclickfun(); },
                             .resume = [this] { startgame(); },
                             .playAgain = [this] { playagnfn(); },
                             .home = [this] { Homeclickfun(); },
                             .pause = [this] { pauseGame(); }};
    screens_.emplace(platform_.stage, gameMc, host, rules_.number, std::move(actions));
    gameMc.stop();
    // The title screen calls the shell, which has not finished putting the level in place yet.
    gameMc.addFrameScript(1, [this] {
        if (!released_) showTitle();
    });
    // A level without this label simply gets no handler.
    if (const auto frame = gameMc.frameOf("inst"))
        gameMc.addFrameHandler(*frame, [this] { screens_->dress(); });
}

void LevelRuntime::showTitle() {
    screens_->startHandler(sharedobj_.inProgress());
    LanguageFun();
}

void LevelRuntime::btnPlayclickfun() {
    // Emptying the save first is all that makes this a new game; Resume calls `startgame` with the
    // save untouched.
    sharedobj_.clean();
    startgame();
}

void LevelRuntime::playagnfn() {
    sharedobj_.clean();
    showTitle();
}

void LevelRuntime::Homeclickfun() {
    // The game is taken down before the shell is called, since that call may come back into the
    // level.
    removel();
    host_->backhomefunction();
}

void LevelRuntime::pauseGame() {
    // The game reads this flag through its `paused` hook, so it is halted without being told.
    // `soundreset` clears it again.
    pausevar_ = true;
    sound_->stopAll();
    host_->LevelGamepopMcFun();
}

void LevelRuntime::startgame() {
    sount_ = true;
    // Must run before the game is made, which needs the panel it returns.
    Clip& panel = screens_->gameHandler();
    host_->app_gamestartgameentrydatasavefun();
    sharedobj_.setLanguage(host_->main_languge());
    sound_->Soundinit();
    Playthrough::Hooks hooks;
    hooks.paused = [this] { return pausevar_; };
    hooks.viewEntered = [this] { screens_->dress(); };
    hooks.completed = [this] { complete(); };
    game_ = std::make_shared<Playthrough>(
        PlaySetting{platform_.stage, *gameMc_, panel, *host_, rules_, sharedobj_, *sound_}, std::move(hooks));
    // Started only once `game_` is set, so that a hook or a call from the shell during the start
    // finds the game in place.
    game_->start();
}

void LevelRuntime::complete() {
    // Clears `game_` and the sounds but leaves the save alone, so the time played can still be
    // read for the completion screen.
    removel();
    sount_ = false;
    screens_->congHandler(sharedobj_.timeCount());
    // The game stays saved until the profile file holds its completion and reward: should the disk be full,
    // the player finishes again, and is paid then.
    if (host_->saveMainData()) sharedobj_.clean();
}

void LevelRuntime::saveData() {
    sharedobj_.saveData();
}

void LevelRuntime::updateCoins() {
    if (screens_) screens_->updateCoins();
}

void LevelRuntime::LanguageFun() {
    if (!screens_) return;
    sharedobj_.setLanguage(host_->main_languge());
    screens_->applyLanguage();
}

void LevelRuntime::soundreset() {
    pausevar_ = false;
    // Without a game, as on the title screen, no music is started.
    if (game_) sound_->Soundinit();
}

void LevelRuntime::removel() {
    if (sound_) sound_->stopAll();
    // A second call stops here, so taking the level down twice does no harm.
    if (!game_) return;
    game_->stop();
    // The level's end and Home both arrive here from inside the game's own handlers.
    platform_.stage.releaseLater(std::exchange(game_, nullptr));
}

void LevelRuntime::release() {
    if (game_) removel();
    // Keeps the frame script set in `init` from showing the title after the shell has let go.
    released_ = true;
    if (gameMc_) {
        gameMc_->setMouseEnabled(false);
        gameMc_->setMouseChildren(false);
    }
}

TextField* LevelRuntime::rewardcointxt() {
    return screens_ ? screens_->rewardcointxt() : nullptr;
}
std::vector<int> LevelRuntime::items() const {
    return game_ ? game_->items() : std::vector<int>{};
}
const Machine* LevelRuntime::machine() const {
    return game_ ? game_->machine() : nullptr;
}

}  // namespace zandrel
