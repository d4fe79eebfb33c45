/*
 * Checks the daily gift: a countdown of 86400 seconds, the box that opens at its end, and the
 * award that its animation credits. The wait is measured on the wall clock from the saved
 * lastdatetimestamp, so the tests move the clock and let one tick notice it. The saved
 * giftcollectbol tells that a gift is ready, and it falls back to false when the award is credited
 * and a new wait begins.
 */
#include "tests/shell/fixture.h"

namespace zandrel {
namespace {

constexpr std::int64_t day = 86400;

class Gift : public ShellTest {
protected:
    std::int64_t now() { return front.system().wallClockSeconds(); }
    std::int64_t began() { return static_cast<std::int64_t>(saved("lastdatetimestamp").toNumber()); }
    // Lets the next tick find that so many seconds of the wait have passed.
    void tickAt(std::int64_t waited) {
        // The clock is set one second short, and the wait supplies that second. With 3600 seconds
        // left, waited is 82800, so the tick finds 86400 - 82800 = 3600 and shows 01:00:00.
        front.system().setWallClock(began() + waited - 1);
        front.wait(1s);
    }
};

TEST_F(Gift, TheCountdownRunsOnBothScreensAndInTheStore) {
    toTitle();
    front.wait(1s);
    EXPECT_EQ(text("gifttimer.txt"), "23:59:59");
    tap("playbtn");
    tap("storebtn");
    for (const auto& [left, shown] : std::initializer_list<std::pair<int, const char*>>{
             {3600, "01:00:00"}, {3599, "59:59"}, {61, "01:01"}, {1, "00:01"}}) {
        tickAt(day - left);
        EXPECT_EQ(text("gifttimer.txt"), shown);
        EXPECT_EQ(text("buystoremc.gifttimer.txt"), shown);
    }
    tap("buystoremc.gifttimerbtn");
    tap("wait_gift.close_btn");
    EXPECT_FALSE(shows("gift_boxmc"));

    // The last second runs out, and the box opens without a tap.
    front.wait(1s);
    EXPECT_EQ(text("gifttimer.txt"), "00:00:00");
    EXPECT_TRUE(reachable("gift_boxmc.gift_collectbtn"));
    EXPECT_EQ(saved("giftcollectbol"), Value(true));
}

TEST_F(Gift, TheAwardIsCreditedByItsAnimationAndANewWaitBegins) {
    front.system().setWallClock(5'000'000'000);  // long after 2038
    toGameplay();
    tickAt(day);
    tap("gift_boxmc.gift_collectbtn");
    // The tap alone credits nothing. The button is out of reach while the animation runs, so it
    // cannot be tapped twice.
    EXPECT_EQ(saved("tcoin"), Value(100));
    EXPECT_FALSE(reachable("gift_boxmc.gift_collectbtn"));

    front.wait(2s);
    // The amount may be any entry of the array, so it is worked out from the balance and then
    // compared with what the box shows.
    const int award = saved("tcoin").toInt() - 100;
    EXPECT_THAT(configuration.mc_giftbox_animarr, testing::Contains(award));
    EXPECT_EQ(text("gift_boxmc.mc_giftbox_anim.mc.numMc.numTxt"), std::to_string(award));
    EXPECT_EQ(text("gift_boxmc.coin_mc.txt"), std::to_string(100 + award));
    EXPECT_THAT(calls, testing::Contains("updateCoins"));
    EXPECT_EQ(saved("giftcollectbol"), Value(false));
    EXPECT_NEAR(began(), now(), 2);

    ASSERT_TRUE(front.settle());
    EXPECT_FALSE(shows("gift_boxmc"));
    EXPECT_TRUE(front.pointOn(level().gameMc->child("home")));

    tickAt(day);
    tap("gift_boxmc.gift_collectbtn");
    ASSERT_TRUE(front.settle());
    EXPECT_GE(shell->tcoin(), 100 + award + 40) << "the next day's gift";
}

TEST_F(Gift, TheBackKeyDuringTheAwardBuysNoSecondGift) {
    // With one fixed amount the end result is exact: 100 + 70 = 170 for one gift, where a second
    // one would make 240.
    configuration.mc_giftbox_animarr.fill(70);
    toTitle();
    tickAt(day);
    tap("gift_boxmc.gift_collectbtn");
    send(LifecycleEvent::backKey);
    tap("Exit_mc.btn2");
    for (int again = 0; again < 10; ++again) {
        front.wait(300ms);
        tap("gift_boxmc.gift_collectbtn");
        tap("gift_boxmc.close_btn");
    }
    ASSERT_TRUE(front.settle());
    EXPECT_EQ(saved("tcoin"), Value(170));
}

TEST_F(Gift, AGiftPutOffStaysReadyAlsoInTheNextRun) {
    toTitle();
    tickAt(day);
    tap("gift_boxmc.close_btn");
    tap("playbtn");
    EXPECT_EQ(text("gifttimer.txt"), "00:00:00");
    tap("gifttimerbtn");
    tap("gift_boxmc.gift_collectbtn");

    // The restart reads the saved profile, in which the gift is still ready because no credit was
    // made. It must be offered again and not be lost.
    toTitle();  // before the credit
    front.wait(1s);
    EXPECT_EQ(shell->tcoin(), 100);
    EXPECT_TRUE(reachable("gift_boxmc.gift_collectbtn"));
}

TEST_F(Gift, AClockSetBackBeginsAFullWait) {
    toTitle();
    // An hour before the saved beginning, the elapsed time is negative. The beginning moves to the
    // present, and the next tick counts down from a full day.
    tickAt(-3600);
    EXPECT_EQ(text("gifttimer.txt"), "00:00");
    EXPECT_EQ(began(), now());
    front.wait(1s);
    EXPECT_EQ(text("gifttimer.txt"), "23:59:59");
}

TEST_F(Gift, TheAwardTurnsADialogThatWaitsForCoins) {
    toLevelSelect({{"tcoin", 60}});
    tapLevel(2);
    tap("coin_level.watchad_btn");
    tickAt(day);
    tap("gift_boxmc.gift_collectbtn");
    // No advert is reported, so the coins can only come from the gift. From 60, an award of at
    // least 40 is needed to reach the price of 100.
    ASSERT_TRUE(front.settle());
    EXPECT_TRUE(reachable("coin_level.btn1"));
}

}  // namespace
}  // namespace zandrel
