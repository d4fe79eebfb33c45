// The bake of a small level: what it refuses, and that its pictures follow the rules.
#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <set>

#include "levels/levels.h"
#include "runtime/shapes.h"
#include "tests/support/temporary_folder.h"
#include "tools/bake/kit/prop_file.h"
#include "tools/bake/level/answers.h"
#include "tools/bake/level/bake_level.h"
#include "tools/bake/level/clip_plan.h"
#include "tools/bake/level/figure.h"
#include "tools/bake/level/legibility.h"
#include "tools/bake/level/subject.h"
#include "tools/bake/level/workshop.h"
#include "tools/bake/stage_plan.h"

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

// A one-room study whose side table opens, with the items and further views given.
std::string studyScene(std::string_view items, std::string_view views) {
    return std::string(R"(setting = "manor"
[items]
)") + std::string(items) +
           R"(
[main1]
shell = "shell-study"
[zoom1]
prop = "side-table"
at = [368, 400]
)" + std::string(views);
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

// A drawer's clip is tapped on the drawer, not on all of the table that bears it; a box, as a whole.
TEST(LevelBake, AClipTakesTapsOnlyOnWhatOpens) {
    const LevelRules levelRules = level(1, {closeUp("zoom1", "main1").opensOnTap().gives(item(1))});
    const auto areaOf = [&](const std::string& prop) {
        const Description description =
            baked(levelRules,
                  "setting = \"manor\"\nitems = { 1 = \"scissors\" }\n[main1]\nshell = "
                  "\"shell-study\"\n[zoom1]\nprop = \"" +
                      prop + "\"\nat = [368, 400]\n");
        const std::optional<Placement> thing = elementOf(description, "zoom1", "zm1_mc");
        return thing ? clipOf(description, thing->symbol)->area.value_or(Rect{}) : Rect{};
    };
    const Rect drawer = areaOf("side-table");
    EXPECT_GT(drawer.width, 2.5 * drawer.height);
    EXPECT_GE(drawer.height, 44);

    // A casket's lid is as wide as the casket: its front takes the tap too, down to its foot.
    const Rect casket = areaOf("casket");
    EXPECT_GT(casket.height, 0.5 * casket.width);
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

// The pictures of an item's slot in the strip.
std::set<std::string> iconOf(const Description& description, const std::string& slotName) {
    const auto clip = [&](const Placement& placement) { return clipOf(description, placement.symbol); };
    const ClipSymbol& gameMc = timelineOf(description);
    const Placement& strip = *std::ranges::find(gameMc.children, "mcContent", &Placement::name);
    const ClipSymbol& slots = *clip(clip(strip)->children.front());
    const Placement& slot = *std::ranges::find(slots.children, slotName, &Placement::name);
    std::set<std::string> pictures;
    for (const Placement& picture : clip(slot)->children) pictures.insert(picture.symbol);
    return pictures;
}

// A tin tied to its key looks in the strip as its examine view first shows it: with the screws that the
// screwdriver undoes, or the socket that a star fills, and bare where a tap opens it. The key is used
// later, so it stays tied to the tin. A tin that is the item itself shows them as well. Lying where it is
// found it shows neither, since a drop there is refused until it is taken.
TEST(LevelBake, AnExaminedItemShowsItsFasteningOutsideItsView) {
    const auto bake = [](std::string_view art, std::string_view tool, bool dropped) {
        const LevelRules levelRules =
            level(1, {closeUp("zoom1", "main1").opensOnTap().gives(item(1)).gives(item(2), puzzle(5)),
                      dropped ? examine("iner1", item(1)).opensOnDrop(item(2))
                              : examine("iner1", item(1)).opensOnTap(),
                      closeUp("zoom2", "main1").opensOnDrop(item(1))});
        return baked(
            levelRules,
            studyScene("1 = " + std::string(art) + "\n2 = \"" + std::string(tool) + "\"",
                       "[iner1]\nprop = \"tin\"\n[zoom2]\nprop = \"side-table\"\nat = [168, 400]\n"));
    };
    // The slot holds the tool's picture too, so each is set against the same level with a tap.
    for (const std::string_view art : {"\"key-square\"", "{ prop = \"tin\" }"})
        for (const std::string_view tool : {"screwdriver", "symbol-star"}) {
            const Description dropped = bake(art, tool, true);
            const Description tapped = bake(art, tool, false);
            EXPECT_NE(iconOf(dropped, "i1"), iconOf(tapped, "i1")) << art << " " << tool;
            EXPECT_EQ(picturesOf(dropped, "zoom1"), picturesOf(tapped, "zoom1")) << art << " " << tool;
        }
}

// An item examined as itself is drawn there in the colours it has in the strip, whatever the level's: a
// teal tin that opened orange in a level of orange read as a second tin.
TEST(LevelBake, AnItemExaminedAsItselfKeepsItsColours) {
    const LevelRules levelRules = level(
        1, {closeUp("zoom1", "main1").opensOnTap().gives(item(1)), examine("iner1", item(1)).opensOnTap()});
    const auto bake = [&](std::string_view colour) {
        return baked(levelRules, "palette = { accent = \"" + std::string(colour) + "\", wall = \"" +
                                     std::string(colour) + "\" }\n" +
                                     studyScene("1 = { prop = \"tin\" }", "[iner1]\nprop = \"tin\"\n"));
    };
    const Description orange = bake("#c8641e");
    const Description blue = bake("#2c4f9e");
    EXPECT_EQ(iconOf(orange, "i1"), iconOf(blue, "i1"));
    EXPECT_EQ(picturesOf(orange, "iner1"), picturesOf(blue, "iner1"));
    EXPECT_NE(picturesOf(orange, "main1"), picturesOf(blue, "main1"));  // the level's own colours do tell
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

// A clue's marks are read in their own view alone. Every other view, the room too, shows them faint in the
// same places, since the lock would refuse what is read there; an echo shows them faint even up close.
TEST(LevelBake, AClueReadsOnlyInItsOwnViewAndShowsFaintEverywhereElse) {
    Figure marks{Drawing{}};
    marks.marks = true;
    Figure faint = marks;
    faint.faint = true;
    Figure echoed = marks;
    echoed.echo = true;
    Figure echoedFaint = faint;
    echoedFaint.echo = true;
    const Figure other{Drawing{}};
    EXPECT_TRUE(marks.isSeen(true));
    EXPECT_FALSE(faint.isSeen(true));
    EXPECT_FALSE(marks.isSeen(false));
    EXPECT_TRUE(faint.isSeen(false));
    EXPECT_FALSE(echoed.isSeen(true));
    EXPECT_TRUE(echoedFaint.isSeen(true));
    EXPECT_TRUE(other.isSeen(true));
    EXPECT_TRUE(other.isSeen(false));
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
}

// Whatever painted it, a picture of a view that the rules do not wait for lets no answer be read: its marks
// are too faint there, or too small.
TEST(LevelBake, APictureIsRefusedWhereItLetsAnAnswerBeReadThatTheRulesDoNotWaitFor) {
    const Drawing sign("<circle r='50'/>", Rect::around({}, 100, 100));
    struct Case {
        std::string view;
        Matrix place;
        double opacity;
        bool emblem;
        bool refused;
    };
    const Matrix readable = Matrix::translation({300, 200}) * Matrix::scaling(0.2);  // 20 units wide
    for (const auto& [view, place, opacity, emblem, refused] : {
             Case{"main1", readable, 1, false, true}, Case{"zoom3", readable, 0.5, false, true},
             Case{"zoom1", readable, 1, false, false},  // where the rules wait for it
             Case{"main1", readable, 0.15, false, true}, Case{"main1", readable, 0.03, false, false},
             Case{"main1", Matrix::translation({300, 200}) * Matrix::scaling(0.04), 1, false, false},
             Case{"main1", Matrix::translation({900, 200}) * Matrix::scaling(0.2), 1, false, false},  // off
             Case{"main1", readable, 1, true, false},  // the emblem, which tells nothing
         }) {
        Answers answers;
        Complaints complaints;
        const Table clue;
        const int answer = answers.add(clue, "zm2_mc", {"zoom1"});
        const Drawing picture = Drawing{}.add(Drawing{sign}.telling(answer, emblem), place, opacity);
        answers.check(picture, plan::scene, view, complaints);
        EXPECT_EQ(
            complaints.text().find(view + ": the answer of zm2_mc can be read here") != std::string::npos,
            refused)
            << view << " " << opacity << " " << complaints.text();
    }
}

// What a real level's view shows as first seen: the pieces of its pictures, with their opacity.
std::vector<Drawing::Piece> firstSeen(int levelNumber, const std::string& view) {
    static std::map<int, PackageBuilder> bakedLevels;  // each is baked once, without its pictures drawn
    if (!bakedLevels.contains(levelNumber)) {
        Sources sources;
        PackageBuilder package;
        bakeLevel(rulesOf(levelNumber), sources, ZANDREL_SOURCE_DIR, package);
        bakedLevels.emplace(levelNumber, std::move(package));
    }
    const PackageBuilder& package = bakedLevels.at(levelNumber);
    const Description& description = package.description();
    std::vector<Drawing::Piece> pieces;
    const std::function<void(const Placement&)> collect = [&](const Placement& placement) {
        for (const Placement& member : placement.members) collect(member);
        if (placement.symbol.empty()) return;
        if (const Drawing* drawing = package.drawingOf(placement.symbol))
            std::ranges::copy(drawing->pieces(), std::back_inserter(pieces));
        if (const ClipSymbol* inner = clipOf(description, placement.symbol))
            for (const Placement& child : inner->children)
                if (child.firstFrame <= 1 && (child.lastFrame == 0 || child.lastFrame >= 1)) collect(child);
    };
    for (const Placement& placement : shownOn(description, view)) collect(placement);
    return pieces;
}

// Each answer that pieces of a view tell, as first seen: how plainly its marks and its emblem show there.
struct Shown {
    std::map<int, double> marks;
    std::map<int, double> emblems;
};

Shown shownAsFirstSeen(int levelNumber, const std::string& view) {
    Shown shown;
    for (const Drawing::Piece& piece : firstSeen(levelNumber, view)) {
        if (piece.tells == 0) continue;
        double& opacity = (piece.names ? shown.emblems : shown.marks)[piece.tells];
        opacity = std::max(opacity, piece.opacity);
    }
    return shown;
}

// Players read these answers from the rooms and saw the locks refuse them, since the clues' own views had
// not been entered. Now each clue there shows its emblem plainly, and its marks faintly in their places.
TEST(LevelBake, TheCellarAndTheClockTowerShowTheirCluesEmblemsButNotTheirAnswers) {
    for (const auto& [levelNumber, view, clues] :
         {std::tuple{17, "main1", 3}, std::tuple{14, "main4", 4}, std::tuple{29, "main2", 2}}) {
        const Shown shown = shownAsFirstSeen(levelNumber, view);
        EXPECT_GE(shown.marks.size(), clues) << levelNumber;
        for (const auto& [answer, opacity] : shown.marks) {
            EXPECT_LT(opacity, plan::faintestLegibleMark) << levelNumber << " " << answer;
            EXPECT_EQ(shown.emblems.contains(answer) ? shown.emblems.at(answer) : 0, 1)
                << levelNumber << " " << answer;
        }
    }
}

// Level 29's tile cabinet waits for the picture of its tiles to have been seen: both bear one emblem.
TEST(LevelBake, ABoardsGateAndThePictureItWaitsForShareAnEmblem) {
    const Shown picture = shownAsFirstSeen(29, "zoom10");
    const Shown gate = shownAsFirstSeen(29, "zoom11");
    const auto read = std::ranges::find(picture.marks, 1.0, &std::pair<const int, double>::second);
    ASSERT_NE(read, picture.marks.end());  // up close, the tiles are plain
    const int answer = read->first;
    EXPECT_EQ(picture.emblems.contains(answer) ? picture.emblems.at(answer) : 0, 1);
    EXPECT_EQ(gate.emblems.contains(answer) ? gate.emblems.at(answer) : 0, 1);
    EXPECT_FALSE(gate.marks.contains(answer) && gate.marks.at(answer) >= plan::faintestLegibleMark);
}

// A picture whose own drawing is an answer: only a close-up of its own shows it plainly, and the room
// faintly. Hung in a room as decor, it would show the answer plainly everywhere.
TEST(LevelBake, RefusesAnAnswerPaintedIntoWhatHasNoCloseUpOfItsOwn) {
    const std::map<std::string, std::string> props{
        {"sign-picture",
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-40 -40 80 80" data-stands="wall">
<rect x="-36" y="-36" width="72" height="72" class="paper" fill="#efe2c2"/>
<g data-layer="marks"><circle r="24" fill="#b8323a"/></g>
</svg>)"}};
    std::string closeUp(soundScene);
    const std::string lantern = "prop = \"lantern-picture\"\nat = [350, 280]";
    closeUp.replace(closeUp.find(lantern), lantern.size(), "prop = \"sign-picture\"\nat = [350, 280]");
    EXPECT_NO_THROW(baked(smallLevel(), closeUp, props));

    std::string decor(soundScene);
    const std::string shell = "shell = \"shell-study\"\n";
    decor.insert(decor.find(shell) + shell.size(),
                 "decor = [ { prop = \"sign-picture\", at = [560, 300] } ]\n");
    EXPECT_THAT([&] { baked(smallLevel(), decor, props); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(
                    "main1: sign-picture paints an answer, which only a close-up of its own may show")));
}

// A doorway shows the room it leads into: another look for that room redraws the door, in its close-up and
// in its room, and nothing that does not look through it.
TEST(LevelBake, ADoorwayShowsTheRoomItLeadsInto) {
    const LevelRules levelRules =
        level(1, {closeUp("zoom1", "main1").opensOnTap().leadsTo("main2"), closeUp("zoom2", "main1").seen(),
                  closeUp("zoom3", "main2").seen(), closeUp("zoom4", "main2").opensOnTap().gives(item(1))});
    const auto sceneWith = [](std::string_view beyond, std::string_view opens, std::string_view decor) {
        return std::string(R"(setting = "manor"
items = { 1 = "scissors" }
[main1]
shell = "shell-study"
[zoom1]
prop = "door"
at = [150, 350]
[zoom2]
prop = "lantern-picture"
at = [600, 160]
[main2]
shell = ")") + std::string(beyond) +
               "\"\ndecor = [" + std::string(decor) + R"(]
[zoom3]
prop = "lantern-picture"
at = [368, 160]
[zoom4]
prop = ")" + std::string(opens) +
               R"("
at = [368, 340]
)";
    };
    const Description one = baked(levelRules, sceneWith("shell-study", "cupboard", ""));
    const Description other = baked(levelRules, sceneWith("shell-study-hearth", "cupboard", ""));
    EXPECT_NE(picturesOf(one, "zoom1"), picturesOf(other, "zoom1"));
    EXPECT_NE(picturesOf(one, "main1"), picturesOf(other, "main1"));
    EXPECT_EQ(picturesOf(one, "zoom2"), picturesOf(other, "zoom2"));

    // Furniture that never changes is seen through the doorway; what is opened there, as the player left
    // it or as it first looked, is not, since the doorway shows the same picture all the while.
    const Description furnished =
        baked(levelRules, sceneWith("shell-study", "cupboard", R"({ prop = "bookcase", at = [368, 320] })"));
    EXPECT_NE(picturesOf(one, "zoom1"), picturesOf(furnished, "zoom1"));
    const Description otherBox = baked(levelRules, sceneWith("shell-study", "chest", ""));
    EXPECT_NE(picturesOf(one, "zoom4"), picturesOf(otherBox, "zoom4"));
    EXPECT_EQ(picturesOf(one, "zoom1"), picturesOf(otherBox, "zoom1"));
    EXPECT_EQ(picturesOf(one, "main1"), picturesOf(otherBox, "main1"));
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
        {"[500, 160]", "[500, 160]\ncamera = [500, 220, 300]",
         "zoom2: the lock's badge lies under the top bar"},
        // The pictures of a view that the rules do not wait for are looked at, whichever way they drew it.
        {clue, "", "zoom3: the answer of zm2_mc can be read here, where the rules do not wait for it", clue},
        {"[350, 280]", "[350, 30]", "zoom3: it lies under the top bar"},
        // A room's decor is never the very thing that opens in another view.
        {"shell = \"shell-study\"",
         "shell = \"shell-study\"\ndecor = [{ prop = \"wall-safe\", at = [640, 420] }]",
         "main1: wall-safe is the twin of zoom2, which the player works"},
        // Decor in front of a close-up's thing is as large there: a fern before the buttons hides them.
        {"shell = \"shell-study\"\n",
         "shell = \"shell-study\"\ndecor = [ { prop = \"fern\", at = [500, 330], scale = 2.2 } ]\n",
         "zoom2: \"fern\" stands in front of the lock's buttons"},
    };
    for (const Case& one : cases) {
        std::string scene(soundScene);
        scene.replace(scene.find(one.sound), one.sound.size(), one.faulty);
        EXPECT_THAT([&] { baked(smallLevel(), scene + one.appended); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(one.complaint)));
    }
}

// A sign is measured by the longer side of its ink on the stage; one among more than a keypad's nine may be
// smaller.
TEST(LevelBake, MeasuresSignsAgainstTheSizeThatReadsOnAPhone) {
    struct Case {
        double size;
        int among;
        std::string complaint;  // empty: it reads
    };
    const std::vector<Case> cases{
        {20, 1, ""},  {19.5, 1, "the lock's faces are too small to read: 19 px on the stage, under 20"},
        {20, 9, ""},  {17, 9, "under 20"},
        {16, 10, ""}, {15.5, 10, "15 px on the stage, under 16"},
    };
    for (const Case& one : cases) {
        SignSizes signs;
        signs.note("faces", one.size / 2, one.among);
        const std::vector<std::string> faults = signs.tooSmall(2, "the lock's ");
        if (one.complaint.empty()) {
            EXPECT_TRUE(faults.empty()) << one.size << " among " << one.among;
            EXPECT_LE(signs.zoomToRead(), 2);
        } else {
            ASSERT_EQ(faults.size(), 1U) << one.size << " among " << one.among;
            EXPECT_THAT(faults.front(), HasSubstr(one.complaint));
            EXPECT_GT(signs.zoomToRead(), 2);
        }
    }
}

// Every kind of mark that a clue draws is measured in the clue's own view: besides its signs (which
// RefusesAnUnfairOrIncompleteScene shrinks), the emblem that names its lock, the boxes that show its part of
// the answer, the numbers and cells that show order or count, and each copy of a counted object.
TEST(LevelBake, RefusesAClueWhoseMarksAreTooSmallToRead) {
    const std::string clue = "clue = { for = \"zm2_mc\" }\n";
    const std::string wide = "camera = [200, 160, 736]\n";
    struct Case {
        std::string faulty, complaint;
        std::string appended = "";
    };
    const std::vector<Case> cases{
        {clue + wide, "zoom1: the clue's emblem is too small to read"},
        {"clue = { for = \"zm2_mc\", part = [1, 2] }\n" + wide,
         "zoom1: the clue's position boxes are too small", "clue = { for = \"zm2_mc\", part = [3, 3] }\n"},
        {"clue = { for = \"zm2_mc\", kind = \"tagged\" }\n" + wide,
         "zoom1: the clue's order numbers are too small"},
        {"clue = { for = \"zm2_mc\", kind = \"counts\" }\n" + wide, "zoom1: the clue's counts are too small"},
        {"clue = { for = \"zm2_mc\", kind = \"path\" }\n" + wide,
         "zoom1: the clue's pad's cells are too small"},
    };
    EXPECT_NO_THROW(baked(smallLevel(), soundScene));
    for (const Case& one : cases) {
        std::string scene(soundScene);
        scene.replace(scene.find(clue), clue.size(), one.faulty);
        EXPECT_THAT([&] { baked(smallLevel(), scene + one.appended); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(one.complaint)));
    }

    // Seven, eight and nine stars are counted star by star: at a camera that shows each group large
    // enough, a star may still be too small.
    const auto counted = [&](int cameraWidth) {
        std::string scene(soundScene);
        scene.replace(scene.find(clue), clue.size(),
                      "clue = { for = \"zm2_mc\", faces = \"count:motif-star\" }\ncamera = [200, 160, " +
                          std::to_string(cameraWidth) + "]\n");
        const std::string buttons = "buttons = \"charms\"\n";
        scene.replace(scene.find(buttons), buttons.size(), buttons + "pick = [7, 8, 9]\n");
        return scene;
    };
    EXPECT_NO_THROW(baked(smallLevel(), counted(200)));
    EXPECT_THAT([&] { baked(smallLevel(), counted(320)); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr("zoom1: the clue's copies are too small to read: 14 px"),
                                   testing::Not(HasSubstr("signs")), testing::Not(HasSubstr("emblem")))));
}

