// The save, the screens, the clock and the sound.
#include <cstdlib>

#include "runtime/play_clock.h"
#include "tests/runtime/level_fixture.h"
#include "tools/bake/stage_plan.h"

namespace zandrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Lifecycle = LevelTest;

// The share of a view's scene in which two pictures of the stage differ plainly: the first shows a scene
// grown over the whole stage, as the screens without an inventory do; the second a view as it is played.
// The top bar and the buttons over the scene are left out.
double shareDiffering(const Image& grown, const Image& played) {
    namespace plan = bake::plan;
    // How much wider the grown scene is than the played one; the same factor serves for the
    // height.
    const double growth = stageBounds.width / plan::scene.width;
    int compared = 0;
    int differing = 0;
    for (int y = 0; y < grown.height; ++y) {
        for (int x = 0; x < grown.width; ++x) {
            // Maps a pixel of the grown picture back to the played one. The scene grows from the
            // left edge and from its own vertical centre, so with a growth of 1.25 a pixel at x
            // 100 comes from x 80, and one 50 below the centre from 40 below it.
            const Point at{x / growth, plan::scene.centre().y + (y - plan::scene.centre().y) / growth};
            // The bar and the buttons are cut out with a margin of 8 or 16 around them, so that
            // their edges do not count as differences of the scene.
            const bool counts = plan::scene.contains(at) && !plan::topBar.grown(8).contains(at) &&
                                !plan::downArrow.grown(8).contains(at) &&
                                !plan::hintButton.grown(16).contains(at);
            if (!counts) continue;
            const std::uint32_t one = grown.at(x, y);
            const std::uint32_t other = played.at(static_cast<int>(at.x), static_cast<int>(at.y));
            bool plain = false;
            // The three low bytes of a pixel are compared one by one, and the top byte is ignored.
            // One channel more than 40 apart is enough; exactly 40 still passes as equal, which
            // leaves room for the blur of scaling.
            for (const unsigned shift : {0U, 8U, 16U}) {
                const int channel = static_cast<int>((one >> shift) & 0xFFU);
                plain = plain || std::abs(channel - static_cast<int>((other >> shift) & 0xFFU)) > 40;
            }
            ++compared;
            differing += plain ? 1 : 0;
        }
    }
    // The factor 1.0 forces a floating-point division; with whole numbers every share below 1
    // would become 0.
    return 1.0 * differing / compared;
}

// Each limit belongs to the better rating: 360 seconds still earn five stars and 361 earn four.
// The steps are 60 seconds wide down to one star from 541 on.
TEST(Rating, EachLimitStillEarnsItsStars) {
    const std::vector<std::pair<int, int>> cases{{0, 5},   {360, 5}, {361, 4}, {420, 4}, {421, 3},
                                                 {480, 3}, {481, 2}, {540, 2}, {541, 1}};
    for (const auto& [seconds, stars] : cases) EXPECT_EQ(starsFor(seconds), stars) << seconds;
    // 365 seconds are 6 minutes and 5 seconds, both padded to two digits. Minutes are not carried
    // into hours, so 6000 seconds give a three-digit 100.
    EXPECT_EQ(clockText(365), "06:05");
    EXPECT_EQ(clockText(6000), "100:00");
}

// Bytes that cannot be read as a record must behave like no save at all: the title offers no way
// to continue, and play starts at the first room.
TEST_F(Lifecycle, AFileThatIsNoRecordIsNoGameInProgress) {
    folder.write(saveFile, "\x04\x07");
    openLevel();
    EXPECT_EQ(view(), "start");
    EXPECT_FALSE(clip("btnContinue").visible());
    tap("btnPlay");
    EXPECT_EQ(view(), "main1");
    // The text of a new game before its first full second; a continued game shows dashes there
    // instead.
    EXPECT_EQ(text("timeText"), "0:0");
    EXPECT_EQ(text("txtCoins"), "100");
    for (const char* panel : {"mc_Indication", "_soundmc"}) EXPECT_FALSE(clip(panel).visible());
}

TEST_F(Lifecycle, TheFileIsWrittenOnEnteringACloseUpAndOnLeavingTheLevel) {
    newGame();
    EXPECT_EQ(savedRecord().size(), 0U);
    tap("zoom3");
    EXPECT_EQ(savedRecord().get("labelname"), Value("zoom3"));
    tap("zm3_mc");
    tap("zm3_mc.obj3");
    // Taking the object changes the state in memory only. The file still dates from entering the
    // close-up, and the puzzle reaches it when the level is left.
    EXPECT_FALSE(savedRecord().has("puzzle3"));
    tap("Home_btn");
    EXPECT_EQ(savedRecord().get("puzzle3"), Value(2));
    EXPECT_EQ(savedRecord().get("inven1"), Value(std::vector<Value>{true, true, 3, "i3"}));
    EXPECT_EQ(savedRecord().get("inven34"), Value(std::vector<Value>{}));

    // The resumed game has to agree with itself: the item is in the strip, and the object it came
    // from is gone from the scene.
    continueGame();
    EXPECT_EQ(view(), "zoom3");
    EXPECT_THAT(shownItems(), ElementsAre(3));
    EXPECT_FALSE(clip("zm3_mc.obj3").visible());
}

