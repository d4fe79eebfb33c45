// The bake of a small level: what it refuses, and that its pictures follow the rules.
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>

#include "runtime/shapes.h"
#include "tests/support/temporary_folder.h"
#include "tools/bake/level/bake_level.h"
#include "tools/bake/level/clip_plan.h"
#include "tools/bake/level/figure.h"

namespace zandrel::bake {
namespace {

using namespace rules;
using testing::HasSubstr;

constexpr std::string_view soundScene = R"(setting = "manor"
items = { 1 = "scissors" }
[main1]
shell = "shell-study"
[zoom1]
prop = "lantern-picture"
at = [200, 160]
clue = { for = "zm2_mc" }
[zoom2]
prop = "wall-safe"
at = [500, 160]
buttons = "charms"
[zoom3]
prop = "lantern-picture"
at = [350, 280]
)";

LevelRules smallLevel(std::vector<int> order = {1, 2, 3}) {
    return level(1,
                 {closeUp("zoom1", "main1").seen(), closeUp("zoom3", "main1").seen(),
                  closeUp("zoom2", "main1").buttonSequence(3, std::move(order), puzzle(1)).gives(item(1))});
}

Description baked(const LevelRules& levelRules, std::string_view scene,
                  const std::map<std::string, std::string>& ownProps = {}) {
    const TemporaryFolder project;
    std::filesystem::create_directory_symlink(std::filesystem::path(ZANDREL_SOURCE_DIR) / "art",
                                              project.path() / "art");
    std::filesystem::create_directories(project.path() / "levels/tolvar1/props");
    project.write("levels/tolvar1/scene.toml", scene);
    for (const auto& [name, svg] : ownProps) project.write("levels/tolvar1/props/" + name + ".svg", svg);
    Sources sources;
    PackageBuilder package;
    bakeLevel(levelRules, sources, project.path(), package);
    return package.description();
}

const ClipSymbol* clipOf(const Description& description, const std::string& symbol) {
    return std::get_if<ClipSymbol>(&description.symbols.at(symbol));
}

// The level's timeline, within its two containers.
const ClipSymbol& timelineOf(const Description& description) {
    const ClipSymbol* container = clipOf(description, description.root);
    return *clipOf(description,
                   clipOf(description, container->children.front().symbol)->children.front().symbol);
}

// What the level's timeline shows on a view's frame alone.
std::vector<Placement> shownOn(const Description& description, const std::string& view) {
    const ClipSymbol& gameMc = timelineOf(description);
    std::vector<Placement> shown;
    std::ranges::copy_if(gameMc.children, std::back_inserter(shown), [&](const Placement& placement) {
        return placement.firstFrame == gameMc.labels.at(view);
    });
    return shown;
}

// An element of the view by its name, also among the members of a group.
std::optional<Placement> elementOf(const Description& description, const std::string& view,
                                   const std::string& name) {
    for (const Placement& placement : shownOn(description, view)) {
        if (placement.name == name) return placement;
        const auto member = std::ranges::find(placement.members, name, &Placement::name);
        if (member != placement.members.end()) return *member;
    }
    return std::nullopt;
}

// A picture is named after what it shows.
std::set<std::string> picturesOf(const Description& description, const std::string& view) {
    std::set<std::string> pictures;
    const std::function<void(const Placement&)> collect = [&](const Placement& placement) {
        for (const Placement& member : placement.members) collect(member);
        if (placement.symbol.empty()) return;
        if (std::holds_alternative<PictureSymbol>(description.symbols.at(placement.symbol)))
            pictures.insert(placement.symbol);
        if (const ClipSymbol* inner = clipOf(description, placement.symbol))
            for (const Placement& child : inner->children) collect(child);
    };
    for (const Placement& placement : shownOn(description, view)) collect(placement);
    return pictures;
}

// Where each named element of a view stands on the stage, by its path from the level timeline.
std::map<std::string, Point> placesOf(const Description& description, const std::string& view) {
    std::map<std::string, Point> places;
    const std::function<void(const Placement&, const Matrix&, const std::string&)> collect =
        [&](const Placement& placement, const Matrix& outer, const std::string& prefix) {
            const Matrix place = outer * placement.pose.matrix(placement.pivot);
            if (!placement.name.empty()) places[prefix + placement.name] = place(Point{});
            for (const Placement& member : placement.members) collect(member, place, prefix);
            const ClipSymbol* inner =
                placement.symbol.empty() ? nullptr : clipOf(description, placement.symbol);
            if (!inner) return;
            for (const Placement& child : inner->children)
                collect(child, place, placement.name.empty() ? prefix : prefix + placement.name + ".");
        };
    for (const Placement& placement : shownOn(description, view)) collect(placement, {}, "");
    return places;
}

// The badge rides in its lock's clip, just above the lock, and only the lock's own view shows it.
TEST(LevelBake, ABadgeSitsJustAboveItsOwnLock) {
    const Description description = baked(smallLevel(), soundScene);
    const std::map<std::string, Point> zoom2 = placesOf(description, "zoom2");
    ASSERT_TRUE(zoom2.contains("zm2_mc.loadMc1"));
    EXPECT_FALSE(zoom2.contains("loadMc1"));
    const Point badge = zoom2.at("zm2_mc.loadMc1");
    for (const std::string button : {"q1", "q2", "q3"}) {
        const Point centre = zoom2.at("zm2_mc." + button);
        EXPECT_LT(badge.y, centre.y);
        EXPECT_GT(badge.y, centre.y - 150);
    }
    EXPECT_GT(badge.x, zoom2.at("zm2_mc.q1").x);
    EXPECT_LT(badge.x, zoom2.at("zm2_mc.q3").x);
    for (const auto& [path, place] : placesOf(description, "main1")) EXPECT_FALSE(path.ends_with("loadMc1"));
}

// A drawer's clip is tapped on the drawer, not on all of the table that bears it.
TEST(LevelBake, AClipTakesTapsOnlyOnWhatOpens) {
    const LevelRules levelRules = level(1, {closeUp("zoom1", "main1").opensOnTap().gives(item(1))});
    const Description description = baked(levelRules, R"(setting = "manor"
items = { 1 = "scissors" }
[main1]
shell = "shell-study"
[zoom1]
prop = "side-table"
at = [368, 400]
)");
    const std::optional<Placement> drawer = elementOf(description, "zoom1", "zm1_mc");
    ASSERT_TRUE(drawer);
    const Rect area = clipOf(description, drawer->symbol)->area.value();
    EXPECT_GT(area.width, 2.5 * area.height);
    EXPECT_GE(area.height, 44);
}

// Every item's picture keeps within the frame of its slot.
TEST(LevelBake, AnIconFitsItsSlot) {
    const Description description = baked(smallLevel(), soundScene);
    const auto clip = [&](const Placement& placement) { return clipOf(description, placement.symbol); };
    const ClipSymbol& gameMc = timelineOf(description);
    const Placement& strip = *std::ranges::find(gameMc.children, "mcContent", &Placement::name);
    const ClipSymbol& slots = *clip(clip(strip)->children.front());
    const Placement& slot = *std::ranges::find(slots.children, "i1", &Placement::name);
    constexpr Rect frame{-24.6, -27, 51, 54};
    for (const Placement& picture : clip(slot)->children)
        EXPECT_TRUE(frame.contains(std::get<PictureSymbol>(description.symbols.at(picture.symbol)).bounds));
}

// The room draws the clue's own signs, only smaller.
TEST(LevelBake, AnotherAnswerRedrawsTheClueWhereverItIsSeenAndTheHintAndNothingElse) {
    const Description one = baked(smallLevel({1, 2, 3}), soundScene);
    const Description other = baked(smallLevel({2, 1, 3}), soundScene);
    EXPECT_NE(picturesOf(one, "zoom1"), picturesOf(other, "zoom1"));
    EXPECT_NE(picturesOf(one, "zoom2"), picturesOf(other, "zoom2"));
    EXPECT_NE(picturesOf(one, "main1"), picturesOf(other, "main1"));
    EXPECT_EQ(picturesOf(one, "zoom3"), picturesOf(other, "zoom3"));
}

// A clue's marks are read in their own view, and the room shows them too, only smaller. Another close-up
// shows them faint where it enlarges them enough to read, since the lock would refuse what is read there.
TEST(LevelBake, AClueReadsOnlyInItsOwnViewAndShowsFaintWhereElseItWouldBeLegible) {
    Figure marks{Drawing{}};
    marks.signSize = 10;
    Figure faint = marks;
    faint.faint = true;
    const Figure other{Drawing{}};
    struct Case {
        bool upClose;
        double scale;
        bool marksSeen, faintSeen;
    };
    for (const auto& [upClose, scale, marksSeen, faintSeen] : {
             Case{true, 4, true, false},     // its own view
             Case{false, 1, true, false},    // the room
             Case{false, 3, false, true},    // another close-up, near enough to read
             Case{false, 1.5, true, false},  // another close-up, from still as far as across a room
         }) {
        EXPECT_EQ(marks.isSeen(upClose, scale), marksSeen) << upClose << " " << scale;
        EXPECT_EQ(faint.isSeen(upClose, scale), faintSeen) << upClose << " " << scale;
        EXPECT_TRUE(other.isSeen(upClose, scale));
    }
}

// An opened thing may echo the clue that its close-up reads: the same marks, which tell no place of the
// answer, and which its own view, too, shows as any view but the clue's own does.
TEST(LevelBake, AnEchoRepeatsAClueWithoutTellingIt) {
    const std::string echo = "clue = { for = \"zm2_mc\", echo = true }\n";
    const Description plain = baked(smallLevel(), soundScene);
    const Description echoed = baked(smallLevel(), std::string(soundScene) + echo);
    EXPECT_EQ(picturesOf(plain, "zoom1"), picturesOf(echoed, "zoom1"));  // the clue still shows all of it
    EXPECT_NE(picturesOf(plain, "zoom3"), picturesOf(echoed, "zoom3"));
    EXPECT_NE(picturesOf(baked(smallLevel({2, 1, 3}), std::string(soundScene) + echo), "zoom3"),
              picturesOf(echoed, "zoom3"));

    std::string alone = std::string(soundScene) + echo;
    const std::string clue = "clue = { for = \"zm2_mc\" }\n";
    alone.erase(alone.find(clue), clue.size());
    EXPECT_THAT([&] { baked(smallLevel(), alone); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("no clue shows place 1")));

    Figure marks{Drawing{}};
    marks.signSize = 10;
    marks.echo = true;
    Figure faint = marks;
    faint.faint = true;
    EXPECT_FALSE(marks.isSeen(true, 4));
    EXPECT_TRUE(faint.isSeen(true, 4));
    EXPECT_TRUE(marks.isSeen(true, 1));
    EXPECT_FALSE(faint.isSeen(true, 1));
}

TEST(LevelBake, RefusesAnUnfairOrIncompleteScene) {
    const std::string clue = "clue = { for = \"zm2_mc\" }\n";
    struct Case {
        std::string sound, faulty, complaint;
        std::string appended = "";
    };
    const std::vector<Case> cases{
        {clue, "", "scene.toml:8: no clue shows place 1 of the answer of zm2_mc"},
        {"\"zm2_mc\" }", "\"zm2_mc\", part = [1, 2] }", "no clue shows place 3"},
        {clue, "", "zoom3: the rules wait for the clue of zm2_mc elsewhere: zoom1", clue},
        {"1 = \"scissors\"", "", "item 1 has no picture"},
        {"wall-safe", "wall-sofa", "scene.toml:9: there is no art named \"wall-sofa\""},
        {"buttons =", "butons =", "needs `dials` or `buttons`"},
        {"[500, 160]", "[500, 8]", "zoom2: the lock lies"},
        {"[350, 280]", "[200, 160]", "its hotspot is covered by zoom"},
        {"[200, 160]", "[200, 160]\nscale = 0.1", "zoom1: the clue's signs are too small"},
        {"[zoom3]", "[zoom4]", "the scene has no [zoom3]"},
        {"[200, 160]", "[200, 160]\nhotspot = [60, 60, 400, 300]",
         "zoom1: its hotspot is larger than its thing"},
        {"[500, 160]", "[500, 160]\ncamera = [500, 220, 300]", "zoom2: the lock's badge lies under a panel"},
        {"[350, 280]", "[350, 30]", "zoom3: it lies under the top bar"},
    };
    for (const Case& one : cases) {
        std::string scene(soundScene);
        scene.replace(scene.find(one.sound), one.sound.size(), one.faulty);
        EXPECT_THAT([&] { baked(smallLevel(), scene + one.appended); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(one.complaint)));
    }
}

// A plate that springs down to the foot of its stele at the first tap, while the second is still to come.
constexpr std::string_view springingStele =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -100 100 100" data-stands="floor">
<rect x="-40" y="-96" width="80" height="94" class="stone" fill="#8a8a80"/>
<g data-to="y=70" data-stage="1"><rect x="-10" y="-90" width="20" height="16" class="metal" fill="#c8a040"/></g>
<rect data-anchor="lock" x="-30" y="-62" width="60" height="30" fill="none"/>
<rect data-anchor="body" x="-45" y="-100" width="90" height="100" fill="none"/>
</svg>)";