// A clue in parts draws each counted copy at one size in every part, as large as the fullest face of the
// whole answer lets it be: two stars in one view are not drawn larger than nine in the other, so a player
// comparing counts is not led by size. At a camera where two stars on their own would read, two as small
// as nine do not.
TEST(LevelBake, CountsCopiesAtOneSizeInEveryPartOfAClue) {
    const LevelRules bothSeen = level(1, {closeUp("zoom1", "main1").seen(), closeUp("zoom3", "main1").seen(),
                                          closeUp("zoom2", "main1")
                                              .buttonSequence(3, {1, 2, 3}, allOf({puzzle(1), puzzle(3)}))
                                              .gives(item(1))});
    const auto scene = [](int cameraWidth) {
        std::string parts(soundScene);
        const std::string clue = "clue = { for = \"zm2_mc\" }\n";
        parts.replace(parts.find(clue), clue.size(),
                      "clue = { for = \"zm2_mc\", part = [1, 1], faces = \"count:motif-star\" }\n"
                      "camera = [200, 160, " +
                          std::to_string(cameraWidth) + "]\n");
        const std::string buttons = "buttons = \"charms\"\n";
        parts.replace(parts.find(buttons), buttons.size(), buttons + "pick = [2, 9, 3]\n");
        return parts +
               "clue = { for = \"zm2_mc\", part = [2, 3], faces = \"count:motif-star\" }\n"
               "camera = [350, 280, 200]\n";
    };
    EXPECT_NO_THROW(baked(bothSeen, scene(200)));
    EXPECT_THAT([&] { baked(bothSeen, scene(320)); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::AllOf(HasSubstr("zoom1: the clue's copies are too small to read: 15 px"),
                                   testing::Not(HasSubstr("emblem")))));
}

