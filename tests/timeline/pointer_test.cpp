/*
 * Drives the stage's pointer by coordinates and checks which clip is hit, which events reach a
 * listener and what dragging does. Pointing adds listeners that write to the fixture's log, and a
 * probe for the clip under a point. A test puts its symbols into art before show builds the root
 * clip from them.
 */
#include "platform/timeline/scroll_bar.h"
#include "tests/timeline/fixture.h"

namespace zandrel {
namespace {

using ::testing::ElementsAre;

class Pointing : public StageTest {
protected:
    void listen(Clip& clip, Pointer kind, const std::string& what) {
        // The line names the event's target, not the clip listened on, so one listener on the root
        // tells which child was hit. The text also serves as the listener's key: a second listen
        // with the same kind and text adds no second line.
        clip.on(kind, what,
                [this, what](const PointerEvent& event) { log.push_back(what + " " + event.target.name()); });
    }
    void swipe(Point from, Point to) {
        stage.press(from);
        stage.release(to);
    }
    std::string targetAt(Point at) {
        const Clip* target = stage.targetAt(at);
        return target != nullptr ? target->name() : "nothing";
    }
};

TEST_F(Pointing, TheSwitchesDecideWhoIsHit) {
    art.symbols["panel"] = ClipSymbol{
        .children = {{.symbol = "square"}, {.name = "knob", .symbol = "button", .pose = {.x = 20}}}};
    // Later children lie on top. The last two cover the panel but are inert or invisible, so the
    // pointer must pass through both.
    Clip& root = show({.children = {{.name = "wall", .symbol = "button", .pose = {.scaleX = 9}},
                                    {.name = "panel", .symbol = "panel"},
                                    {.symbol = "button", .pose = {.scaleX = 9}, .inert = true},
                                    {.symbol = "button", .pose = {.scaleX = 9}, .visible = false}}});
    struct Case {
        bool own;
        bool children;
        std::string onPicture;
        std::string onKnob;
    };
    // With only its own switch off, the panel lets its picture fall through to the wall while the
    // knob is still hit. With only its children off, a hit on the knob counts as the panel's.
    for (const Case& one : {Case{true, true, "panel", "knob"}, Case{true, false, "panel", "panel"},
                            Case{false, true, "wall", "knob"}, Case{false, false, "wall", "wall"}}) {
        root.child("panel").setMouseEnabled(one.own);
        root.child("panel").setMouseChildren(one.children);
        EXPECT_EQ(targetAt({0, 0}), one.onPicture);
        EXPECT_EQ(targetAt({20, 0}), one.onKnob);
    }
}

TEST_F(Pointing, AnAreaReplacesPicturesButNotChildClipsAndTurnsWithItsClip) {
    art.symbols["spot"] = ClipSymbol{.children = {{.symbol = "square", .pose = {.x = -50}},
                                                  {.name = "loose", .symbol = "button", .pose = {.x = -90}}},
                                     .area = Rect{0, -5, 100, 10}};
    // A quarter turn takes (x, y) to (-y, x), so the area spans -5 to 5 across and 0 to 100 down.
    // The square lands at (0, -50), where it no longer counts, and loose at (0, -90), where it
    // does.
    show({.children = {{.name = "spot", .symbol = "spot", .pose = {.rotation = 90}}}});
    EXPECT_EQ(targetAt({0, 80}), "spot");
    EXPECT_EQ(targetAt({80, 0}), "nothing");
    EXPECT_EQ(targetAt({0, -50}), "nothing");
    EXPECT_EQ(targetAt({0, -90}), "loose");
}

TEST_F(Pointing, EventsBubbleEvenFromAClipThatItsHandlerDiscards) {
    Clip& root = show({.frames = 2,
                       .children = {{.name = "a", .symbol = "button", .lastFrame = 1},
                                    {.name = "b", .symbol = "button", .pose = {.x = 50}}}});
    listen(root, Pointer::click, "click");
    listen(root, Pointer::click, "click");
    listen(root, Pointer::release, "release");
    listen(root, Pointer::cancel, "cancel");

    // Pressed on a and released on b: b gets the release, and nobody gets a click.
    swipe({0, 0}, {50, 0});
    EXPECT_THAT(takeLog(), ElementsAre("release b"));

    stage.press({50, 0});
    stage.cancelPointer();
    EXPECT_THAT(takeLog(), ElementsAre("cancel b"));

    // Clip a ends with frame 1, so its own handler removes it in the middle of the click. The root
    // must still hear of it, with a as the target.
    root.child("a").on(Pointer::click, "leave", [&](const PointerEvent&) { root.gotoAndStop(2); });
    swipe({0, 0}, {1, 1});
    EXPECT_THAT(takeLog(), ElementsAre("release a", "click a"));
}

TEST_F(Pointing, ADragKeepsItsGripAndItsReleaseClicksNothingBeneath) {
    Clip& root = show({.children = {{.name = "item", .symbol = "button"},
                                    {.name = "handle", .symbol = "button", .pose = {.x = 50}}}});
    Clip& item = root.child("item");
    listen(root, Pointer::click, "click");
    root.on(Pointer::press, "drag", [&](const PointerEvent&) { item.startDrag(); });

    swipe({50, 0}, {55, 3});
    stage.move({300, 300});
    // The item moves by the pointer's travel since the press, (50, 0) to (55, 3), and does not
    // jump to the pointer. The later move comes after the release and changes nothing.
    EXPECT_EQ(item.position(), (Point{5, 3}));
    EXPECT_TRUE(log.empty());
}

TEST_F(Pointing, TheScrollBarReportsWhereItsThumbIsTaken) {
    Clip& root = show({.children = {{.name = "track", .symbol = "button", .pose = {.y = 60, .scaleY = 6}},
                                    {.name = "thumb", .symbol = "button", .pose = {.y = 44}}}});
    std::vector<double> reports;
    std::optional<ScrollBar> bar;
    bar.emplace(stage, root, [&](double fraction) { reports.push_back(fraction); });

    swipe({0, 10}, {200, 35});
    swipe({0, 35}, {0, 900});
    swipe({0, 60}, {0, 60});
    bar.reset();
    swipe({0, 10}, {0, 10});
    // One report for each swipe, at its release. The values fit a travel from y 10 to 110: 35
    // gives 25 / 100, 900 is held at 1, and 60 gives a half. The fourth swipe follows the bar's
    // destruction and reports nothing.
    EXPECT_THAT(reports, ElementsAre(0.25, 1, 0.5));
}

}  // namespace
}  // namespace zandrel
