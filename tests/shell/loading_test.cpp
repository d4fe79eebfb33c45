/*
 * Checks the way from the level pages through a download to a running level, and back. The tests
 * play the network themselves: they report progress, deliver bytes or raise an error on the latest
 * download, then look at the loading panel. A package has to match its digest and then hold a
 * usable level, and each failure must end in the same state, which expectFailure() describes.
 * Level 1 comes from the asset folder and skips the digest.
 */
#include <set>

#include "tests/shell/fixture.h"
#include "tools/bake/core/files.h"

namespace zandrel {
namespace {

class Loading : public ShellTest {
protected:
    void askForLevelTwo() {
        // An unlocked level 2 goes straight to its download, even with no coins.
        toLevelSelect({{"tcoin", 0}, {"Level2unlock", true}});
        tapLevel(2);
    }
    void progress(std::uint64_t loaded, std::uint64_t total) {
        run([&] { network.downloads.back()->events.onProgress(loaded, total); });
    }
    // After a failed load nothing of the level may be left on the stage, and the player must be
    // able to retry or go home.
    void expectFailure() {
        EXPECT_FALSE(playing());
        EXPECT_FALSE(shell->loading());
        EXPECT_THAT(root().child("game").children(), IsEmpty());
        EXPECT_TRUE(reachable("server_load.Refresh_btn"));
        EXPECT_TRUE(reachable("server_load.Homebtn"));
        EXPECT_EQ(text("server_load.Progess_txt"), "0%");
    }
};

TEST_F(Loading, SixPagesHoldEveryLevelAndDoNotWrap) {
    toLevelSelect();
    std::set<int> offered;
    for (int page = 1; page <= 6; ++page) {
        EXPECT_EQ(face("stagelevels"), page);
        EXPECT_EQ(shows("Lbtn"), page > 1);
        EXPECT_EQ(shows("Rbtn"), page < 6);
        // Asks about all 100 numbers on each page, because the test does not lay down which page
        // holds which level.
        for (int number = 1; number <= 100; ++number) {
            const std::string button = "stagelevels.l" + std::to_string(number);
            if (!shows(button)) continue;
            EXPECT_TRUE(reachable(button)) << button;
            EXPECT_EQ(face(button + ".numtxt"), number);
            // Frame 2 of the lock is the open one, and on a fresh profile that is level 1 alone.
            EXPECT_EQ(face(button + ".lock_mc"), number == 1 ? 2 : 1);
            if (!shows(button + ".comingsoonmc")) offered.insert(number);
        }
        if (page < 6) tap("Rbtn");
    }
    EXPECT_EQ(offered.size(), 35U);

    tapLevel(36);
    tap("level_comingmc.close_btn");
    EXPECT_FALSE(shows("coin_level"));
    EXPECT_THAT(network.downloads, IsEmpty());
}

TEST_F(Loading, TheFirstLevelIsLocalUncheckedAndProbesOnlyAfterwards) {
    // Set before the start, so the digests belong to these three bytes. The package delivered
    // below does not match them, and level 1 must play all the same.
    servedPackage = {1, 2, 3};
    toLevelSelect();
    tapLevel(1);
    EXPECT_EQ(network.downloads.at(0)->address, "Asset/Tolvar1.zip");
    EXPECT_THAT(network.probes, IsEmpty());
    deliver(fakeLevelPackage());
    EXPECT_TRUE(playing());
    EXPECT_FALSE(shows("server_load"));
    EXPECT_EQ(network.probes.size(), 1U);
}

TEST_F(Loading, ProgressAnErrorAndRefresh) {
    askForLevelTwo();
    // A total of 0 means the size is unknown, and the panel must cope without dividing by it.
    progress(500, 0);
    EXPECT_EQ(text("server_load.Progess_txt"), "0%");
    // 375 of 1000 is 37.5 percent, which is rounded up to 38 for both the text and the bar's
    // frame.
    progress(375, 1000);
    EXPECT_EQ(text("server_load.Progess_txt"), "38%");
    EXPECT_EQ(face("server_load.Progess_bar"), 38);
    run([&] { network.downloads.back()->events.onError(); });
    expectFailure();
    EXPECT_EQ(network.probes.size(), 2U);

    tap("server_load.Refresh_btn");
    EXPECT_FALSE(shows("server_load.Refresh_btn"));
    deliver(servedPackage);
    EXPECT_EQ(shell->container().GameLevelnumber(), 2);
}

TEST_F(Loading, HomeCancelsTheDownload) {
    askForLevelTwo();
    tap("server_load.Homebtn");
    // The flag is set when the shell destroys its request, which is how a download is cancelled.
    EXPECT_TRUE(network.downloads.back()->dropped);
    EXPECT_TRUE(reachable("stagelevels.l1"));
}

TEST_F(Loading, APackageWithOneByteChangedIsNeverOpened) {
    askForLevelTwo();
    Bytes changed = servedPackage;
    changed[10] ^= 1;  // a time stamp, so that nothing but the digest can object
    // Makes sure that the changed package still opens, or the refusal would prove nothing about
    // the digest.
    ASSERT_TRUE(Package::open(changed));
    deliver(changed);
    expectFailure();
}

TEST_F(Loading, APackageThatPassesItsCheckButIsNoLevelIsALoadError) {
    const TemporaryFolder scratch;
    const std::string noRoot = R"({"version": 1})";
    bake::writeZip(scratch.path() / "rootless.zip", {{"timeline.json", Bytes(noRoot.begin(), noRoot.end())}});
    const Bytes rootless = bake::readFile(scratch.path() / "rootless.zip").value();

    // A wrong timeline name, a timeline file without a root, and bytes that are no zip at all.
    for (const Bytes& package : {fakeLevelPackage("somethingElse"), rootless, Bytes{1, 2, 3}}) {
        // Goes before askForLevelTwo(), whose restart takes the digest, so that each package
        // passes the check and fails later.
        servedPackage = package;
        askForLevelTwo();
        deliver(package);
        expectFailure();
    }
}

TEST_F(Loading, ALevelOutlivesItsOwnHomeHandlerAndThePageIsAsItWasLeft) {
    toLevelSelect({{"tcoin", 0}, {"Level35unlock", true}});
    tapLevel(35);
    const int page = face("stagelevels");
    deliver(servedPackage);
    run([&] { level().gameMc->gotoAndStop("game"); });
    calls.clear();
    tap(level().gameMc->child("home"));
    // The button's handler belongs to the level, so the level may be destroyed only after that
    // handler has returned. Going earlier would leave the handler working on a dead object.
    EXPECT_THAT(calls, ElementsAre("saveData", "release", "home returned", "destroyed"));
    EXPECT_THAT(root().child("game").children(), IsEmpty());
    EXPECT_EQ(face("stagelevels"), page);
    EXPECT_FALSE(shows("coin_level"));

    // Tapped without turning pages, which works only if the page of level 35 is still open.
    tap("stagelevels.l35");
    EXPECT_EQ(network.downloads.size(), 2U) << "nothing is cached";
}

}  // namespace
}  // namespace zandrel