// A small box whose lid is drawn by `lid`, around (0, -40).
std::string boxWith(std::string_view lid) {
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -110 120 110" data-stands="floor">
<rect x="-40" y="-60" width="80" height="60" class="wood" fill="#7a4526"/>
<rect data-anchor="inside" x="-34" y="-56" width="68" height="50" fill="none"/>
)") + std::string(lid) +
           "\n</svg>";
}

constexpr std::string_view lidShape =
    R"(<rect x="-40" y="-60" width="80" height="40" class="wood" fill="#6a3a1e"/>
  <rect x="-8" y="-46" width="16" height="12" class="metal" fill="#c99a3e"/>)";

// What a thing shows shut it shows open too: a part may swing, fall or be taken, but not vanish unsaid.
TEST(LevelBake, RefusesAPartThatVanishesUnsaidAsItsThingOpens) {
    const LevelRules oneTap = level(1, {closeUp("zoom1", "main1").opensOnTap()});
    const auto scene = [](const std::string& prop) {
        return "setting = \"manor\"\n[main1]\nshell = \"shell-study\"\n[zoom1]\nprop = \"" + prop +
               "\"\nat = [368, 330]\n";
    };
    const auto part = [](std::string_view attributes) {
        return "<g " + std::string(attributes) + ">\n  " + std::string(lidShape) + "\n</g>";
    };
    const std::string vanishes = "vanishes as it opens: draw it open, or say with `data-gone` where it went";
    struct Case {
        std::string prop;
        std::string svg;  // empty: the shared prop of that name
        std::string complaint;
    };
    const std::vector<Case> cases{
        // Shared props: a door and a casket whose leaf or lid unfolds where it folded, a vent whose
        // screws are taken and whose grille falls, a letter drawn out of its envelope, a pouch.
        {"door", "", ""},
        {"casket", "", ""},
        {"vent", "", ""},
        {"envelope", "", ""},
        {"pouch", "", ""},
        {"lid-fades", boxWith(part(R"(data-to="alpha=0")")), vanishes},
        {"lid-shrinks", boxWith(part(R"(data-to="s=0" data-pivot="0 -40")")), vanishes},
        // Folded to its middle, it did not swing on a hinge: the kit draws no leaf for it.
        {"lid-folds-to-its-middle", boxWith(part(R"(data-to="sx=0" data-pivot="0 -40")")), vanishes},
        {"lid-falls", boxWith(part(R"(data-to="y=40 alpha=0" data-gone="fallen")")), ""},
        {"lid-taken", boxWith(part(R"(data-to="alpha=0" data-gone="taken")")), ""},
        {"lid-into-the-wall", boxWith(part(R"(data-to="sy=0" data-pivot="0 -40" data-gone="beyond")")), ""},
        // Pressed to a sliver of its depth it reads as gone as well; foreshortened to a third, as tilted.
        {"lid-pressed-to-a-sliver", boxWith(part(R"(data-to="sy=.12" data-pivot="0 -40")")), vanishes},
        {"lid-tilted", boxWith(part(R"(data-to="sy=.3" data-pivot="0 -40")")), ""},
        // Hinged at its edge, the kit unfolds it on the other side of its hinge.
        {"lid-on-a-hinge", boxWith(part(R"(data-to="sy=0" data-pivot="0 -60")")), ""},
        {"lid-on-a-hinge-to-a-sliver", boxWith(part(R"(data-to="sy=.1" data-pivot="0 -60")")), ""},
        {"lid-with-its-leaf",
         boxWith(part(R"(data-to="sx=0" data-pivot="-40 -40")") + "\n" +
                 part(R"(data-from="sx=0" data-pivot="-40 -40")")),
         ""},
        // Its leaf shows the front foreshortened; magnified, a bar of it would read as a plain slab.
        {"lid-with-a-foreshortened-copy-in-its-leaf",
         boxWith(part(R"(data-to="sx=0" data-pivot="-40 -40")") +
                 "\n<g data-from=\"sx=0\" data-pivot=\"-40 -40\">" +
                 "<g transform=\"matrix(-0.3 0 0 1 -52 0)\">" + std::string(lidShape) + "</g></g>"),
         ""},
        {"lid-with-a-stretched-copy-in-its-leaf",
         boxWith(part(R"(data-to="sx=0" data-pivot="-40 -40")") +
                 "\n<g data-from=\"sx=0\" data-pivot=\"-40 -40\">" +
                 "<g transform=\"matrix(-6 0 0 1 -280 0)\">" + std::string(lidShape) + "</g></g>"),
         "a leaf drawn open stretches the front it copies"},
        {"lid-lost", boxWith(part(R"(data-to="alpha=0" data-gone="lost")")),
         "a part is gone \"taken\", \"fallen\" or \"beyond\", not \"lost\""},
    };
    for (const Case& one : cases) {
        std::map<std::string, std::string> props;
        if (!one.svg.empty()) props[one.prop] = one.svg;
        if (one.complaint.empty()) {
            EXPECT_NO_THROW(baked(oneTap, scene(one.prop), props)) << one.prop;
            continue;
        }
        EXPECT_THAT([&] { baked(oneTap, scene(one.prop), props); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(one.complaint)))
            << one.prop;
    }
}

