/*
 * Checks what the shell does when the app is idled, left, deactivated or sent the back key, and
 * that open dialogs keep taps from what lies under them. Events go in through send(), and the
 * results are read from the level's paused flag, its call log, the sounds and the quit request.
 * The order of the log matters, since a level has to save before it is released and destroyed.
 */
#include "tests/shell/fixture.h"

namespace zandrel {
namespace {

class Lifecycle : public ShellTest {
protected:
    // No point of the stage may lead to a button outside `cover`.
    void expectNothingBeneath(std::string_view cover) {
        const Clip& top = root().child(cover);
        // On a hidden cover the scan below would prove nothing, so it ends here.
        ASSERT_TRUE(top.showing()) << cover;
        // Samples the stage every 12 units, so a gap narrower than that can slip between two
        // points.
        for (int y = 4; y < stageBounds.height; y += 12) {
            for (int x = 4; x < stageBounds.width; x += 12) {
                // The factor 1.0 makes doubles of the ints, because braces do not allow that
                // narrowing for values unknown at compile time.
                const Clip* target = front.stage().targetAt({1.0 * x, 1.0 * y});
                // Hitting nothing or the bare root is fine; what counts is a clip that belongs to
                // neither the root itself nor the cover.
                if (target == nullptr || target == &root() || target->isWithin(top)) continue;
                FAIL() << "a tap at " << x << ", " << y << " passes through " << cover << " to "
                       << target->name();
            }
        }
    }
};

TEST_F(Lifecycle, IdleExitAndDeactivationPauseAndSaveUntilContinue) {
    toGameplay();
    for (const auto event : {LifecycleEvent::idle, LifecycleEvent::exiting, LifecycleEvent::deactivate}) {
        front.sound().play(*shell->sndAD(), "soundBg", 1, 1);
        send(event);
        // Coming back must not resume the level by itself; that is left to the button on the
        // panel.
        send(LifecycleEvent::activate);
        EXPECT_TRUE(level().paused);
        EXPECT_THAT(take(calls), ElementsAre("saveData"));
        // Of the three events, deactivation alone silences the sound that is playing.
        EXPECT_EQ(front.sound().played().back().stopped, event == LifecycleEvent::deactivate);

        tap("popupmc.continu");
        EXPECT_FALSE(level().paused);
        EXPECT_FALSE(shows("popupmc"));
        EXPECT_THAT(take(calls), ElementsAre("saveData", "soundreset"));
    }
}

TEST_F(Lifecycle, ThePausePanelGatesSavingAndResuming) {
    toGameplay();
    // On frame 2 the level's own pause panel is open, so closing the shell's panel must leave the
    // level paused.
    run([&] { level().gameMc->child("pauseMc").gotoAndStop(2); });
    send(LifecycleEvent::idle);
    tap("popupmc.continu");
    EXPECT_TRUE(level().paused);

    // Away from "game", sount() is false. The level resumes but is not asked to save, and the
    // empty log covers the round before as well.
    run([&] { level().gameMc->gotoAndStop("start"); });
    send(LifecycleEvent::deactivate);
    tap("popupmc.continu");
    EXPECT_FALSE(level().paused);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Lifecycle, TheBackKeyLeavesTheLevelAndThenTheApp) {
    toGameplay();
    send(LifecycleEvent::backKey);
    tap("Exit_mc.close_btn");
    EXPECT_FALSE(level().paused);
    EXPECT_THAT(calls, IsEmpty());

    send(LifecycleEvent::backKey);
    tap("Exit_mc.btn1");
    // "destroyed" comes from the destructor, so release() is seen to run on a level that is still
    // alive.
    EXPECT_THAT(calls, ElementsAre("removel", "saveData", "release", "destroyed"));
    EXPECT_FALSE(front.system().quitAsked());

    tapLevel(1);
    // The download has not been delivered, so there is no level to leave and the same button quits
    // the app.
    send(LifecycleEvent::backKey);  // still loading
    tap("Exit_mc.btn1");
    EXPECT_TRUE(front.system().quitAsked());
}

TEST_F(Lifecycle, EventsOnTheStartScreenDoNotBarTheWay) {
    start();
    for (const auto event : {LifecycleEvent::deactivate, LifecycleEvent::backKey}) send(event);
    // Either dialog may or may not appear this early. The test closes what is there and asks only
    // that the way on is free.
    if (shows("Exit_mc")) tap("Exit_mc.btn2");
    if (shows("popupmc")) tap("popupmc.continu");
    passStartScreen();
    EXPECT_EQ(root().currentLabel(), "App_play");
    EXPECT_THAT(front.sound().takeNames(), IsEmpty()) << "the click is made by the title screen";
    tap("mcLang.close_btn");
    EXPECT_THAT(front.sound().takeNames(), ElementsAre("uiclick"));
}

TEST_F(Lifecycle, NoTapPassesThroughADialogTheLoadingPanelOrALevel) {
    toLevelSelect();
    // Scans first and then closes the dialog, so the dialogs have to be listed from the topmost
    // down.
    const auto check = [&](const std::string& dialog, const std::string& way = "close_btn") {
        expectNothingBeneath(dialog);
        tap(dialog + "." + way);
    };
    tapLevel(36);
    check("level_comingmc");
    tapLevel(2);
    check("coin_level");
    tap("gifttimerbtn");
    check("wait_gift");
    tapLevel(1);
    expectNothingBeneath("server_load");

    deliver(servedPackage);
    // A probe answered with false brings up the no-internet notice.
    run([&] { network.probes.back()->onAnswer(false); });
    check("internetmc");
    run([&] { shell->skipPuzzle([](bool) {}); });
    check("coin_puzzle_skip");
    run([&] { shell->levelgame_storebtn_fun(); });
    check("buystoremc");
    run([&] { shell->app_settingbtn_fun(); });
    tap("mcSetting.set_lang_btn");
    check("mcLang");
    tap("mcSetting.contacustbtn");
    check("contactuspageMc");
    check("mcSetting");
    // The pause panel opens first and the exit dialog over it, which is why Exit_mc is checked and
    // closed before popupmc.
    run([&] { shell->LevelGamepopMcFun(); });
    send(LifecycleEvent::backKey);
    check("Exit_mc");
    check("popupmc", "continu");
    front.system().setWallClock(front.system().wallClockSeconds() + 86400);
    front.wait(1s);
    check("gift_boxmc");

    // With its own timeline deaf to the mouse, a level must still keep taps from the page behind
    // it.
    level().gameMc->setMouseEnabled(false);
    level().gameMc->setMouseChildren(false);
    expectNothingBeneath("game");
}

}  // namespace
}  // namespace zandrel
