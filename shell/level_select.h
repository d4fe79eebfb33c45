// The pages of level buttons. A tap leads to the coming-soon notice, the unlock dialog or the level.
#pragma once

#include "shell/coin_dialog.h"
#include "shell/level_loader.h"
#include "shell/outward_links.h"

namespace zandrel {

class LevelSelect {
public:
    LevelSelect(ShellView& view, PlayerProfile& profile, const LevelCatalogue& catalogue, Wallet& wallet,
                CoinDialog& unlockDialog, LevelLoader& loader, OutwardLinks& links);

    // Once the level-select screen shows.
    void setUp();

private:
    void app_levelgamesMovebtn_fun(int page);       // turns to it
    void restatus_applevelgamesMovebtn();           // shows the pager buttons that lead somewhere
    void restatus_applevelsnumberbtn();             // brings the page's level buttons up to date
    void app_levelgameplaybtn_fun(int level);       // a tap on one of them
    void app_gamelevelcomingsoonfun();              // the coming-soon notice
    void app_levelunllockconfirmbtnfun(int level);  // unlocks it for coins, and loads it
    bool exists(int level) const { return catalogue_.gameMcsrcArr.contains(level); }
    Clip& pages() const { return view_.child("stagelevels"); }

    ShellView& view_;
    PlayerProfile& profile_;
    const LevelCatalogue& catalogue_;
    Wallet& wallet_;
    CoinDialog& unlockDialog_;
    LevelLoader& loader_;
    OutwardLinks& links_;
};

}  // namespace zandrel