// A lid that falls away drops whole out of the close-up, and goes only once it is out of sight; one taken
// away may fade where it is.
TEST(LevelBake, AFallenPartDropsOutOfThePictureBeforeItGoes) {
    const LevelRules oneTap = level(1, {closeUp("zoom1", "main1").opensOnTap()});
    const std::string scene =
        "setting = \"manor\"\n[main1]\nshell = \"shell-study\"\n[zoom1]\nprop = \"box\"\nat = [368, 330]\n";
    // How far down the lowest part ends that is still shown at its last keyframe, inside one that fades.
    const auto fallsShown = [&](std::string_view gone) {
        const std::string lid = "<g data-to=\"y=40 alpha=0\" data-gone=\"" + std::string(gone) + "\">\n  " +
                                std::string(lidShape) + "\n</g>";
        const Description description = baked(oneTap, scene, {{"box", boxWith(lid)}});
        const std::optional<Placement> box = elementOf(description, "zoom1", "zm1_mc");
        if (!box) throw std::runtime_error("no box");
        const ClipSymbol& clip = *clipOf(description, box->symbol);
        double lowest = 0;
        const std::function<void(const Placement&, bool)> visit = [&](const Placement& placement,
                                                                      bool insideAFade) {
            const bool fades = !placement.keys.empty() && placement.keys.back().pose.alpha == 0;
            if (insideAFade && !placement.keys.empty() && placement.keys.back().pose.alpha == 1)
                lowest = std::max(lowest, placement.keys.back().pose.y - placement.pose.y);
            for (const Placement& member : placement.members) visit(member, insideAFade || fades);
        };
        for (const Placement& child : clip.children) visit(child, false);
        return lowest;
    };
    // The box stands low in the room: from there, a fall out of its close-up is longer than the lid's
    // own 40 units, drawn at the box's size.
    EXPECT_GT(fallsShown("fallen"), 40);
    EXPECT_EQ(fallsShown("taken"), 0);
}

// A door drawn open shows that its thing opened only where it is seen: what the prop paints after it may
// graze or shade it, not hide most of it.
TEST(LevelBake, RefusesAnOpenLeafHiddenBehindWhatItsPropPaintsAfterIt) {
    const LevelRules oneTap = level(1, {closeUp("zoom1", "main1").opensOnTap()});
    const std::string scene =
        "setting = \"manor\"\n[main1]\nshell = \"shell-study\"\n[zoom1]\nprop = \"box\"\nat = [368, 330]\n";
    const auto part = [](std::string_view attributes, std::string_view shape) {
        return "<g " + std::string(attributes) + ">\n  " + std::string(shape) + "\n</g>\n";
    };
    // A door hinged at the box's left edge, and its leaf drawn open beyond the hinge, 18 units wide.
    const std::string door = part(R"(data-to="sx=0" data-pivot="-40 -40")", lidShape);
    const std::string leaf = part(R"(data-from="sx=0" data-pivot="-40 -40")",
                                  R"(<path d="M-40 -60L-58 -63L-58 -17L-40 -20Z" fill="#6a3a1e"/>)");
    // What stands beside the box's left edge, from `left` to `right`.
    const auto post = [](int left, int right, std::string_view opacity = "1") {
        return "<rect x=\"" + std::to_string(left) + "\" y=\"-70\" width=\"" + std::to_string(right - left) +
               "\" height=\"70\" fill=\"#333\" fill-opacity=\"" + std::string(opacity) + "\"/>\n";
    };
    // A lid hinged at its top, which the kit unfolds above the box, and a crest over that.
    const std::string lid = part(R"(data-to="sy=0" data-pivot="0 -60")", lidShape);
    const std::string crest = R"(<rect x="-44" y="-80" width="88" height="22" fill="#c99a3e"/>)";
    // A wheel turned on its axle behind a plate: as hidden shut as turned.
    const std::string wheel =
        part(R"(data-to="turn=180" data-pivot="0 -40")", R"(<circle cx="0" cy="-40" r="16" fill="#6a3a1e"/>
  <rect x="-3" y="-58" width="6" height="8" fill="#c99a3e"/>)");
    const std::string plate = R"(<rect x="-20" y="-44" width="40" height="30" fill="#333"/>)";
    struct Case {
        std::string name;
        std::string parts;
        std::string complaint;
    };
    const std::vector<Case> cases{
        {"leaf-behind-a-post", door + leaf + post(-60, -38),
         "a part of \"box\" that shows it open (drawn at -59 -64 19 47) is 100% hidden by what the prop "
         "paints "
         "after it: paint it later, or move what covers it"},
        {"leaf-before-a-post", post(-60, -38) + door + leaf, ""},
        {"leaf-grazed-by-a-post", door + leaf + post(-60, -55), ""},
        {"leaf-in-a-post's-shadow", door + leaf + post(-60, -38, ".4"), ""},
        // Its root may tuck behind the edge it hangs on; the same cover farther out hides it.
        {"leaf-tucked-behind-its-jamb", door + leaf + post(-47, -38), ""},
        {"leaf-behind-a-post-beyond-its-jamb", door + leaf + post(-58, -49), "% hidden"},
        {"unfolded-lid-behind-a-crest", lid + crest, "(drawn at -42 -74 83 15) is 100% hidden"},
        {"unfolded-lid-before-a-crest", crest + lid, ""},
        {"wheel-behind-a-plate", wheel + plate, ""},
    };
    for (const Case& one : cases) {
        const std::map<std::string, std::string> props{{"box", boxWith(one.parts)}};
        if (one.complaint.empty()) {
            EXPECT_NO_THROW(baked(oneTap, scene, props)) << one.name;
            continue;
        }
        EXPECT_THAT([&] { baked(oneTap, scene, props); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(one.complaint)))
            << one.name;
    }
}

// The leaf that the kit unfolds lies beyond the hinge, showing its back: what the closed box covers
// nowhere, the open one paints.
TEST(LevelBake, ALidHingedAtItsEdgeUnfoldsBeyondItsHinge) {
    const std::string svg =
        boxWith("<g data-to=\"sy=0\" data-pivot=\"0 -60\">\n  " + std::string(lidShape) + "\n</g>");
    const Prop prop = PropFile("lid.svg", svg).prop({});
    EXPECT_GE(prop.closed().extent().y, -61);
    EXPECT_LT(prop.opened().extent().y, -66);
}

// The leaf that the kit unfolds bears the case of the lock on its front only where a lock waits: on a
// front that a tap opens, a case would be a slot that takes nothing.
TEST(LevelBake, AnUnfoldedLeafBearsTheCaseOfALockOnlyWhereOneWaits) {
    const std::string svg =
        boxWith("<g data-to=\"sx=0\" data-pivot=\"-40 -40\">\n  " + std::string(lidShape) +
                "\n  <rect data-anchor=\"lock\" x=\"-30\" y=\"-56\" width=\"60\" height=\"32\" "
                "fill=\"none\"/>\n</g>");
    // Whether the opened prop paints the case, told by a colour only the case has.
    const auto showsCase = [](const std::string& file, std::string_view ink, const LockedAt& lockedAt) {
        const Drawing opened = PropFile("leaf.svg", file).prop({}, lockedAt).opened();
        return std::ranges::any_of(opened.pieces(), [&](const Drawing::Piece& piece) {
            return piece.markup->find(ink) != std::string::npos;
        });
    };
    // A shared prop's own drawn leaf marks its case, which goes too where nothing locks the part.
    const std::string drawn =
        boxWith("<g data-from=\"sx=0\" data-pivot=\"-40 -40\">\n  " + std::string(lidShape) +
                "\n  <g data-case=\"lock\"><rect x=\"-20\" y=\"-50\" width=\"40\" height=\"20\" "
                "fill=\"#123456\"/></g>\n</g>");
    for (const auto& [file, ink] : {std::pair{svg, "#a89a80"}, std::pair{drawn, "#123456"}}) {
        SCOPED_TRACE(ink);
        EXPECT_TRUE(showsCase(file, ink, {}));
        EXPECT_TRUE(showsCase(file, ink, [](int) { return true; }));
        EXPECT_FALSE(showsCase(file, ink, [](int) { return false; }));
    }

    // Which stages of a clip lock the prop that a view's stage brings, at the stage its part moves.
    const toml::table scene = toml::parse(R"(
[tap-then-inner]
then = { prop = "casket" }
[marked]
opens = true
)");
    const std::vector<Table> plain{Table{}};
    const std::vector<Table> withInner = stageTables(Table{*scene["tap-then-inner"].as_table()});
    const std::vector<Table> marked = stageTables(Table{*scene["marked"].as_table()});
    struct Case {
        std::string_view what;
        LevelRules rules;
        std::vector<Table> tables;
        std::size_t first;
        int stage;  // of the part; 0: when the prop opens
        bool locked;
    };
    const std::vector<Case> cases{
        {"a tap", level(1, {closeUp("zoom1", "main1").opensOnTap()}), plain, 0, 0, false},
        {"a drop", level(1, {closeUp("zoom1", "main1").opensOnDrop(item(1))}), plain, 0, 0, true},
        {"opening of itself", level(1, {closeUp("zoom1", "main1").opensItself(puzzle(2) >= 1)}), plain, 0, 0,
         false},
        {"a drop, then the tap that opens",
         level(1, {closeUp("zoom1", "main1").opensOnDrop(item(1)).then(9).opensOnTap()}), plain, 0, 0, true},
        {"a tap, then dials on what lay inside",
         level(1, {closeUp("zoom1", "main1").opensOnTap().then(9).dialLock({1, 2}, puzzle(3))}), withInner, 0,
         0, false},
        {"what lay inside, with its dials",
         level(1, {closeUp("zoom1", "main1").opensOnTap().then(9).dialLock({1, 2}, puzzle(3))}), withInner, 1,
         0, true},
        {"opening at the tap marked, before the drop",
         level(1, {closeUp("zoom1", "main1").opensOnTap().then(9).opensOnDrop(item(1))}), marked, 0, 0,
         false},
        {"a part that moves at the drop after it",
         level(1, {closeUp("zoom1", "main1").opensOnTap().then(9).opensOnDrop(item(1))}), marked, 0, 2, true},
    };
    for (const Case& one : cases) {
        const ClipPlan plan = planClip(one.rules.clips.front(), one.rules);
        const LockedAt locked = lockedAt(one.tables, one.first, &plan);
        ASSERT_TRUE(locked) << one.what;
        EXPECT_EQ(locked(one.stage), one.locked) << one.what;
    }
    EXPECT_FALSE(lockedAt(plain, 0, nullptr))
        << "without a clip, nothing is known: every part bears its lock";
}

// A plate that springs down to the foot of its stele at the first tap, while the second is still to come.
constexpr std::string_view springingStele =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -100 100 100" data-stands="floor">
<rect x="-40" y="-96" width="80" height="94" class="stone" fill="#8a8a80"/>
<g data-to="y=70" data-stage="1"><rect x="-10" y="-90" width="20" height="16" class="metal" fill="#c8a040"/></g>
<rect data-anchor="lock" x="-30" y="-62" width="60" height="30" fill="none"/>
<rect data-anchor="body" x="-45" y="-100" width="90" height="100" fill="none"/>
</svg>)";

