/*
 * Checks how the saved profile is created, read, repaired and updated. A start without a file
 * writes the full set of keys, while a file that has a balance is taken as it is, with its gaps
 * and its unknown keys. Without a tcoin it does not count as a profile. The tests write a record,
 * start the shell and compare what it shows with what is on disk.
 */
#include "tests/shell/fixture.h"

namespace zandrel {
namespace {

using Profile = ShellTest;

TEST_F(Profile, AFirstStartWritesEveryKeyBeforeAnyTap) {
    start();
    EXPECT_TRUE(std::filesystem::exists(storage.path() / "Zandrel-VESK–ver1.0.config"));
    const Record record = profile();
    // The count pins down the whole set, so a new key changes this number and the one in the test
    // of damaged files.
    EXPECT_EQ(record.size(), 413U);
    for (const auto& [key, value] : Keys{{"tcoin", 100},
                                         {"main_languge", "english"},
                                         {"langvar", "english"},
                                         {"main_bgsoundon", true},
                                         {"main_effctsound", true},
                                         {"giftcollectbol", false},
                                         {"lastdatetimestamp", 0},
                                         {"moregamespromo4", 0},
                                         {"Level1unlock", true},
                                         {"Level2unlock", false},
                                         {"Level100completedstardata", 0}}) {
        EXPECT_EQ(record.get(key), value) << key;
    }
    EXPECT_EQ(text("version_mc.numtxt"), "v2.1.0");
}

TEST_F(Profile, MissingKeysStayMissingAndForeignOnesSurvive) {
    // The balance is a double, one value is null, "guest" is unknown to the game and most keys are
    // absent. The null must read as the default, which is on.
    toTitle({{"tcoin", 40.0}, {"main_languge", "french"}, {"main_bgsoundon", Value::null()}, {"guest", "x"}});
    EXPECT_EQ(text("coin_mc1.txt"), "40");
    EXPECT_EQ(label("playbtn"), "french");
    EXPECT_TRUE(shell->main_bgsoundon());
    EXPECT_EQ(saved("tmpmain_languge"), Value(1));
    EXPECT_EQ(saved("guest"), Value("x"));
    EXPECT_FALSE(profile().has("Level1unlock"));
}

// Such a file is kept under a name of its own, and the game starts from the previous good copy, or afresh.
TEST_F(Profile, AFileWithoutABalanceOrDamagedIsNoProfileButIsKept) {
    const auto kept = [&](int number) {
        return storage.read(std::string(profileFile) + ".unreadable-" + std::to_string(number));
    };
    // No good copy exists yet, so the game starts afresh with the full 413 keys.
    start({{"main_languge", "french"}, {"guest", "x"}});
    EXPECT_EQ(shell->main_languge(), "english");
    EXPECT_EQ(profile().size(), 413U);
    EXPECT_THAT(kept(1), testing::HasSubstr("guest"));

    start({{"tcoin", 40}, {"main_languge", "french"}});
    // This record has no balance either, but the run before left a good copy with 40 coins in
    // French, and that one comes back.
    writeProfile({{"main_languge", "german"}, {"guest", "y"}});
    start();
    EXPECT_EQ(shell->tcoin(), 40);
    EXPECT_EQ(shell->main_languge(), "french");
    EXPECT_THAT(kept(2), testing::HasSubstr("german"));

    // Written past the record format, so the file cannot be parsed at all. It has to be kept byte
    // for byte.
    storage.write(profileFile, "\x0a\x0b damaged");
    start();
    EXPECT_EQ(shell->tcoin(), 40);
    EXPECT_EQ(kept(3), "\x0a\x0b damaged");
}

TEST_F(Profile, ValuesThatMakeNoSenseDoNoHarm) {
    // A negative balance becomes 0 and an unknown language English. A time of 1e300 does not fit
    // in 64 bits, so the wait begins again at the present.
    toTitle({{"tcoin", -5}, {"main_languge", "elvish"}, {"lastdatetimestamp", 1e300}});
    EXPECT_EQ(text("coin_mc1.txt"), "0");
    EXPECT_EQ(shell->main_languge(), "english");
    EXPECT_EQ(saved("lastdatetimestamp").toNumber(), front.system().wallClockSeconds());
}

TEST_F(Profile, TheLastCompletionCountsAndEachOnePays) {
    toLevelSelect({{"tcoin", 0}, {"Level7unlock", true}});
    tapLevel(7);
    deliver(servedPackage);
    run([&] { shell->app_gamestartgameentrydatasavefun(); });
    EXPECT_EQ(saved("Level7entrybol"), Value(true));

    const auto complete = [&](int stars) {
        run([&] {
            shell->app_gamestardatasavefun(stars);
            shell->app_gamerewardcoinsavefun(stars);
        });
    };
    // Off the "cong" screen the reward is paid but not written on the level, so the text stays
    // empty.
    complete(5);
    EXPECT_EQ(level().rewardcointxt()->text(), "") << "not on the completion screen";
    run([&] { level().gameMc->gotoAndStop("cong"); });
    complete(2);
    EXPECT_EQ(level().rewardcointxt()->text(), "85");
    // Five stars paid 115 and two stars 85, so both completions count towards the 200. The star
    // record keeps the later 2, although 5 was better.
    EXPECT_EQ(saved("tcoin"), Value(115 + 85));
    EXPECT_EQ(saved("Level7completedstardata"), Value(2));
    EXPECT_EQ(saved("Level7completeddonebol"), Value(true));
}

}  // namespace
}  // namespace zandrel
