/*
 * Runs the paged level buttons and decides what a tap on one does. Each page is a frame of one
 * clip, and its current frame is the only record of the page shown. Turning a page therefore moves
 * the clip first, then refreshes and binds the buttons found there. A purchase comes back through
 * a callback, which refreshes the same buttons and starts the load.
 */
#include "shell/level_select.h"

namespace zandrel {
namespace {

constexpr int lastPage = 6;
constexpr int promotionButtons = 5;

}  // namespace

LevelSelect::LevelSelect(ShellView& view, PlayerProfile& profile, const LevelCatalogue& catalogue,
                         Wallet& wallet, CoinDialog& unlockDialog, LevelLoader& loader, OutwardLinks& links)
    : view_(view),
      profile_(profile),
      catalogue_(catalogue),
      wallet_(wallet),
      unlockDialog_(unlockDialog),
      loader_(loader),
      links_(links) {}

void LevelSelect::setUp() {
    view_.hide("server_load");
    // The current frame is read at the tap, not when binding, so one binding serves on whatever
    // page is showing.
    view_.bindWithClick(view_.child("Lbtn"),
                        [this] { app_levelgamesMovebtn_fun(pages().currentFrame() - 1); });
    view_.bindWithClick(view_.child("Rbtn"),
                        [this] { app_levelgamesMovebtn_fun(pages().currentFrame() + 1); });
    app_levelgamesMovebtn_fun(1);
}

void LevelSelect::app_levelgamesMovebtn_fun(int page) {
    pages().gotoAndStop(page);
    view_.translate(pages());
    restatus_applevelgamesMovebtn();
    restatus_applevelsnumberbtn();
    for (int product = 0; product < promotionButtons; ++product) {
        // Not every page need hold these buttons, so a missing one is passed over.
        if (Clip* button = pages().find("promo" + std::to_string(product + 1))) {
            ShellView::bind(*button, [this, product] { links_.Gameapp_moregamebtn_fun(product); });
        }
    }
}

void LevelSelect::restatus_applevelgamesMovebtn() {
    view_.child("Lbtn").setVisible(pages().currentFrame() > 1);
    view_.child("Rbtn").setVisible(pages().currentFrame() < lastPage);
}

void LevelSelect::restatus_applevelsnumberbtn() {
    // Tries all profiled level numbers and skips those not on this page, so no table of levels by
    // page is needed.
    for (int level = 1; level <= profiledLevels; ++level) {
        Clip* button = pages().find("l" + std::to_string(level));
        if (button == nullptr) continue;
        button->child("numtxt").gotoAndStop(level);
        button->child("lock_mc").gotoAndStop(profile_.unlocked(level) ? 2 : 1);
        button->child("comingsoonmc").setVisible(!exists(level));
        view_.bindWithClick(*button, [this, level] { app_levelgameplaybtn_fun(level); });
    }
}

void LevelSelect::app_levelgameplaybtn_fun(int level) {
    // Existence comes before the lock, so that coins are never asked for a level that cannot be
    // loaded.
    if (!exists(level)) {
        app_gamelevelcomingsoonfun();
    } else if (!profile_.unlocked(level)) {
        unlockDialog_.open([this, level] { app_levelunllockconfirmbtnfun(level); });
    } else {
        loader_.app_addgameload_Handler(level);
    }
}

void LevelSelect::app_gamelevelcomingsoonfun() {
    view_.bindClose(view_.open("level_comingmc"));
}

void LevelSelect::app_levelunllockconfirmbtnfun(int level) {
    profile_.set(PlayerProfile::unlock, level, true);
    wallet_.pay(unlockDialog_.price());
    // The lock was drawn before the purchase and must be redrawn.
    restatus_applevelsnumberbtn();
    loader_.app_addgameload_Handler(level);
}

}  // namespace zandrel
