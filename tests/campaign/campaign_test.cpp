// A new player plays every level in order on one profile, and pays the way from what is earned.
#include <gmock/gmock.h>

#include "levels/levels.h"
#include "shell/profile.h"
#include "tests/support/loopback_server.h"
#include "tools/play/script_runner.h"
#include "tools/play/walkthrough.h"

namespace zandrel::play {
namespace {

constexpr int unlockPrice = 100;
constexpr int advertReward = 25;
// Two slow levels and a quick one earn 75 + 75 + 115 = 265, while unlocking three costs 300, so
// the balance sinks until gifts or adverts are needed.
constexpr int fiveStarReward = 115;
constexpr int oneStarReward = 75;
constexpr std::int64_t day = 86400;

Configuration servedBy(const LoopbackServer& server) {
    Configuration configuration;
    configuration.Gameserverurl = server.address();
    return configuration;
}

class Campaign : public testing::Test {
protected:
    void run(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) runner.runLine(line);
    }
    int balance() const { return device.game().host().tcoin(); }

    // The gift is known only to lie within a range, so coins is reset from the game's balance
    // here; elsewhere it is reckoned from fixed sums. The clock moves on a day before the gift is
    // collected.
    void collectGift() {
        VirtualSystem& system = device.frontEnd().system();
        system.setWallClock(system.wallClockSeconds() + day);
        run({"wait 1000", "tap gift_boxmc.gift_collectbtn", "wait 5000", "dismiss"});
        ASSERT_THAT(balance() - coins, testing::AllOf(testing::Ge(40), testing::Le(140)));
        coins = balance();
        ++gifts;
    }

    void watchAdvert() {
        run({"tap storebtn", "hurry tap buystoremc.s1", "wait 6000", "dismiss"});
        coins += advertReward;
        ++adverts;
    }

    // A gift is taken only after an advert has been watched, and at most twice in a run; adverts
    // make up the rest. With 80 coins and no advert yet, one advert gives 105 and the unlock
    // leaves 5.
    void unlock(int level) {
        if (coins < unlockPrice && adverts > 0 && gifts < 2) collectGift();
        while (coins < unlockPrice) watchAdvert();
        run({"choose " + std::to_string(level), "tap coin_level.btn1"});
        coins -= unlockPrice;
    }

    // The order of these members matters: device is built from the server's address, hand from
    // device and runner from hand.
    LoopbackServer server{std::filesystem::path(ZANDREL_PACKAGES_DIR) / "packages"};
    Device device{{.packages = ZANDREL_PACKAGES_DIR}, servedBy(server)};
    Hand hand{device};
    ScriptRunner runner{hand};
    // The balance the test expects, which must begin at what a new profile holds.
    int coins = 100;
    int gifts = 0;
    int adverts = 0;
};

TEST_F(Campaign, EveryLevelIsReachedPaidForAndFinished) {
    const std::vector<int> levels = levelNumbers();
    run({"start", "choose 1"});
    for (const int level : levels) {
        SCOPED_TRACE("level " + std::to_string(level));
        if (level > 1) unlock(level);
        run({"tap btnPlay"});
        // Two levels in three take so long that their reward does not pay for the next.
        const bool dawdles = level % 3 != 0;
        if (dawdles) run({"wait 600000"});
        // The walkthrough's own coin checks are left out, since the balance here depends on the
        // levels played before; it is compared with coins after each level instead.
        for (const std::string& move : walkthroughMoves(level))
            if (!move.starts_with("expect coins")) runner.runLine(move);
        run({"expect finished", "tap Homebtn"});
        coins += dawdles ? oneStarReward : fiveStarReward;
        ASSERT_EQ(balance(), coins);
    }
    EXPECT_GT(gifts, 0);
    EXPECT_GT(adverts, 0);
    EXPECT_GE(server.requests(), std::ssize(levels) - 1);

    // A second start on the same device must find the balance unchanged.
    run({"start"});
    EXPECT_EQ(balance(), coins);
    const Record profile = device.frontEnd().storage().read(profileFile).value();
    for (const int level : levels)
        EXPECT_EQ(profile.get("Level" + std::to_string(level) + "completeddonebol"), Value(true)) << level;
}

}  // namespace
}  // namespace zandrel::play
