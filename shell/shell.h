// Everything around the levels. The shell owns the parts, connects them, and is the host of the level.
#pragma once

#include <functional>
#include <memory>

#include "runtime/level_host.h"
#include "shell/interruptions.h"
#include "shell/screens.h"

namespace zandrel {

struct ShellSetup {
    Configuration configuration;  // with the server's and the probe's address filled in
    std::shared_ptr<const Package> mainPackage;
    LevelCatalogue levels;
    Advertising advertising;
    // Optional: told the language each time the picker closes, which it does at least once in a run.
    std::function<void(const std::string& language)> onLanguageChosen;
};

class Shell final : public LevelHost {
public:
    // Reads the profile and shows the start screen.
    Shell(Platform& platform, ShellSetup setup);

    void onLifecycle(LifecycleEvent event) { interruptions_.onLifecycle(event); }

    Clip& root() const { return view_.root(); }
    const LevelContainer& container() const { return container_; }
    bool loading() const { return loader_.loading(); }

    int tcoin() const override { return wallet_.tcoin(); }
    const std::string& main_languge() const override { return profile_.main_languge(); }
    bool main_bgsoundon() const override { return profile_.get(PlayerProfile::main_bgsoundon); }
    bool main_effctsound() const override { return profile_.get(PlayerProfile::main_effctsound); }
    bool NewPromo() const override { return true; }
    int moregamespromo1() const override { return profile_.get(PlayerProfile::moregamespromo1); }
    void setMoregamespromo1(int frame) override { profile_.set(PlayerProfile::moregamespromo1, frame); }
    std::shared_ptr<const Package> sndAD() const override { return view_.package(); }

    void backhomefunction() override;
    void levelgame_storebtn_fun() override { store_.app_storebtn_fun(); }
    void skipPuzzle(std::function<void(bool done)> callback) override;
    void WalkThroughfun(int level) override { links_.WalkThroughfun(level); }
    void rateusfun(int /*level*/) override { links_.app_rateustbtn_fun(); }
    void Moregamesfun() override { links_.app_moregamebtn_fun(); }
    void Gameapp_moregamebtn_fun(int promotion) override { links_.Gameapp_moregamebtn_fun(promotion); }
    void LevelGamepopMcFun() override;
    void app_settingbtn_fun() override { settings_.app_settingbtn_fun(); }
    void app_gamestartgameentrydatasavefun() override;
    void app_gamestardatasavefun(int stars) override;
    void app_gamerewardcoinsavefun(int stars) override;
    bool saveMainData() override { return profile_.saveMainData(); }

private:
    // The skip dialog's confirm: takes the price and calls the level back.
    void appgame_skippuzzleconfirmhint_btnfun(const std::function<void(bool)>& skippuzzlehitfunction);
    void creditAndRecheck(int coins);
    void appfrontlanguagestatus();  // turns everything to the language just chosen

    ShellSetup setup_;
    PlayerProfile profile_;
    ShellView view_;
    LevelContainer container_;
    Wallet wallet_;
    Connectivity connectivity_;
    RewardedAdverts adverts_;
    AdvertOffer offer_;
    DailyGift gift_;
    Store store_;
    CoinDialog unlockDialog_;
    CoinDialog skipDialog_;
    OutwardLinks links_;
    LanguagePicker picker_;
    Settings settings_;
    LevelLoader loader_;
    LevelSelect levelSelect_;
    Interruptions interruptions_;
    Screens screens_;
};

}  // namespace zandrel
