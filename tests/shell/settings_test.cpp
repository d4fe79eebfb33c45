/*
 * Drives the shell by taps and checks the language picker, the switches, the saved values and the
 * links that are opened. The fixture supplies the screens, the sound and link fronts, the
 * configuration and the list of recorded calls. Elements are named by path, and direct calls to
 * the shell go through run(). Order matters within a test, because the language and the place in
 * the rotation of promotions carry over from one start to the next.
 */
#include "shell/languages.h"
#include "tests/shell/fixture.h"

namespace zandrel {
namespace {

using SettingsAndLinks = ShellTest;

TEST_F(SettingsAndLinks, EachPickerButtonChoosesItsLanguageAndTheScreenFollowsOnClosing) {
    start();
    passStartScreen();
    // Face 2 marks the chosen button and face 1 the others, so l1 is the choice before any tap.
    EXPECT_EQ(face("mcLang.l1"), 2);
    int button = 0;
    for (const auto language : main_LanguageArray) {
        tap("mcLang.l" + std::to_string(++button));
        EXPECT_EQ(label("mcLang.select_lang_txt"), language);
    }
    tap("mcLang.l2");
    EXPECT_EQ(face("mcLang.l2"), 2);
    EXPECT_EQ(face("mcLang.l20"), 1);
    EXPECT_EQ(saved("langvar"), Value("arabic"));
    // The choice is saved at once, but the screen behind keeps its language until the picker is
    // closed.
    EXPECT_EQ(label("playbtn"), "english");

    tap("mcLang.close_btn");
    for (const auto* path :
         {"playbtn", "howtoplaybtn", "Adsmc.mc", "buystoremc.s1", "mcSetting.setting_txt"}) {
        EXPECT_EQ(label(path), "arabic") << path;
    }
    tap("playbtn");
    tap("Rbtn");
    EXPECT_EQ(label("stagelevels.levelseltxt"), "arabic");

    start();
    passStartScreen();
    EXPECT_TRUE(reachable("mcLang.l2")) << "the picker opens in every run";
    EXPECT_EQ(face("mcLang.l2"), 2);
}

TEST_F(SettingsAndLinks, TheSwitchesAndTheLanguageReachARunningLevel) {
    toGameplay();
    run([&] { shell->app_settingbtn_fun(); });
    tap("mcSetting.set_music_btn");
    EXPECT_EQ(saved("main_bgsoundon"), Value(false));

    // Throws away the names gathered so far, so that the next check sees the click of this one
    // switch alone.
    front.sound().takeNames();
    tap("mcSetting.set_sfx_btn");
    EXPECT_THAT(front.sound().takeNames(), ElementsAre("uiclick"));
    EXPECT_TRUE(front.sound().played().back().inPackage);
    tap("mcSetting.set_lang_btn");
    tap("mcLang.l8");
    tap("mcLang.close_btn");
    // This tap turns the effects on again and is itself still silent, as is each tap made while
    // they were off.
    tap("mcSetting.set_sfx_btn");
    EXPECT_THAT(front.sound().takeNames(), IsEmpty());

    // One soundreset for each tap on a switch (music, effects, effects again) and one LanguageFun
    // for the whole visit to the picker.
    EXPECT_THAT(calls, ElementsAre("soundreset", "soundreset", "LanguageFun", "soundreset"));
    EXPECT_EQ(label("mcSetting.set_music_btn"), "japanese");
    EXPECT_EQ(face("mcSetting.set_music_btn.symbol_mc"), 2);
    EXPECT_EQ(face("mcSetting.set_sfx_btn.symbol_mc"), 1);
}

TEST_F(SettingsAndLinks, TheContactPanelOpensTheMailAndTheSocialPages) {
    toTitle();
    tap("contacustbtn");
    // The loop variable is a std::string because two character arrays cannot be joined with +.
    for (const std::string button : {"mail_btn", "twitter_btn", "fb_btn", "inst_btn"}) {
        tap("contactuspageMc." + button);
    }
    EXPECT_THAT(
        front.links().opened,
        ElementsAre("mailto:support@example.com?subject=Regarding Issue/Feedback&body=\n"
                    "Game         : Zandrel\nApp version  :v2.1.0\nDevice OS :\nDevice Manufacturer :\n"
                    "Device Model Name :\n\n\n\nHello VESK....\nWrite your issues/feedback:\n",
                    configuration.app_contacttwitterpage, configuration.app_contactfbpage,
                    configuration.app_contactinstagrampage));
}

TEST_F(SettingsAndLinks, PromotionsRotateFromRunToRunAndOpenWhatTheyShow) {
    configuration.VESKpromogamelistArr = {"1", "2", "3", "4", "5"};
    for (int run = 0; run < 2; ++run) {
        toTitle();
        // In the first run Adsmc opens "2" and android_btn "4"; in the second they open "4" and
        // "2".
        tap("Adsmc");
        tap("android_btn");
    }
    tap("playbtn");
    while (shows("Rbtn")) tap("Rbtn");
    tap("stagelevels.promo1");
    tap("stagelevels.promo5");
    EXPECT_THAT(front.links().opened, ElementsAre("2", "4", "4", "2", "1", "5"));
}

TEST_F(SettingsAndLinks, ALevelsLinks) {
    configuration.app_game_walkarr[2] = "second";
    toGameplay();
    run([&] {
        // Level 1 opens the base address with its number added, level 2 the entry set above.
        shell->WalkThroughfun(1);
        shell->WalkThroughfun(2);
        shell->rateusfun(1);
        shell->Gameapp_moregamebtn_fun(4);
        shell->Gameapp_moregamebtn_fun(5);
    });
    EXPECT_THAT(front.links().opened,
                ElementsAre(configuration.walkthroughBase + "1", "second", configuration.storePage,
                            configuration.VESKpromogamelistArr[4], configuration.app_devidpage));
}

}  // namespace
}  // namespace zandrel
