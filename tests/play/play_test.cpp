/*
 * Runs short scripts against a real game to test the play tools themselves: the messages of
 * failing lines, hurried taps, drags, replays and pictures. The fixture writes each script to a
 * file and hands it to one runner, whose game goes on from one run() to the next within a test.
 * Lines can also be given to the runner directly, and the checks then look at the hand, the device
 * or the screen.
 */
#include <gmock/gmock.h>

#include "tests/support/temporary_folder.h"
#include "tools/play/contact_sheet.h"
#include "tools/play/failure.h"
#include "tools/play/wanderer.h"

namespace zandrel::play {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Each member from the device on is built from the one above it, so their order must stay. The
// destructors run the other way round, and the folder outlasts the game.
class Play : public ::testing::Test {
protected:
    // The same file is overwritten every time, which is why messages name test.play, but the game
    // is not started anew.
    void run(const std::string& script) { runner.runFile(folder.write("test.play", script)); }

    TemporaryFolder folder;
    Folders folders{.packages = ZANDREL_PACKAGES_DIR};
    Device device{folders};
    Hand hand{device};
    ScriptRunner runner{hand};
};

TEST_F(Play, AScriptFailsOnTheLineThatIsNotTrue) {
    run("level 1");
    // All cases share one game, so a line that fails must leave it fit for the next. The case
    // whose first line succeeds and leaves the view stands last.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"expect view main2", "test.play:2: expected view main2, found main1"},
        {"expect items 3", "expected items 3, found none"},
        {"expect puzzle1 1", "expected puzzle1 1, found 0"},
        {"expect puzz61Skip true", "found false"},
        {"expect puzle1 0", "expected a key puzle1"},
        {"visit main3", "expected a way to main3"},
        {"tap zm99_mc", "found no such element"},
        {"tap Exit_mc.btn1", "found it hidden"},
        {"drag 1 zoom3", "found it not held"},
        {"try tpa zoom3", "expected a command"},
        {"touch 1 x", "expected a number"},
        {"back\ntap zoom3", "expected to reach zoom3, found in its place Exit_mc"},
    };
    for (const auto& [line, message] : cases) {
        const std::string script = "# A comment.\n" + line;
        EXPECT_THAT([&] { run(script); }, ThrowsMessage<Failure>(HasSubstr(message)));
    }
}

TEST_F(Play, HurryingBreaksIntoAnAnimationWhichARestartForgets) {
    run("level 1\nvisit zoom1\nhurry tap zm1_mc");
    // The hurried tap returns while the animation still runs, so the game is not yet playable. The
    // restart then has to drop the animation and the puzzle's progress but keep the view.
    EXPECT_THAT([&] { run("expect playable"); }, ThrowsMessage<Failure>(HasSubstr("found it off")));
    run("restart\nexpect view zoom1\nexpect puzzle1 0\nexpect playable");
}

TEST_F(Play, ADragScrollsTheStripToItsItem) {
    run("level 1\nvisit zoom3\ntap zm3_mc\ntap zm3_mc.obj3\nvisit zoom4\ntap _mcScrollbar.track");
    // The strip must first have scrolled this element out of reach, or the drag would succeed
    // without any scrolling.
    ASSERT_FALSE(hand.reaches("mcContent.mcContainer.i1"));
    run("drag 3 zm4_mc\nexpect i3_hit 1");
}

TEST_F(Play, AWanderersScriptReplaysItsGame) {
    // The wanderer is not given the fixture's device, so its recorded lines alone must bring this
    // game to the same end.
    Wanderer wanderer(folders, 7);
    wanderer.play(1);
    for (const std::string& line : wanderer.script()) runner.runLine(line);
    EXPECT_EQ(device.view(), "cong");
}

// The pixels that differ between two screens within a box of the stage.
int changedWithin(const Image& one, const Image& other, const Rect& box) {
    // The edges are cut to whole pixels, and the right and bottom ones are left out: a box from
    // 10.6 to 14.2 covers columns 10 to 13. The box must lie on both screens.
    int changed = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.bottom()); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.right()); ++x) {
            changed += one.at(x, y) != other.at(x, y) ? 1 : 0;
        }
    }
    return changed;
}

// The bulb in a room puts a marker over each hotspot that is still worth a look, for a second. The first
// room of level 1 has six, and the desk's drawer is emptied first.
TEST_F(Play, ARoomsHintShowsItsMarkersOverTheHotspotsLeftForASecond) {
    run("level 1\nvisit zoom3\ntap zm3_mc\ntap zm3_mc.obj3\nvisit main1");
    const auto screenAfter = [&](const std::string& line) {
        runner.runLine(line);
        return device.frontEnd().screen();
    };
    const Image plain = screenAfter("rest");
    // A hurried tap does not wait for the hint to finish, so the clock stands near its start. The
    // next screens come 500 ms and 1100 ms after it, on either side of the second for which the
    // markers show.
    screenAfter("hurry tap hint_btn");
    const Image marked = screenAfter("elapse 500");
    const Image over = screenAfter("elapse 600");

    std::vector<std::string> markedHotspots;
    for (const Element* child : device.timeline().children()) {
        if (!child->name().starts_with("hzoom")) continue;
        // A marker is named after its hotspot with an h in front, so hzoom4 belongs to zoom4.
        const std::string hotspot = child->name().substr(1);
        const Element* found = device.find(hotspot);
        ASSERT_NE(found, nullptr) << hotspot;
        // The middle of the marker, which no neighbouring marker reaches.
        const Rect middle = Rect::around(child->stageBounds().centre(), child->stageBounds().width / 2,
                                         child->stageBounds().height / 2);
        EXPECT_TRUE(found->stageBounds().contains(middle.centre())) << "the marker beside " << hotspot;
        EXPECT_EQ(changedWithin(plain, over, middle), 0) << "the marker over " << hotspot << " still showing";
        const int changed = changedWithin(plain, marked, middle);
        if (changed > 0) markedHotspots.push_back(hotspot);
        // A hotspot that is hidden need not be marked, but a visible one must have more than a
        // quarter of the box changed, so that a few stray pixels do not count as a marker.
        if (found->visible()) {
            EXPECT_GT(changed, middle.width * middle.height / 4) << hotspot;
        }
    }
    EXPECT_THAT(markedHotspots,
                ::testing::UnorderedElementsAre("zoom4", "zoom5", "zoom10", "zoom21", "zoom24"));
}

TEST_F(Play, PicturesAreWrittenWhenTheScreenChanges) {
    ContactSheet sheet(hand);
    runner.keepShotsIn(folder.path() / "shots");
    run("level 1\nexpect view main1\nvisit zoom3");
    // Three lines leave two pictures, because the expect line changes nothing on the screen.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "shots"), {}), 2);
    EXPECT_EQ(sheet.write(folder.path() / "sheet.png").size(), 1);
    EXPECT_THAT(folder.read("sheet.png"), ::testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace zandrel::play
