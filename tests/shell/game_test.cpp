// The game as it ships: the house adverts, real files and the real network.
#include "app/game.h"

#include "tests/shell/fixture.h"
#include "tests/support/loopback_server.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;

// Plays the complete Game with the same taps as the shell tests. The front and its storage outlive
// the game, so a second toPicker() is a restart on the saved profile, with the configuration as it
// stands at that moment.
class WholeGame : public PlayerTest {
protected:
    Clip& root() override { return game->shellRoot(); }

    void toPicker(const fs::path& folder = ZANDREL_PACKAGES_DIR) {
        run([&] { game.reset(); });
        run([&] { game.emplace(front.platform(), configuration, folder); });
        passStartScreen();
        ASSERT_TRUE(front.settle());
    }
    void toTitle(const fs::path& folder = ZANDREL_PACKAGES_DIR) {
        toPicker(folder);
        tap("mcLang.close_btn");
        // The consent form is gone once it has been answered, so this step must work with and
        // without it.
        if (Clip* form = game->advertOverlay()) tap(form->child("acceptBtn"));
        ASSERT_TRUE(front.settle());
    }
    Clip& overlay() {
        // A named error instead of a null dereference when no form or card is up.
        if (game->advertOverlay() == nullptr) throw std::runtime_error("nothing covers the shell");
        return *game->advertOverlay();
    }

    Configuration configuration;
    std::optional<Game> game;
};

TEST_F(WholeGame, HasAnIconForItsWindow) {
    toPicker();
    EXPECT_GE(decodeWebp(game->icon()).width, 64);
}

TEST_F(WholeGame, ConsentIsAskedInTheChosenLanguageAndOnlyOnce) {
    toPicker();
    tap("mcLang.l5");
    tap("mcLang.close_btn");
    EXPECT_EQ(overlay().child("body").currentLabel(), "german");
    EXPECT_FALSE(reachable("playbtn"));
    // Declining is an answer as well: the next run on this profile must not show the form.
    tap(overlay().child("declineBtn"));
    EXPECT_TRUE(reachable("playbtn"));

    toPicker();
    tap("mcLang.close_btn");
    ASSERT_TRUE(front.settle());
    EXPECT_EQ(game->advertOverlay(), nullptr);
}

TEST_F(WholeGame, TheCardRewardsOnlyWhoWatchesToTheEnd) {
    toTitle();
    tap("storebtn");
    tap("buystoremc.s1");
    front.wait(4500ms);
    EXPECT_EQ(overlay().text("countdown").text(), "1");
    EXPECT_FALSE(reachable("buystoremc.close_btn"));
    tap(overlay().child("closeBtn"));

    tap("buystoremc.s1");
    // The first card was closed by its button and this one is cut short by the back key. Neither
    // pays, so the balance stays at 100.
    front.send(*game, LifecycleEvent::backKey);
    ASSERT_TRUE(front.settle());
    EXPECT_EQ(saved("tcoin"), Value(100));

    tap("buystoremc.s1");
    // Here the card runs to its end, and only that adds the 25 coins.
    ASSERT_TRUE(front.settle());
    EXPECT_EQ(saved("tcoin"), Value(125));
    EXPECT_TRUE(reachable("buystoremc.close_btn")) << "no card, exit dialog or no-internet notice is left";
}

TEST_F(WholeGame, ALevelComesFromAnyFolderOrServerButOnlyUnchanged) {
    const fs::path baked = ZANDREL_PACKAGES_DIR;
    if (!fs::exists(baked / "packages/Tolvar2.zip")) GTEST_SKIP() << "this build does not bake level 2";
    const TemporaryFolder temporary;
    // Percent, space, hash and question mark have a meaning in URLs, so a path put into one
    // unescaped would lead elsewhere.
    const std::string name = "100% odd #name?";
    const fs::path folder = temporary.path() / name;
    fs::create_directories(folder / "packages");
    fs::create_directory_symlink(baked / "Asset", folder / "Asset");
    // Copied and not linked like the art, because the test changes this file further down.
    fs::copy_file(baked / "packages/Tolvar2.zip", folder / "packages/Tolvar2.zip");
    // With level 2 already unlocked, the tap leads to its package and not to the coin dialog.
    writeProfile({{"tcoin", 0}, {"Level2unlock", true}});

    // Restarts the game on each call and returns the number of the level it reached, which is 0 if
    // the package was turned down.
    const auto levelEntered = [&] {
        toTitle(folder);
        tap("playbtn");
        tapLevel(2);
        EXPECT_TRUE(front.settle());
        EXPECT_FALSE(shows("internetmc"));
        return game->levelNumber();
    };
    EXPECT_EQ(levelEntered(), 2);

    const LoopbackServer server(folder / "packages");
    configuration.Gameserverurl = server.address();
    EXPECT_EQ(levelEntered(), 2);
    // The level number alone would not tell the server from the folder; the request count does.
    EXPECT_GT(server.requests(), 0);

    std::string content = temporary.read(name + "/packages/Tolvar2.zip");
    // One flipped bit has to be enough for a refusal. The server was given this same folder, and
    // the configuration still points at it.
    content[10] ^= 1;
    temporary.write(name + "/packages/Tolvar2.zip", content);
    EXPECT_EQ(levelEntered(), 0);
    EXPECT_TRUE(reachable("server_load.Refresh_btn"));
}

TEST_F(WholeGame, MissingArtIsReportedWithItsPath) {
    // The storage folder holds no packages, so the constructor must throw and name the file it
    // could not find.
    EXPECT_THAT([&] { Game(front.platform(), {}, storage.path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Main.zip")));
}

}  // namespace
}  // namespace zandrel