// Only a tap on a hotspot writes the file; the way back and out of an examined item only move.
TEST_F(Lifecycle, OnlyAHotspotTapSavesAndAnExaminedItemIsNeverTheResumeView) {
    continueAt("main1", {}, {5});
    // `saved` is the view in the file after the step. It stays at zoom5 through four moves,
    // including one to another room, and changes when the next close-up is entered.
    const struct {
        const char* tapped;
        const char* reached;
        const char* saved;
    } steps[] = {{"zoom5", "zoom5", "zoom5"},
                 {"downbtn", "main1", "zoom5"},
                 {"mcContent.mcContainer.i1", "iner1", "zoom5"},
                 {"closeBtn", "main1", "zoom5"},
                 {"main2", "main2", "zoom5"},
                 {"zoom6", "zoom6", "zoom6"}};
    for (const auto& step : steps) {
        // Empties the list of names, so that the check below sees the sounds of this step alone.
        front.sound().takeNames();
        tap(step.tapped);
        EXPECT_EQ(view(), step.reached) << step.tapped;
        EXPECT_EQ(savedRecord().get("labelname").asString().value_or(""), step.saved) << step.tapped;
        const bool moves = std::string_view(step.reached) != "iner1";
        // The vector holds "arrowsnd" once or not at all: a change of place sounds, opening an
        // examined item is silent, and closing it sounds again.
        EXPECT_EQ(front.sound().takeNames(), std::vector<std::string>(moves ? 1 : 0, "arrowsnd"))
            << step.tapped;
    }

    tap("downbtn");
    front.tap(slotOf(5));
    settle();
    ASSERT_EQ(view(), "iner1");
    // Even an explicit save made while the item is examined must record the room behind it, here
    // main2.
    level->saveData();
    continueGame();
    EXPECT_EQ(view(), "main2");
    EXPECT_THAT(shownItems(), ElementsAre(5));
}

TEST_F(Lifecycle, ForeignKeysAreCarriedAlongUntilPlayDiscardsTheGame) {
    // A key that the level does not know must survive loading and saving unchanged.
    continueAt("main2", {{"fromAnotherBuild", 7}, {"puzzle1", 2}}, {1});
    tap("Home_btn");
    EXPECT_EQ(savedRecord().get("fromAnotherBuild"), Value(7));
    newGame();
    EXPECT_EQ(savedRecord().size(), 0U);
    EXPECT_EQ(view(), "main1");
    EXPECT_EQ(value("puzzle1"), 0);
    EXPECT_THAT(shownItems(), IsEmpty());
}

TEST_F(Lifecycle, ASaveWithAnUnknownViewOrItemStillPlays) {
    for (const char* label : {"zoom40", "iner1", "cong", ""}) {
        // The strip drops what it cannot show: 99 and -1 are no items, and the second 3 is a
        // duplicate. What remains keeps its order, 3 and then 4.
        continueAt(label, {}, {99, 3, -1, 3, 4});
        EXPECT_EQ(view(), "main1") << label;
        EXPECT_THAT(shownItems(), ElementsAre(3, 4));
    }
}

TEST_F(Lifecycle, APauseStopsTheClockAndTheMusicUntilTheSoundIsReset) {
    continueAt("main1", {{"timeCount", 95}});
    // 95 seconds are loaded, but the text waits for the first tick, which makes them 96, or 01:36.
    EXPECT_EQ(text("timeText"), "--:--");
    wait(1000);
    EXPECT_EQ(text("timeText"), "01:36");
    // `touch` takes no game time, so the count stands at exactly 96 when the pause begins, and
    // five more seconds must not move it.
    touch("pausebut");
    wait(5000);
    EXPECT_THAT(host.calls, ElementsAre("entered", "pause"));
    EXPECT_EQ(level->state().timeCount(), 96);
    EXPECT_TRUE(front.sound().played().back().stopped);

    host.effects = false;
    // This call ends the pause: the clock goes on from 96 and the music is started afresh, hence
    // two entries of it below. The step into the close-up adds none, because the effects are off.
    level->soundreset();
    wait(1000);
    EXPECT_EQ(text("timeText"), "01:37");
    tap("zoom3");
    EXPECT_THAT(front.sound().takeNames(), ElementsAre("soundBg", "soundBg"));
    EXPECT_FALSE(front.sound().played().back().stopped);
}

TEST_F(Lifecycle, MusicSwitchedOffSilencesTheEffectsTooAndReturnsFromItsBeginning) {
    newGame();
    tap("zoom3");
    // Bound by reference, so `played.back()` further down is the music started last. Taking the
    // names does not remove the entries here.
    const auto& played = front.sound().played();
    ASSERT_THAT(front.sound().takeNames(), ElementsAre("soundBg", "arrowsnd"));
    // The music is asked to repeat as often as the count allows, in practice without end, while
    // the effect plays once.
    EXPECT_EQ(played[0].times, INT32_MAX);
    EXPECT_EQ(played[1].times, 1);

    host.music = false;
    level->soundreset();
    // `host.effects` is still true here, yet the arrow's sound is stopped together with the music.
    for (const auto& sound : played) EXPECT_TRUE(sound.stopped) << sound.name;
    host.music = true;
    level->soundreset();
    EXPECT_THAT(front.sound().takeNames(), ElementsAre("soundBg"));
    EXPECT_FALSE(played.back().stopped);
}