// A chest whose lid rises high above it as it opens.
constexpr std::string_view risingChest =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -110 100 110" data-stands="floor">
<rect x="-45" y="-60" width="90" height="58" class="wood" fill="#7a4526"/>
<g data-to="sy=0" data-pivot="0 -60"><rect x="-45" y="-70" width="90" height="10" fill="#6a3516"/></g>
<g data-from="sy=0" data-pivot="0 -60"><rect x="-45" y="-105" width="90" height="45" fill="#5a2506"/></g>
<rect data-anchor="lock" x="-30" y="-45" width="60" height="30" fill="none"/>
<rect data-anchor="body" x="-45" y="-70" width="90" height="70" fill="none"/>
</svg>)";

// A box whose jester springs up far above it; its body takes in the jester, as the room's hotspot.
constexpr std::string_view springingJester =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -150 100 150" data-stands="floor">
<rect x="-30" y="-50" width="60" height="48" class="wood" fill="#7a4526"/>
<g data-from="sy=0" data-pivot="0 -50"><rect x="-20" y="-145" width="40" height="95" fill="#c83040"/></g>
<rect data-anchor="lock" x="-20" y="-40" width="40" height="25" fill="none"/>
<rect data-anchor="body" x="-30" y="-145" width="60" height="145" fill="none"/>
</svg>)";

// A plate on a wall that swings down on its lower hinge, to hang below where it was.
constexpr std::string_view swingingPlate =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-50 -50 100 100" data-stands="wall">
<rect x="-40" y="-40" width="80" height="80" class="stone" fill="#8a8a80"/>
<g data-to="turn=120" data-pivot="-30 30"><rect x="-30" y="-30" width="60" height="60" fill="#c8a040"/></g>
<rect data-anchor="lock" x="-20" y="-10" width="40" height="20" fill="none"/>
</svg>)";

// A vane that lies level shut and open, and stands upright halfway through its half turn.
constexpr std::string_view turningVane =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -60 120 120" data-stands="wall">
<rect x="-12" y="-12" width="24" height="24" class="stone" fill="#8a8a80"/>
<rect data-anchor="body" x="-56" y="-12" width="112" height="24" fill="none"/>
<g data-to="turn=180" data-pivot="0 0"><rect x="-55" y="-4" width="110" height="8" fill="#c8a040"/></g>
<rect data-anchor="lock" x="-8" y="-6" width="16" height="12" fill="none"/>
</svg>)";

TEST(LevelBake, RefusesWhatOpensFallsOrPopsUpUnderAControl) {
    const LevelRules twoTaps = level(1, {closeUp("zoom1", "main1").opensOnTap().then(5).opensOnTap()});
    const LevelRules oneTap = level(1, {closeUp("zoom1", "main1").opensOnTap()});
    const std::map<std::string, std::string> props{{"stele", std::string(springingStele)},
                                                   {"chest", std::string(risingChest)},
                                                   {"plate", std::string(swingingPlate)},
                                                   {"jester", std::string(springingJester)},
                                                   {"vane", std::string(turningVane)}};
    struct Case {
        std::string_view what;
        const LevelRules& rules;
        std::string_view zoom1;
        std::string_view refusal;  // empty: baked
        std::string_view room = "";
    };
    const std::vector<Case> cases{
        {"framed on its own, the stele keeps the plate above the back arrow", twoTaps,
         "prop = \"stele\"\nat = [368, 300]\n", ""},
        {"framed lower, the plate springs half under the arrow while a tap is still to come", twoTaps,
         "prop = \"stele\"\nat = [368, 300]\ncamera = [368, 228, 240]\n",
         "zoom1: a moving part of \"stele\" (drawn at -11 -91 21 17) lies under the back arrow where it "
         "stops at "
         "stage 1"},
        {"nor may it spring there at the last tap", oneTap,
         "prop = \"stele\"\nat = [368, 300]\ncamera = [368, 228, 240]\n",
         "zoom1: a moving part of \"stele\" (drawn at -11 -91 21 17) lies under the back arrow where it "
         "stops, "
         "at the last stage"},
        {"the close-up takes in the raised lid", oneTap, "prop = \"chest\"\nat = [368, 300]\n", ""},
        {"framed tight on the chest, its lid rises behind the top bar", oneTap,
         "prop = \"chest\"\nat = [368, 300]\ncamera = [368, 265, 180]\n",
         "zoom1: a moving part of \"chest\" (drawn at -46 -106 91 46) lies under the top bar where it stops, "
         "at "
         "the last stage"},
        {"the close-up takes in the plate that swings down", oneTap, "prop = \"plate\"\nat = [368, 200]\n",
         ""},
        {"framed on the wall, the plate swings down onto the back arrow", oneTap,
         "prop = \"plate\"\nat = [368, 200]\ncamera = [368, 220, 240]\n",
         "zoom1: a moving part of \"plate\" (drawn at -31 -31 61 61) lies under the back arrow where it "
         "stops, "
         "at the last stage"},
        {"a door taller than the view runs under the top bar, and its open leaf may too", oneTap,
         "prop = \"door\"\nat = [368, 350]\ncamera = [368, 250, 150]\n", ""},
        {"framed on the box, the jester springs up behind the top bar, though its body runs there", oneTap,
         "prop = \"jester\"\nat = [368, 400]\ncamera = [368, 330, 200]\n",
         "zoom1: a moving part of \"jester\" (drawn at -21 -146 41 96) lies under the top bar where it "
         "stops, "
         "at the last stage"},
        {"level where it starts and stops, the vane turns upright through the back arrow", oneTap,
         "prop = \"vane\"\nat = [368, 240]\ncamera = [368, 230, 200]\n",
         "lies under the back arrow as it turns"},
        {"in its room, the plate swings down onto the left arrow", oneTap,
         "prop = \"plate\"\nat = [60, 190]\n",
         "zoom1 (in main1): a moving part of \"plate\" (drawn at -31 -31 61 61) lies under the left arrow "
         "where "
         "it stops, at the last stage",
         "arrows = { left = \"main1\" }\n"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        const std::string scene = "setting = \"manor\"\n[main1]\nshell = \"shell-study\"\n" +
                                  std::string(one.room) + "[zoom1]\n" + std::string(one.zoom1);
        if (one.refusal.empty())
            EXPECT_NO_THROW(baked(one.rules, scene, props));
        else
            EXPECT_THAT([&] { baked(one.rules, scene, props); },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr(std::string(one.refusal))));
    }
}