TEST(LevelBake, RefusesWhatOpensOrMovesWhereTheWayOutCoversIt) {
    const LevelRules twoTaps = level(1, {closeUp("zoom1", "main1").opensOnTap().then(5).opensOnTap()});
    const LevelRules oneTap = level(1, {closeUp("zoom1", "main1").opensOnTap()});
    const std::string scene =
        "setting = \"manor\"\n[main1]\nshell = \"shell-study\"\n"
        "[zoom1]\nprop = \"stele\"\nat = [368, 300]\n";
    const std::map<std::string, std::string> props{{"stele", std::string(springingStele)}};
    // Framed on its own, the stele keeps its foot above the back arrow.
    EXPECT_NO_THROW(baked(twoTaps, scene, props));
    // Framed lower, the plate lands half under the arrow while the stele still waits for a tap.
    const std::string low = scene + "camera = [368, 228, 240]\n";
    EXPECT_THAT([&] { baked(twoTaps, low, props); },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr("zoom1: a moving part of \"stele\" lies under a panel")));
    // Once the last tap has opened it, nothing there is still to be seen or tapped.
    EXPECT_NO_THROW(baked(oneTap, low, props));
}

TEST(LevelBake, StagesRunFromOneScriptFrameToTheNext) {
    const LevelRules levelRules = level(
        1,
        {closeUp("zoom1", "main1").opensOnDrop(item(1)).then(28).dialLock({1, 2}, puzzle(2)).gives(item(2))});
    const ClipPlan plan = planClip(levelRules.clips.front(), levelRules);
    ASSERT_EQ(plan.stages.size(), 2U);
    EXPECT_TRUE(plan.stages[0].is<DropRule>());
    EXPECT_EQ(plan.stages[0].to, 28);
    EXPECT_EQ(plan.labels.at("a1"), 29);
    EXPECT_EQ(plan.rewards.at(0).stage, 1);
}

}  // namespace
}  // namespace zandrel::bake
