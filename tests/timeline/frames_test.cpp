/*
 * Checks how clips, timers and tweens behave as the stage's clock is moved by hand with advance(),
 * so that no test waits for real time. show() puts one clip on the stage, and note() records what
 * ran and in which order. Frame handlers run during the move to their frame, while frame scripts
 * wait until the function given to stage.run() has ended. Two questions are kept apart throughout:
 * whether the stage is at rest, and when it next has work.
 */
#include "platform/timers/timers.h"
#include "tests/timeline/fixture.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Frames = StageTest;

TEST_F(Frames, PlayAtSixtyASecondHoweverTimeArrivesAndStopAtTheEnd) {
    Clip& clip = show({.frames = 100});
    clip.play();
    for (int step = 0; step < 1000; ++step) stage.advance(1ms);
    // One second is 60 frames on from frame 1, although no single step of 1 ms amounts to a frame.
    EXPECT_EQ(clip.currentFrame(), 61);
    EXPECT_FALSE(stage.atRest());
    stage.advance(1h);
    EXPECT_EQ(clip.currentFrame(), 100);
    EXPECT_TRUE(stage.atRest());
    EXPECT_FALSE(stage.timeToNextWork());
}

TEST_F(Frames, ALoopIsAtRestAndWakesNobodyWhileHidden) {
    Clip& clip = show({.frames = 7, .autoplay = true, .loops = true});
    stage.advance(1s);
    // 60 steps round a loop of 7 end 4 further on, at frame 5.
    EXPECT_EQ(clip.currentFrame(), 60 % 7 + 1);
    // A visible loop counts as rest but still asks to be woken for its next frame.
    EXPECT_TRUE(stage.atRest());
    EXPECT_TRUE(stage.timeToNextWork());
    clip.setVisible(false);
    EXPECT_FALSE(stage.timeToNextWork());
}

TEST_F(Frames, PlayingFromAFrameRunsItsScriptWhoseStopWinsUnlessItIsAlreadyShown) {
    Clip& clip = show({.frames = 9, .labels = {{"a1", 3}}});
    clip.addFrameScript(3, [&] {
        log.emplace_back("three");
        clip.stop();
    });
    // The script waits until gotoAndPlay has set the clip playing, so its stop() comes last and
    // wins.
    stage.run([&] { clip.gotoAndPlay("a1"); });
    stage.advance(1s);
    EXPECT_EQ(clip.currentFrame(), 3);

    stage.run([&] { clip.gotoAndStop(3); });
    // Frame 3 is already shown, so its script does not run again and nothing stops the clip before
    // its end.
    stage.run([&] { clip.gotoAndPlay(3); });
    stage.advance(1s);
    EXPECT_EQ(clip.currentFrame(), 9);
    EXPECT_EQ(clip.currentLabel(), "a1");
    EXPECT_THAT(log, ElementsAre("three"));
}

TEST_F(Frames, ARestorePassesThroughFramesAndViewsInOneEvent) {
    art.symbols["door"] = ClipSymbol{.frames = 5};
    Clip& views = show({.frames = 3,
                        .children = {{.name = "door", .symbol = "door", .firstFrame = 2, .lastFrame = 2},
                                     {.name = "other", .symbol = "door", .firstFrame = 2, .lastFrame = 2}}});
    // The handler runs inside gotoAndStop(2), hence "view 2" before "moved". The door's script on
    // frame 1 waits for the event to end, then leads to the one on frame 5, which leaves the view.
    // That drops the script still waiting on the other door, but the door's own script runs to its
    // end.
    views.addFrameHandler(2, [&] {
        Clip& door = views.child("door");
        Clip& other = views.child("other");
        door.addFrameScript(1, [&] { door.gotoAndStop(5); });
        door.addFrameScript(5, [&] {
            other.addFrameScript(1, note("dropped with its view"));
            views.gotoAndStop(3);
            log.push_back("door's script ends on " + std::to_string(door.currentFrame()));
        });
        log.emplace_back("view 2");
    });
    views.addFrameHandler(3, note("view 3"));

    stage.run([&] {
        views.gotoAndStop(2);
        log.emplace_back("moved");
    });
    EXPECT_THAT(log, ElementsAre("view 2", "moved", "view 3", "door's script ends on 5"));
}