// A brass plaque on the wall, and a lamp on a chain that runs from above.
constexpr std::string_view wallPlaque =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 -15 40 30" data-stands="wall">
<rect x="-18" y="-13" width="36" height="26" class="metal" fill="#c8a040"/>
</svg>)";
constexpr std::string_view chainLamp =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-10 -60 20 60" data-stands="wall">
<path d="M0 -60v40" stroke="#403020" stroke-width="2"/>
<rect x="-8" y="-20" width="16" height="18" class="metal" fill="#c8a040"/>
</svg>)";

// Decor and the things of other close-ups show in a close-up as large as its own, and a player reaches for
// them there too. With both cameras 300 units wide, the top bar covers the room above y = 82 in both, the
// back arrow lies about (200, 245) in zoom1 and the hint button about (636, 244) in zoom2, which has a hint.
TEST(LevelBake, RefusesWhatTheControlsHideInACloseUp) {
    const LevelRules levelRules =
        level(1, {closeUp("zoom1", "main1").seen(),
                  closeUp("zoom2", "main1").buttonSequence(3, {1, 2, 3}, puzzle(1)).gives(item(1))});
    struct Case {
        std::string_view what;
        std::string_view decor;
        std::string_view refusal;  // empty: baked
    };
    const std::vector<Case> cases{
        {"a plaque clear of the top bar", R"({ prop = "plaque", at = [90, 110] })", ""},
        {"a plaque half under the top bar", R"({ prop = "plaque", at = [90, 80] })",
         "zoom1: \"plaque\" lies under the top bar"},
        {"a lamp whose chain runs up beyond the view", R"({ prop = "lamp", at = [90, 100] })", ""},
        {"a plaque half under the back arrow", R"({ prop = "plaque", at = [200, 250] })",
         "zoom1: \"plaque\" lies under the back arrow"},
        {"where the hint button would be, in a view without a hint",
         R"({ prop = "plaque", at = [336, 245] })", ""},
        {"under the hint button of a view with a hint", R"({ prop = "plaque", at = [636, 245] })",
         "zoom2: \"plaque\" lies under the hint button"},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.what);
        const std::string scene = R"(setting = "manor"
items = { 1 = "scissors" }
[main1]
shell = "shell-study"
decor = [ )" + std::string(one.decor) +
                                  R"( ]
[zoom1]
prop = "lantern-picture"
at = [200, 160]
camera = [200, 160, 300]
clue = { for = "zm2_mc" }
[zoom2]
prop = "wall-safe"
at = [500, 160]
scale = 1.3
camera = [500, 160, 300]
buttons = "charms"
)";
        const std::map<std::string, std::string> props{{"plaque", std::string(wallPlaque)},
                                                       {"lamp", std::string(chainLamp)}};
        if (one.refusal.empty())
            EXPECT_NO_THROW(baked(levelRules, scene, props));
        else
            EXPECT_THAT([&] { baked(levelRules, scene, props); },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr(std::string(one.refusal))));
    }
}

// A box whose lid opens on a drop, with the outline of a grip drawn beside it, where the grip goes.
constexpr std::string_view gripBox =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-60 -40 120 80" data-stands="wall">
<rect x="-30" y="-30" width="60" height="60" class="wood" fill="#7a4526"/>
<g data-to="sx=0" data-pivot="-25 0"><rect x="-25" y="-25" width="50" height="50" class="wood" fill="#6a3a20"/></g>
<path d="M38 -20h14v40h-14z" fill="none" stroke="#f4e6c0" stroke-dasharray="3 2"/>
<rect data-anchor="grip" x="36" y="-22" width="18" height="44" fill="none"/>
<rect data-anchor="body" x="-58" y="-38" width="116" height="76" fill="none"/>
</svg>)";

// The box stands in the middle of the room and the camera enlarges it four times, so the grip's outline
// lies about (548, 240) on the stage, to the right of the lid.
TEST(LevelBake, ADropCountsOnThePlaceThatThePictureShowsForIt) {
    const LevelRules levelRules = level(1, {closeUp("zoom1", "main1").opensOnTap().gives(item(1)),
                                            closeUp("zoom2", "main1").opensOnDrop(item(1)).gives(item(2))});
    struct Case {
        std::string stage;
        std::string camera = "[368, 240, 184]";
        std::string complaint = "";
    };
    const std::vector<Case> cases{
        {"lock = \"none\"\non = \"grip\""},  // the prop draws the outline itself
        {"on = \"grip\""},                   // a socket in the shape of the stud
        {"lock = \"none\"\non = \"grip\"", "[290, 240, 184]",
         "zoom2: the place that \"grip-box\" shows for the drop of stage 1 runs off what takes the drop"},
        {"on = \"grip\"", "[290, 240, 184]", "runs off what takes the drop"},
    };
    for (const Case& one : cases) {
        const std::string scene =
            "setting = \"manor\"\nitems = { 1 = \"stud-oval\", 2 = \"scissors\" }\n"
            "[main1]\nshell = \"shell-study\"\n[zoom1]\nprop = \"wall-safe\"\nat = [160, 160]\n"
            "[zoom2]\nprop = \"grip-box\"\nat = [368, 240]\n"
            "camera = " +
            one.camera + "\n" + one.stage + "\n";
        const std::map<std::string, std::string> props{{"grip-box", std::string(gripBox)}};
        if (!one.complaint.empty()) {
            EXPECT_THAT([&] { baked(levelRules, scene, props); },
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr(one.complaint)))
                << one.stage;
            continue;
        }
        const Description description = baked(levelRules, scene, props);
        const std::optional<Placement> box = elementOf(description, "zoom2", "zm2_mc");
        ASSERT_TRUE(box) << one.stage;
        const std::optional<Rect>& area = clipOf(description, box->symbol)->area;
        ASSERT_TRUE(area) << one.stage;
        EXPECT_TRUE(area->contains(Point{548, 240})) << one.stage;  // the outline
        EXPECT_TRUE(area->contains(Point{368, 240})) << one.stage;  // and the lid
    }

    // A slide that the first tap pushes off the lid carries the grip's outline to about (480, 240), where
    // it waits for the second stage's drop.
    std::string sliding(gripBox);
    sliding.replace(
        sliding.find("<rect data-anchor=\"grip\""), std::string_view("<rect data-anchor=\"grip\"").size(),
        "<g data-to=\"x=40\" data-stage=\"1\"><rect x=\"-20\" y=\"-8\" width=\"16\" height=\"16\" "
        "class=\"metal\" fill=\"#c8a040\"/>\n<rect data-anchor=\"slide\" x=\"-20\" y=\"-8\" width=\"16\" "
        "height=\"16\" fill=\"none\"/></g>\n<rect data-anchor=\"grip\"");
    const LevelRules twoStages =
        level(1, {closeUp("zoom1", "main1").opensOnTap().gives(item(1)),
                  closeUp("zoom2", "main1").opensOnTap().then(5).opensOnDrop(item(1)).gives(item(2))});
    const Description slid = baked(
        twoStages,
        "setting = \"manor\"\nitems = { 1 = \"stud-oval\", 2 = \"scissors\" }\n[main1]\nshell = "
        "\"shell-study\"\n"
        "[zoom1]\nprop = \"wall-safe\"\nat = [160, 160]\n[zoom2]\nprop = \"grip-box\"\nat = [368, 240]\n"
        "camera = [368, 240, 184]\nlock = \"none\"\nthen = { lock = \"none\", on = \"slide\" }\n",
        {{"grip-box", sliding}});
    const std::optional<Placement> box = elementOf(slid, "zoom2", "zm2_mc");
    ASSERT_TRUE(box);
    const std::optional<Rect>& area = clipOf(slid, box->symbol)->area;
    ASSERT_TRUE(area);
    EXPECT_TRUE(area->contains(Point{480, 240}));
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

