/*
 * Builds the parts around a level, wires them by reference and callback, and answers the level's
 * calls on its host. Coins from adverts and the daily gift are credited to the wallet before the
 * two coin dialogs are rechecked, while stars and entries go to the profile. The level is fetched
 * from the container at each use, since there may be none.
 */
#include "shell/shell.h"

#include <algorithm>
#include <utility>

namespace zandrel {

// Members are built in the order of their declaration, so setup_, profile_ and view_ come before
// the parts that read them. The advert and gift callbacks reach the two coin dialogs, which are
// built later, so neither may run until construction has got past those.
Shell::Shell(Platform& platform, ShellSetup setup)
    : setup_(std::move(setup)),
      profile_(platform.storage),
      view_(platform, setup_.mainPackage, profile_),
      container_(platform, view_, *this),
      wallet_(profile_, view_, container_),
      connectivity_(platform.network, view_, setup_.configuration.probeAddress),
      adverts_(setup_.advertising, setup_.configuration,
               [this] { creditAndRecheck(setup_.configuration.rewardadviewcoincollect); }),
      offer_(platform.stage, view_, connectivity_, adverts_),
      gift_(platform, view_, profile_, setup_.configuration.mc_giftbox_animarr,
            [this](int coins) { creditAndRecheck(coins); }),
      store_(view_, offer_, gift_),
      unlockDialog_("coin_level", setup_.configuration.coin_levelneed, view_, wallet_, offer_, store_),
      skipDialog_("coin_puzzle_skip", setup_.configuration.coin_puzzleSkipneed, view_, wallet_, offer_,
                  store_),
      links_(platform.links, view_, setup_.configuration),
      picker_(view_, profile_, [this] { appfrontlanguagestatus(); }),
      settings_(view_, profile_, picker_, links_, container_),
      loader_(platform.network, view_, connectivity_, container_, setup_.levels,
              setup_.configuration.Gameserverurl),
      levelSelect_(view_, profile_, setup_.levels, wallet_, unlockDialog_, loader_, links_),
      interruptions_(platform, view_, container_, *this),
      screens_(
          {view_, profile_, wallet_, store_, gift_, adverts_, picker_, settings_, links_, levelSelect_}) {
    screens_.showStart(setup_.configuration.app_versionstr);
}

void Shell::backhomefunction() {
    unlockDialog_.close();
    skipDialog_.close();
    container_.leave();
    loader_.cancel();
}

void Shell::skipPuzzle(std::function<void(bool)> callback) {
    skipDialog_.open(
        [this, callback = std::move(callback)] { appgame_skippuzzleconfirmhint_btnfun(callback); });
}

void Shell::appgame_skippuzzleconfirmhint_btnfun(const std::function<void(bool)>& skippuzzlehitfunction) {
    wallet_.pay(skipDialog_.price());
    skippuzzlehitfunction(true);
    // The payment has already refreshed the level's coins; this second refresh follows whatever
    // the callback did, and the level is fetched only now in case the callback ended it.
    if (Level* level = container_.level()) level->updateCoins();
}

void Shell::LevelGamepopMcFun() {
    if (container_.level() != nullptr) interruptions_.pause();
}

void Shell::app_gamestartgameentrydatasavefun() {
    profile_.set(PlayerProfile::entrybol, container_.GameLevelnumber(), true);
    profile_.saveMainData();
}

void Shell::app_gamestardatasavefun(int stars) {
    profile_.set(PlayerProfile::completedstardata, container_.GameLevelnumber(), stars);
    profile_.set(PlayerProfile::completeddonebol, container_.GameLevelnumber(), true);
    profile_.saveMainData();
}

void Shell::app_gamerewardcoinsavefun(int stars) {
    const auto& rewards = setup_.configuration.App_rewardstarcoinsarr;
    // A count out of range takes the nearest entry: with three rewards, 0 stars pay the first and
    // 5 stars the third. The list needs at least one entry, or the bounds of the clamp would
    // cross.
    const int reward = rewards[std::clamp(stars, 1, static_cast<int>(rewards.size())) - 1];
    wallet_.earncoin_Fun(reward);

    Level* level = container_.level();
    if (level == nullptr || container_.currentLevelGameMc()->currentLabel() != "cong") return;
    if (TextField* text = level->rewardcointxt()) text->setText(std::to_string(reward));
}

void Shell::creditAndRecheck(int coins) {
    // Credited first, so that the dialogs recheck against the new balance.
    wallet_.earncoin_Fun(coins);
    if (!adverts_.IsCoinCheck()) return;
    unlockDialog_.app_coinrestatuscheck(adverts_.NoNeedcoinchecksee());
    skipDialog_.app_coinrestatuscheck(adverts_.NoNeedcoinchecksee());
}

void Shell::appfrontlanguagestatus() {
    view_.translate(view_.root());
    // The translation has moved the clips outside the level to the language's frame, so the switch
    // symbols must be set again.
    settings_.showSwitches();
    if (Level* level = container_.level()) level->LanguageFun();
    if (setup_.onLanguageChosen) setup_.onLanguageChosen(profile_.main_languge());
}

}  // namespace zandrel
