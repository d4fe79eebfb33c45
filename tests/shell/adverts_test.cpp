#include "tests/shell/fixture.h"

namespace zandrel {
namespace {

constexpr auto video = AdvertKind::rewardedVideo;
constexpr auto interstitial = AdvertKind::rewardedInterstitial;

class Adverts : public ShellTest {
protected:
    // The store is opened from the title screen, so the title has to come first.
    void toStore() {
        toTitle();
        tap("storebtn");
    }
    void ask() { tap("buystoremc.s1"); }
};

TEST_F(Adverts, EveryOutcomeOfConsentCreatesTheAdvertsOnceAndNoEarlier) {
    // The first four flags are what the service answers; `formShown` is the expected result. An
    // answer to a question that is never put, such as the form's after a failed update, has no
    // effect.
    struct Case {
        const char* name;
        bool updated, hasForm, formLoaded, required, formShown;
    };
    for (const Case& outcome : {Case{"update failed", false, true, true, true, false},
                                Case{"no form", true, false, true, true, false},
                                Case{"form failed", true, true, false, true, false},
                                Case{"not required", true, true, true, false, false},
                                Case{"form dismissed", true, true, true, true, true}}) {
        SCOPED_TRACE(outcome.name);
        // Each round starts with a fresh service, set up before the title opens and consent is
        // asked for.
        service = {};
        service.hasForm = outcome.hasForm;
        service.required = outcome.required;
        toTitle();
        EXPECT_EQ(service.prompts, 1);

        // Checks before every event that no advert exists yet, so only the last answer of a round
        // can have created them.
        const auto answer = [&](const std::function<void()>& event) {
            EXPECT_THAT(service.adverts, IsEmpty());
            run(event);
        };
        answer(service.initialised);
        answer([&] { service.updated(outcome.updated); });
        // The callback is set only when the shell has asked for a form, so an empty one means that
        // this step is left out.
        if (service.formLoaded) answer([&] { service.formLoaded(outcome.formLoaded); });
        EXPECT_EQ(static_cast<bool>(service.formDismissed), outcome.formShown);
        if (service.formDismissed) answer(service.formDismissed);
        // Reporting readiness a second time must not load again: the log holds one load of each
        // kind.
        run(service.initialised);
        EXPECT_THAT(service.log, ElementsAre("load video", "load interstitial"));
    }
}

TEST_F(Adverts, TheVideoIsPreferredAndOnlyItsRewardPays) {
    toStore();
    settleConsent();
    // The interstitial is ready first, yet the request shows the video, so the order of loading
    // does not decide between two ready adverts.
    report(interstitial, AdvertEvent::loaded);
    report(video, AdvertEvent::loaded);
    EXPECT_THAT(service.log, IsEmpty());

    ask();
    report(video, AdvertEvent::shown);
    // Dismissed without a reward, so the coins stay at 100. The video is spent and loading again,
    // which leaves the interstitial for the next request; its reward adds 25.
    report(video, AdvertEvent::dismissed);
    EXPECT_EQ(shell->tcoin(), 100);
    ask();
    report(interstitial, AdvertEvent::reward);
    EXPECT_THAT(service.log, ElementsAre("show video", "load video", "show interstitial"));
    EXPECT_EQ(text("buystoremc.coin_mc.txt"), "125");
    EXPECT_EQ(saved("tcoin"), Value(125));
}

TEST_F(Adverts, ARequestWaitsForTheFirstLoadEvenFromBeforeConsent) {
    toStore();
    ask();
    settleConsent();
    // The waiting request takes whatever loads first, even the less preferred kind. It is then
    // used up, so the video that follows is not shown.
    report(interstitial, AdvertEvent::loaded);
    report(video, AdvertEvent::loaded);
    EXPECT_THAT(service.log, ElementsAre("show interstitial"));
}

TEST_F(Adverts, AnErrorDropsTheRequestAndIsNotRetried) {
    toStore();
    settleConsent();
    ask();
    EXPECT_THAT(take(service.log), ElementsAre("load video", "load interstitial"));
    // One failure ends the request for both kinds: the interstitial that loads afterwards stays
    // unshown, and the video is not loaded again.
    report(video, AdvertEvent::error);
    report(interstitial, AdvertEvent::loaded);
    EXPECT_THAT(service.log, IsEmpty());
}

TEST_F(Adverts, WhatIsNotSupportedIsLeftAlone) {
    service.hasVideo = false;
    toStore();
    settleConsent();
    ask();
    EXPECT_THAT(service.log, ElementsAre("load interstitial"));

    service = {};
    // With no support on the device nothing is started and no consent is asked for, but the
    // request still shows its animation.
    service.onThisDevice = service.hasPrompt = false;
    toStore();
    settleConsent();
    ask();
    EXPECT_FALSE(service.initialised);
    EXPECT_THAT(service.adverts, IsEmpty());
    EXPECT_EQ(service.prompts, 0);
    EXPECT_TRUE(shows("LoaderAnim"));
}

TEST_F(Adverts, TheBusyAnimationBlocksNothingAndEndsFiveSecondsAfterTheFirstRequest) {
    toStore();
    ask();
    front.wait(3s);
    ask();
    // 3 and 1.99 seconds make 4.99, and the next 20 milliseconds pass the limit of five. Had the
    // second request restarted the time, the animation would last until eight.
    front.wait(1990ms);
    EXPECT_TRUE(shows("LoaderAnim"));
    front.wait(20ms);
    EXPECT_FALSE(shows("LoaderAnim"));
}

TEST_F(Adverts, EachProbeIsJudgedAndStoppedByItself) {
    toStore();
    ask();
    ask();
    ASSERT_EQ(network.probes.size(), 2U);
    // Each request has its own probe. An answer, good or bad, drops the probe that gave it and
    // leaves the other running.
    run([&] { network.probes[0]->onAnswer(false); });
    EXPECT_TRUE(network.probes[0]->dropped);
    EXPECT_FALSE(network.probes[1]->dropped);
    run([&] { network.probes[1]->onAnswer(true); });
    EXPECT_TRUE(network.probes[1]->dropped);
    tap("internetmc.btn1");
    EXPECT_FALSE(shows("internetmc"));
}

}  // namespace
}  // namespace zandrel