// A stud set into a safe's socket stays there while the bolt that follows is drawn: on its own place.
TEST(LevelBake, RefusesAStageThatWouldCoverWhatASocketHolds) {
    const LevelRules levelRules =
        level(1, {closeUp("zoom1", "main1").opensOnTap().gives(item(1)),
                  closeUp("zoom2", "main1").opensOnDrop(item(1)).then(7).opensOnTap().gives(item(2))});
    const std::string scene = R"(setting = "manor"
items = { 1 = "stud-oval", 2 = "scissors" }
[main1]
shell = "shell-study"
[zoom1]
prop = "wall-safe"
at = [200, 160]
[zoom2]
prop = "wall-safe"
at = [500, 160]
)";
    EXPECT_THAT([&] { baked(levelRules, scene + "then = { lock = \"bolt\" }\n"); },
                testing::ThrowsMessage<std::runtime_error>(
                    HasSubstr("zoom2: this stage would cover what is set in the socket before it")));
    EXPECT_NO_THROW(baked(levelRules, scene + "box = [-29, -15, 26, 29]\nthen = { lock = \"bolt\", box = [4, "
                                              "-15, 25, 29] }\n"));
}

// A label tied to its key, with its hole at `tieX`, a clue on its left and a lock on its right.
std::string label(int tieX) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-64 -44 128 88" data-stands="wall">
<rect x="-60" y="-40" width="120" height="80" rx="6" class="paper" fill="#f1e5c8"/>
<rect data-anchor="tie" x=")" +
           std::to_string(tieX - 2) + R"(" y="-2" width="4" height="4" fill="none"/>
<rect data-anchor="clue" x="-50" y="-30" width="48" height="60" fill="none"/>
<rect data-anchor="lock" x="4" y="-20" width="50" height="40" fill="none"/>
<rect data-anchor="body" x="-62" y="-42" width="124" height="84" fill="none"/>
</svg>)";
}

// A coffer whose lock lies on its front, `insideY` to `insideY + insideHeight` the opening that it gives
// into.
std::string coffer(int insideY, int insideHeight) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-84 -64 168 128" data-stands="wall">
<rect x="-80" y="-60" width="160" height="120" rx="6" class="wood" fill="#7a4526"/>
<rect data-anchor="lock" x="-40" y="4" width="80" height="40" fill="none"/>
<rect data-anchor="inside" x="-70" y=")" +
           std::to_string(insideY) + R"(" width="140" height=")" + std::to_string(insideHeight) +
           R"(" fill="none"/>
<rect data-anchor="body" x="-82" y="-62" width="164" height="124" fill="none"/>
</svg>)";
}

// A badge, a lamp or a string keeps off what its view gives or tells: a badge that would lie over a reward
// above its lock moves beside its emblem, and where no place is left, or a string's knot lies on a clue's
// marks or a lock's dials, the bake refuses.
TEST(LevelBake, RefusesABadgeOrAStringOverWhatItsViewGivesOrTells) {
    const std::string scene = R"(setting = "manor"
items = { 1 = "key-square", 2 = "stud-oval" }
[main1]
shell = "shell-study"
[zoom2]
prop = "side-table"
at = [168, 400]
[zoom3]
prop = "side-table"
at = [368, 400]
[iner1]
prop = "label"
)";
    const std::string zoom1 = "[zoom1]\nprop = \"coffer\"\nat = [200, 200]\ndials = \"charms\"\n";
    // The label carries the coffer's clue, or a lock of its own whose clue it always shows; its key opens
    // a table.
    const LevelRules labelTells =
        level(1, {closeUp("zoom3", "main1").opensOnTap().gives(item(1)), examine("iner1", item(1)).seen(),
                  closeUp("zoom1", "main1").dialLock({1, 2}, puzzlein(1)).gives(item(2)),
                  closeUp("zoom2", "main1").opensOnDrop(item(1))});
    const LevelRules labelLocks =
        level(1, {closeUp("zoom3", "main1").opensOnTap().gives(item(1)),
                  examine("iner1", item(1)).dialLock({1, 2}, puzzlein(1)).gives(item(2)),
                  closeUp("zoom2", "main1").opensOnDrop(item(1))});
    struct Case {
        const LevelRules* rules;
        int tieX, insideY, insideHeight;
        std::string complaint;  // empty: baked as it is
        std::string extra = "clue = { for = \"zm1_mc\" }\n";
    };
    const std::vector<Case> cases{
        {&labelTells, -56, -56, 52, ""},
        {&labelTells, -26, -56, 52, "iner1: the string to item 1 lies over the clue's marks"},
        {&labelLocks, -56, -56, 52, "", "dials = \"charms\"\nclue = { for = \"in1_mc\", always = true }\n"},
        {&labelLocks, 29, -56, 52, "iner1: the string to item 1 lies over the lock's dials",
         "dials = \"charms\"\nclue = { for = \"in1_mc\", always = true }\n"},
        // The reward fills an opening round the lock: no place beside its emblem is clear of it.
        {&labelTells, -56, -58, 116, "zoom1: the lock's badge lies over item 2"},
    };
    for (const Case& one : cases) {
        const std::map<std::string, std::string> props{{"label", label(one.tieX)},
                                                       {"coffer", coffer(one.insideY, one.insideHeight)}};
        const std::string tail = one.rules == &labelTells ? zoom1 : "";
        const auto bake = [&] { baked(*one.rules, scene + one.extra + tail, props); };
        if (one.complaint.empty())
            EXPECT_NO_THROW(bake()) << one.tieX;
        else
            EXPECT_THAT(bake, testing::ThrowsMessage<std::runtime_error>(HasSubstr(one.complaint)))
                << one.complaint;
    }
}

// Where the opening just above a lock holds its reward, the badge stands beside the lock's emblem, level
// with it and clear of the dials, and not over the reward.
TEST(LevelBake, ABadgeStandsBesideItsEmblemWhereAboveItWouldHideTheReward) {
    const LevelRules levelRules =
        level(1, {closeUp("zoom2", "main1").seen(),
                  closeUp("zoom1", "main1").dialLock({1, 2}, puzzle(2)).gives(item(1))});
    const std::string scene = R"(setting = "manor"
items = { 1 = "scissors" }
[main1]
shell = "shell-study"
[zoom2]
prop = "lantern-picture"
at = [560, 160]
clue = { for = "zm1_mc" }
[zoom1]
prop = "coffer"
at = [250, 240]
dials = "charms"
)";
    const auto badgeAndReward = [&](int insideY, int insideHeight) {
        const Description description = baked(levelRules, scene, {{"coffer", coffer(insideY, insideHeight)}});
        const std::map<std::string, Point> zoom1 = placesOf(description, "zoom1");
        return std::pair{zoom1.at("zm1_mc.lock1"), zoom1.at("zm1_mc.q1")};
    };
    // With nothing above the lock, the badge stands above the middle of the dials.
    const auto [aboveClear, firstDialClear] = badgeAndReward(-56, 20);
    // With the reward just above it, it moves to the emblem's side, still above the dials.
    const auto [aside, firstDial] = badgeAndReward(-56, 58);
    EXPECT_GT(aboveClear.x, firstDialClear.x);
    EXPECT_LT(aside.y, firstDial.y);
    EXPECT_GT(std::abs(aside.x - aboveClear.x), 20);
    EXPECT_GT(aside.y, aboveClear.y);
}

// A cabinet whose narrow drawer front carries the lock, and a plaque whose lock lies on its body.
constexpr std::string_view narrowDrawer =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-40 -30 80 60" data-stands="wall">
<rect x="-40" y="-30" width="80" height="60" class="wood" fill="#7a4526"/>
<g data-to="y=10"><rect x="-26" y="-18" width="52" height="36" fill="#6a3a20"/>
<rect data-anchor="lock" x="-22" y="-4" width="44" height="18" fill="none"/></g>
</svg>)";
constexpr std::string_view smallPlaque =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-20 -12 40 24" data-stands="wall">
<rect x="-20" y="-12" width="40" height="24" class="stone" fill="#8a8a80"/>
<rect data-anchor="lock" x="-16" y="-8" width="32" height="16" fill="none"/>
</svg>)";

