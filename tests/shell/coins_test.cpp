/*
 * Checks how the coin balance pays for level unlocks and puzzle skips, and how new credits turn an
 * open dialog. The tests tap their way through the shell, then read the saved profile, the dialog
 * frames and the level's call log. The prices show in the numbers: an unlock costs 100, a skip 50,
 * a rewarded advert pays 25, and a fresh profile holds 100. Consent is settled before a reward is
 * reported.
 */
#include <limits>

#include "tests/shell/fixture.h"

namespace zandrel {
namespace {

class Coins : public ShellTest {
protected:
    void askToSkip() {
        run([&] {
            shell->skipPuzzle([this](bool done) { calls.emplace_back(done ? "skipped" : "refused"); });
        });
    }
    void reward() { report(AdvertKind::rewardedVideo, AdvertEvent::reward); }
};

TEST_F(Coins, ExactlyThePriceUnlocksALevelOnceAndLoadsIt) {
    toLevelSelect();
    tapLevel(3);
    tap("coin_level.btn2");
    EXPECT_EQ(saved("tcoin"), Value(100));
    EXPECT_THAT(network.downloads, IsEmpty());

    tapLevel(2);
    EXPECT_EQ(text("coin_level.coin_mc1.txt"), "100");
    tap("coin_level.btn1");
    EXPECT_EQ(saved("tcoin"), Value(0));
    EXPECT_EQ(saved("Level2unlock"), Value(true));
    EXPECT_EQ(saved("Level3unlock"), Value(false));
    EXPECT_EQ(text("coin_mc1.txt"), "0");
    EXPECT_EQ(face("stagelevels.l2.lock_mc"), 2);

    tap("server_load.Homebtn");
    tapLevel(2);
    EXPECT_FALSE(shows("coin_level"));
    // The purchase itself began the first download and this tap the second, which costs nothing
    // although the balance is 0.
    ASSERT_EQ(network.downloads.size(), 2U);
    EXPECT_EQ(network.downloads[0]->address, "server/Tolvar2.zip");
}

TEST_F(Coins, OneCoinShortLeadsToTheStore) {
    toLevelSelect({{"tcoin", 99}});
    tapLevel(2);
    EXPECT_EQ(face("coin_level"), 2);
    tap("coin_level.earncoin_btn");
    EXPECT_EQ(text("buystoremc.coin_mc.txt"), "99");
    tap("buystoremc.close_btn");
    EXPECT_FALSE(shows("coin_level"));
    EXPECT_FALSE(shows("buystoremc"));
}

TEST_F(Coins, AdvertsTurnTheSkipDialogOnceThePriceIsReached) {
    toGameplay({{"tcoin", 5}});
    settleConsent();
    askToSkip();
    tap("coin_puzzle_skip.watchad_btn");
    reward();
    EXPECT_EQ(face("coin_puzzle_skip"), 2);
    EXPECT_EQ(text("coin_puzzle_skip.coin_mc1.txt"), "30");
    reward();
    EXPECT_EQ(face("coin_puzzle_skip"), 1);
    EXPECT_EQ(text("coin_puzzle_skip.coin_mc1.txt"), "55");

    reward();  // while the confirm face shows: it must not be lost
    calls.clear();
    // 5 + 3 * 25 = 80, and the price of 50 leaves 30. The log was emptied after the third credit,
    // so all three entries stem from this tap.
    tap("coin_puzzle_skip.btn1");
    EXPECT_EQ(saved("tcoin"), Value(30));
    EXPECT_THAT(calls, ElementsAre("updateCoins", "skipped", "updateCoins"));
}

TEST_F(Coins, ACancelledSkipCostsAndCallsNothing) {
    toGameplay({{"tcoin", 50}});
    askToSkip();
    calls.clear();
    tap("coin_puzzle_skip.btn2");
    EXPECT_EQ(saved("tcoin"), Value(50));
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Coins, TheRecheckTouchesOnlyTheOpenDialogWhosePriceWasRemembered) {
    toLevelSelect({{"tcoin", 25}});
    settleConsent();
    tapLevel(2);
    tap("coin_level.watchad_btn");
    tap("coin_level.close_btn");
    tapLevel(1);
    deliver(servedPackage);
    askToSkip();
    // 25 + 3 * 25 = 100 would pay for either dialog, but the unlock dialog is closed and the skip
    // dialog's watchad_btn was not tapped, so neither may turn.
    for (int advert = 0; advert < 3; ++advert) reward();
    EXPECT_EQ(shell->tcoin(), 100);
    EXPECT_FALSE(shows("coin_level"));
    EXPECT_EQ(face("coin_puzzle_skip"), 2);
}

TEST_F(Coins, TheBalanceStopsAtTheLargestValue) {
    constexpr int largest = std::numeric_limits<int>::max();
    toTitle({{"tcoin", largest - 10}});
    settleConsent();
    // 25 more on a balance 10 below the limit would overflow an int. The later start() is given no
    // keys, so it reads the capped balance back from the profile.
    reward();
    EXPECT_EQ(text("coin_mc1.txt"), "2147483647");
    start();
    EXPECT_EQ(shell->tcoin(), largest);
}

}  // namespace
}  // namespace zandrel
