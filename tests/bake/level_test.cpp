// The bake of a small level: what it refuses, and that its pictures follow the rules.
#include <gmock/gmock.h>

#include <set>

#include "runtime/shapes.h"
#include "tests/support/temporary_folder.h"
#include "tools/bake/level/bake_level.h"
#include "tools/bake/level/clip_plan.h"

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

Description baked(const LevelRules& levelRules, std::string_view scene) {
    const TemporaryFolder project;
    std::filesystem::create_directory_symlink(std::filesystem::path(ZANDREL_SOURCE_DIR) / "art",
                                              project.path() / "art");
    std::filesystem::create_directories(project.path() / "levels/tolvar1");
    project.write("levels/tolvar1/scene.toml", scene);
    Sources sources;
    PackageBuilder package;
    bakeLevel(levelRules, sources, project.path(), package);
    return package.description();
}

// A picture is named after what it shows.
std::set<std::string> picturesOf(const Description& description, const std::string& view) {
    const auto clip = [&](const std::string& name) {
        return std::get_if<ClipSymbol>(&description.symbols.at(name));
    };
    const ClipSymbol* gameMc =
        clip(clip(clip(description.root)->children.front().symbol)->children.front().symbol);
    std::set<std::string> pictures;
    const std::function<void(const Placement&)> collect = [&](const Placement& placement) {
        for (const Placement& member : placement.members) collect(member);
        if (placement.symbol.empty()) return;
        if (std::holds_alternative<PictureSymbol>(description.symbols.at(placement.symbol)))
            pictures.insert(placement.symbol);
        if (const ClipSymbol* inner = clip(placement.symbol))
            for (const Placement& child : inner->children) collect(child);
    };
    for (const Placement& placement : gameMc->children)
        if (placement.firstFrame == gameMc->labels.at(view)) collect(placement);
    return pictures;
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
    };
    for (const Case& one : cases) {
        std::string scene(soundScene);
        scene.replace(scene.find(one.sound), one.sound.size(), one.faulty);
        EXPECT_THAT([&] { baked(smallLevel(), scene + one.appended); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(one.complaint)));
    }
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
