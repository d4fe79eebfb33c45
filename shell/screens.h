// The way from the start screen over the title screen to the level-select screen. It never leads back.
#pragma once

#include <string_view>

#include "shell/level_select.h"
#include "shell/rewarded_adverts.h"
#include "shell/settings.h"

namespace zandrel {

class Screens {
public:
    // What the screens' buttons lead to, and what entering them starts.
    struct Parts {
        ShellView& view;
        PlayerProfile& profile;
        Wallet& wallet;
        Store& store;
        DailyGift& gift;
        RewardedAdverts& adverts;
        LanguagePicker& picker;
        Settings& settings;
        OutwardLinks& links;
        LevelSelect& levelSelect;
    };

    explicit Screens(const Parts& parts) : parts_(parts), view_(parts.view) {}

    void showStart(const std::string& version);

private:
    void Appstart_loaderbarfun(Clip& bar);  // the loader bar is full
    void Appstart_last_playbtnfun();        // on to the title screen
    void app_playbtn_fun();                 // on to the level-select screen
    void enter(std::string_view label);
    void rotatePromotions();

    Parts parts_;
    ShellView& view_;
};

}  // namespace zandrel