// Buttons grown for a finger stay on what carries them, the lamps that count the presses too: framed from
// afar, they would hang beside the drawer front or the plaque, and the bake says by how much.
TEST(LevelBake, RefusesAPadGrownPastWhatCarriesIt) {
    struct Case {
        std::string_view prop;
        std::string_view camera;
        std::string_view refusal;  // empty: baked
    };
    const std::vector<Case> cases{
        {"narrow-drawer", "[500, 240, 120]", ""},
        {"narrow-drawer", "[500, 240, 480]",
         "zoom2: the lock's buttons reach 41 px past the right of the moving part of \"narrow-drawer\" "
         "(drawn at -27 -19 53 37) that carries it"},
        {"small-plaque", "[500, 240, 60]", ""},
        {"small-plaque", "[500, 240, 240]",
         "zoom2: the lock's buttons reach 39 px past the top of \"small-plaque\""},
    };
    const LevelRules levelRules =
        level(1, {closeUp("zoom1", "main1").seen(),
                  closeUp("zoom2", "main1").buttonSequence(3, {1, 2, 3}, puzzle(1))});
    for (const Case& one : cases) {
        SCOPED_TRACE(std::string(one.prop) + " " + std::string(one.camera));
        const std::string scene =
            "setting = \"manor\"\n[main1]\nshell = \"shell-study\"\n[zoom1]\nprop = \"lantern-picture\"\n"
            "at = [120, 160]\nclue = { for = \"zm2_mc\" }\n[zoom2]\nprop = \"" +
            std::string(one.prop) +
            "\"\nat = [500, 240]\nbuttons = \"charms\"\ncamera = " + std::string(one.camera) + "\n";
        const auto bake = [&] {
            baked(levelRules, scene,
                  {{"narrow-drawer", std::string(narrowDrawer)}, {"small-plaque", std::string(smallPlaque)}});
        };
        if (one.refusal.empty())
            EXPECT_NO_THROW(bake());
        else
            EXPECT_THAT(bake,
                        testing::ThrowsMessage<std::runtime_error>(HasSubstr(std::string(one.refusal))));
    }
}

// How opaque a placement is on a frame of its clip: its pose until the first keyframe, then the last
// keyframe reached.
double alphaOn(const Placement& placement, int frame) {
    double alpha = placement.pose.alpha;
    for (const Keyframe& key : placement.keys)
        if (key.frame <= frame) alpha = key.pose.alpha;
    return alpha;
}

// The bolt that waits for its turn beside a socket is not there to be tapped before the socket is filled:
// it comes as the drop ends, one piece more that arrives than where the tap needs no bolt.
TEST(LevelBake, AFasteningOfALaterStageComesAsTheStageBeforeItEnds) {
    const LevelRules levelRules =
        level(1, {closeUp("zoom1", "main1").opensOnTap().gives(item(1)),
                  closeUp("zoom2", "main1").opensOnDrop(item(1)).then(7).opensOnTap().gives(item(2))});
    const auto arriving = [&](std::string_view tap) {
        const Description description = baked(levelRules, std::string(R"(setting = "manor"
items = { 1 = "stud-oval", 2 = "scissors" }
[main1]
shell = "shell-study"
[zoom1]
prop = "wall-safe"
at = [200, 160]
[zoom2]
prop = "wall-safe"
at = [500, 160]
box = [-32, -12, 18, 24]
then = { )") + std::string(tap) + "box = [16, -12, 14, 24] }\n");
        const std::optional<Placement> safe = elementOf(description, "zoom2", "zm2_mc");
        if (!safe) throw std::runtime_error("no safe");
        const ClipSymbol& clip = *clipOf(description, safe->symbol);
        int count = 0;
        const std::function<void(const Placement&)> visit = [&](const Placement& placement) {
            if (alphaOn(placement, 1) == 0 && alphaOn(placement, clip.frames) == 1) ++count;
            for (const Placement& member : placement.members) visit(member);
        };
        for (const Placement& child : clip.children) visit(child);
        return count;
    };
    EXPECT_EQ(arriving("lock = \"bolt\", "), arriving("") + 1);
}

// An item that a level only opens, for the clue inside, is drawn as what it opens. A key, a tool or a
// screwdriver's grip reads as a thing to use, and a charm tied to the scroll as a thing for a socket: the
// player drags them about in vain. Used in a drop, either may be opened too; a grip is used as well when
// its shank goes into it.
TEST(LevelBake, RefusesAnItemThatTheRulesOnlyOpenUnlessDrawnAsWhatItOpens) {
    struct Case {
        std::string art;
        bool dropped;
        std::string complaint;    // empty: baked as it is
        bool takesADrop = false;  // its examine view opens on the drop of item 6
    };
    const std::string tool = "item 5 is drawn as a key or a tool";
    const std::vector<Case> cases{
        {"screwdriver-grip", false, tool},
        {"screwdriver-grip", true, ""},
        {"key-heart", false, tool},
        {"key-heart", true, ""},
        // A key whose tag a charm opens is still no key; a grip that its shank goes into is its tool.
        {"key-heart", false, tool, true},
        {"screwdriver-grip", false, "", true},
        {"hammer", false, tool},
        {"stud-round", false, "item 5 is drawn as stud-round tied to scroll, which the rules only open"},
        {"stud-round", true, ""},
        {"{ prop = \"scroll-case\" }", false, "drawn as scroll-case tied to scroll"},
        {"{ prop = \"scroll\" }", false, ""},
    };
    for (const Case& one : cases) {
        std::vector<Place> clips{
            closeUp("zoom1", "main1").opensOnTap().gives(item(5)).gives(item(6), puzzle(5)),
            one.takesADrop ? examine("iner1", item(5)).opensOnDrop(item(6))
                           : examine("iner1", item(5)).opensOnTap()};
        if (one.dropped) clips.push_back(closeUp("zoom2", "main1").opensOnDrop(item(5)));
        const std::string art = one.art.starts_with("{") ? one.art : "\"" + one.art + "\"";
        const std::string scene =
            studyScene("5 = " + art + "\n6 = \"screwdriver-shank\"",
                       std::string("[iner1]\nprop = \"scroll\"\n") +
                           (one.dropped ? "[zoom2]\nprop = \"side-table\"\nat = [168, 400]\n" : ""));
        const auto bake = [&] { baked(level(1, clips), scene); };
        if (one.complaint.empty())
            EXPECT_NO_THROW(bake()) << one.art << " " << one.dropped;
        else
            EXPECT_THAT(bake, testing::ThrowsMessage<std::runtime_error>(HasSubstr(one.complaint)))
                << one.art;
    }
}

// A handle and the blade that goes into it read as the halves of one screwdriver: a level that hands out both
// must join them, by an examine view of one that opens on the drop of the other. Whole pieces need no
// joining.
TEST(LevelBake, RefusesTheHalvesOfOneThingThatTheRulesNeverJoin) {
    struct Case {
        std::string handle, blade;
        bool joined;
        bool refused;
    };
    const std::vector<Case> cases{
        {"screwdriver-handle", "screwdriver-blade", false, true},
        {"screwdriver-handle", "screwdriver-blade", true, false},
        {"screwdriver-grip", "screwdriver-shank", false, false},
        {"screwdriver-handle", "screwdriver-shank", false, false},
    };
    for (const Case& one : cases) {
        // Unjoined, each piece is still used on its own, as a piece of a tool must be; joined, the whole
        // tool is.
        const LevelRules levelRules =
            one.joined
                ? level(1, {closeUp("zoom1", "main1").opensOnTap().gives(item(5)).gives(item(6), puzzle(5)),
                            examine("iner1", item(5)).opensOnDrop(item(6)).gives(item(14)),
                            closeUp("zoom2", "main1").opensOnDrop(item(14))})
                : level(1, {closeUp("zoom1", "main1").opensOnTap().gives(item(5)).gives(item(6), puzzle(5)),
                            examine("iner1", item(5)).opensOnTap(),
                            closeUp("zoom2", "main1").severalDrops({item(5), item(6)})});
        const std::string scene = studyScene(
            "5 = \"" + one.handle + "\"\n6 = \"" + one.blade + "\"\n14 = \"screwdriver\"",
            "[iner1]\nprop = \"screwdriver-kit\"\n[zoom2]\nprop = \"side-table\"\nat = [168, 400]\n");
        const auto bake = [&] { baked(levelRules, scene); };
        if (one.refused)
            EXPECT_THAT(bake, testing::ThrowsMessage<std::runtime_error>(
                                  HasSubstr("items 5 and 6 are drawn as the halves of one thing")))
                << one.handle << " " << one.blade;
        else
            EXPECT_NO_THROW(bake()) << one.handle << " " << one.blade << " " << one.joined;
    }
}

}  // namespace
}  // namespace zandrel::bake