TEST_F(Lifecycle, ThePanelsButtonsReachTheShell) {
    openLevel();
    EXPECT_EQ(host.promotion, 2);
    // The order is part of the test: btnPlay stands in the middle because the names after it are
    // tapped once play has begun. Each tap yields one entry, in the same order.
    for (const char* name :
         {"Adsmc", "mcMoreGames", "btnPlay", "earnbtn", "settingbtn", "WalkThroughMc", "reateusbtnMc"})
        tap(name);
    EXPECT_THAT(host.calls, ElementsAre("product 1", "more games", "entered", "store", "settings",
                                        "walkthrough 1", "rate 1"));
}

// 425 seconds lie between 421 and 480, which earns three stars, and the star clip shows the frame
// of that number. The text is checked only up to "07:0", because the closing scene adds a few
// seconds to 7:05.
TEST_F(Lifecycle, CompletionRatesTheTimeEmptiesTheSaveAndAllowsAnotherGame) {
    continueAt("zoom25", {{"timeCount", 425}}, {13});
    drag(13, "zm25_mc");
    ASSERT_EQ(view(), "cong");
    EXPECT_THAT(host.calls, ElementsAre("entered", "stars 3", "reward 3"));
    EXPECT_EQ(clip("starMc").currentFrame(), 3);
    EXPECT_THAT(text("timetxt"), testing::StartsWith("07:0"));
    EXPECT_NE(level->rewardcointxt(), nullptr);
    EXPECT_FALSE(level->sount());
    EXPECT_EQ(savedRecord().size(), 0U);

    tap("playagnbtn");
    EXPECT_FALSE(clip("btnContinue").visible());
    tap("btnPlay");
    wait(2000);
    // A count of 2 after two seconds shows that the clock began at zero again and not at the
    // finished game's time.
    EXPECT_EQ(level->state().timeCount(), 2);
    tap("zoom3");
    tap("zm3_mc");
    tap("zm3_mc.obj3");
    EXPECT_THAT(shownItems(), ElementsAre(3));
}

TEST_F(Lifecycle, TheCompletionScreenStandsOverTheViewInWhichTheLevelEndedAsItWasLeft) {
    newGame();
    const Image start = front.screen();
    continueAt("zoom25", {}, {13});
    const Image shut = front.screen();
    // `drop` is used because `drag` would wait for rest, and the last picture of the view would be
    // missed.
    drop(13, "zm25_mc");
    Image left;
    // A picture is taken before each wait, so `left` ends as the last one before the completion
    // screen, at most 50 milliseconds old. After 200 rounds, or ten seconds, the loop gives up and
    // the assertion fails.
    for (int step = 0; step < 200 && view() != "cong"; ++step) {
        left = front.screen();
        wait(50);
    }
    ASSERT_EQ(view(), "cong");
    settle();
    clip("congUI").setVisible(false);
    const Image& behind = front.screen();
    EXPECT_LT(shareDiffering(behind, left), 0.02);
    // The counter-check: the scene must differ clearly from the first room and from the same view
    // before the item was used, or the small difference above would prove nothing.
    for (const Image* other : {&start, &shut}) EXPECT_GT(shareDiffering(behind, *other), 0.2);
}

// While the profile cannot be written the completion screen still appears, but the save stays. The
// player can then finish again, which repeats the rating and the reward, and this time the save is
// emptied.
TEST_F(Lifecycle, AGameStaysSavedUntilTheProfileHoldsItsCompletion) {
    host.profileWritable = false;
    continueAt("zoom25", {{"timeCount", 425}}, {13});
    drag(13, "zm25_mc");
    ASSERT_EQ(view(), "cong");
    EXPECT_EQ(savedRecord().get("labelname"), Value("zoom25"));

    host.profileWritable = true;
    continueGame();
    drag(13, "zm25_mc");
    ASSERT_EQ(view(), "cong");
    EXPECT_THAT(host.calls, ElementsAre("entered", "stars 3", "reward 3", "entered", "stars 3", "reward 3"));
    EXPECT_EQ(savedRecord().size(), 0U);
}

TEST_F(Lifecycle, NothingOfAReleasedLevelRuns) {
    continueAt("main3", {{"i13_hit", 1}});
    // Half a second is enough for the locked scene to be under way and too short for the first
    // tick, so a count of 0 at the end shows that the clock did not run on after the release.
    wait(500);
    EXPECT_FALSE(inputOn());
    front.stage().run([this] { level->release(); });
    wait(3000);
    EXPECT_EQ(view(), "main3");
    EXPECT_EQ(level->state().timeCount(), 0);
    EXPECT_THAT(host.calls, ElementsAre("entered"));
}

}  // namespace
}  // namespace zandrel