TEST_F(Frames, AWaitingScriptRunsOnceAndNotAfterItsFrameIsLeft) {
    Clip& clip = show({.frames = 3});
    // Frame 1 is already shown, so a script added to it waits for the end of the event; the second
    // one takes the place of the first.
    stage.run([&] {
        clip.addFrameScript(1, note("replaced"));
        clip.addFrameScript(1, note("one"));
    });
    EXPECT_THAT(takeLog(), ElementsAre("one"));

    clip.addFrameScript(2, note("two"));
    // Frame 2 is left again before its script's turn comes.
    stage.run([&] {
        clip.gotoAndStop(2);
        clip.gotoAndStop(3);
    });
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Frames, AViewsElementsAreMadeAfreshBeneathWhatIsKept) {
    Clip& views = show({.frames = 2,
                        .children = {{.lastFrame = 1, .members = {{.name = "view", .symbol = "button"}}},
                                     {.name = "panel", .symbol = "button"}}});
    const auto added = stage.makeEmpty();
    views.addChild(added);
    // The handle does not keep the clip alive: it turns empty once the view is left.
    const Handle<Clip> first = views.child("view");
    first->setVisible(false);
    views.child("panel").setVisible(false);

    views.gotoAndStop(2);
    EXPECT_FALSE(first);
    EXPECT_THROW(views.child("view"), MissingElement);

    views.gotoAndStop(1);
    EXPECT_TRUE(views.child("view").visible());
    // The panel belongs to both frames, so it is the same clip and still hidden, while the view is
    // new and visible.
    EXPECT_FALSE(views.child("panel").visible());
    EXPECT_EQ(views.child("view").parent(), &views);
    EXPECT_THAT(views.children(), ElementsAre(views.find("view"), views.find("panel"), added.get()));
}

TEST_F(Frames, KeyframesMoveGroupsWithTheirMembers) {
    Clip& clip = show({.frames = 11,
                       .children = {{.keys = {{11, {.x = 100, .rotation = 90}, Ease::linear}},
                                     .members = {{.name = "hand", .symbol = "button", .pose = {.x = 50}}}}}});
    clip.gotoAndStop(6);
    // Frame 6 is halfway from 1 to 11, so the square of 20 units is turned by 45 degrees and is as
    // wide as its diagonal.
    EXPECT_NEAR(clip.child("hand").stageBounds().width, 20 * std::numbers::sqrt2, 1e-9);
    // Stops at the last frame, 11. There the hand, 50 along x in its group, is turned to 50 along
    // y and moved by 100.
    clip.gotoAndStop(99);
    EXPECT_NEAR(clip.child("hand").stageBounds().centre().x, 100, 1e-9);
    EXPECT_NEAR(clip.child("hand").stageBounds().centre().y, 50, 1e-9);
}

TEST_F(Frames, AGlideOutlastsThePlayThatStartsItAndAJumpEndsIt) {
    Clip& clip =
        show({.frames = 4,
              .children = {{.name = "lid",
                            .symbol = "button",
                            .keys = {{2, {.x = 100}, Ease::linear, /*glideMs=*/1000, /*delayMs=*/500}}}}});
    const Clip& lid = clip.child("lid");
    clip.play();
    stage.advance(500ms);
    EXPECT_EQ(lid.position().x, 0);
    // Frame 2 comes after about 17 ms and the delay lasts 500 ms more. At 1017 ms the glide is
    // therefore half done, long after the clip's four frames have ended.
    stage.advance(517ms);
    EXPECT_NEAR(lid.position().x, 50, 2);
    EXPECT_FALSE(stage.atRest());

    clip.gotoAndStop(3);
    // A jump puts the lid at the end of its glide at once.
    EXPECT_EQ(lid.position().x, 100);
    EXPECT_TRUE(stage.atRest());
}

using Timing = StageTest;

TEST_F(Timing, WorkRunsInOrderAndEndsWithItsOwner) {
    auto timers = std::make_unique<Timers>(stage);
    timers->every(1s, note("tick"));
    // A repeating timer alone does not disturb the rest; the single ones added below do.
    EXPECT_TRUE(stage.atRest());
    timers->cancel(timers->after(1s, note("cancelled")));
    timers->after(1500ms, note("once"));
    // Destroys the timers from within one of their own callbacks. The next one is due at the same
    // instant but was added later, so it is dropped, as is the tick at 3 s.
    timers->after(2500ms, [&] { timers.reset(); });
    timers->after(2500ms, note("too late"));
    EXPECT_FALSE(stage.atRest());
    EXPECT_EQ(stage.timeToNextWork(), 1s);

    stage.advance(10s);
    EXPECT_THAT(log, ElementsAre("tick", "once", "tick"));
}

TEST_F(Timing, TweensEaseOutYieldToNewerOnesAndDieWithTheirElement) {
    Clip& root = show({.children = {{.name = "a", .symbol = "button"}, {.name = "b", .symbol = "button"}}});
    Clip& a = root.child("a");
    Timers timers(stage);
    timers.tween(a, {.duration = 1s, .x = 100, .y = 100, .onComplete = note("first")});
    timers.tween(root.child("b"), {.duration = 1s, .x = 100, .onComplete = note("discarded")});
    stage.advance(500ms);
    // Halfway in time is three quarters of the way: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_EQ(a.position(), (Point{75, 75}));

    // Takes over x alone. The first tween carries y on to 100 and still reports its end, 400 ms
    // after the second.
    timers.tween(a, {.duration = 100ms, .x = 0, .onComplete = note("second")});
    // The tween of b ends with its element, and its onComplete is never called.
    root.removeChild(root.child("b"));
    stage.advance(500ms);
    EXPECT_EQ(a.position(), (Point{0, 100}));
    EXPECT_THAT(log, ElementsAre("second", "first"));
    EXPECT_TRUE(stage.atRest());
}

}  // namespace
}  // namespace zandrel
