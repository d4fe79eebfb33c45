// A baked level (the first, unless a test picks other rules) under a stand-in shell, played through the
// pointer.
#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "levels/levels.h"
#include "platform/headless/headless.h"
#include "runtime/level_runtime.h"
#include "tests/support/temporary_folder.h"

namespace zandrel {

// Stands in for the shell. Questions are answered from the public fields, which a test may change
// in mid-game, and the button and progress requests are written to `calls` in the order they
// arrive. Leaving and skipping go through stored callbacks instead and leave no entry there.
class FakeHost final : public LevelHost {
public:
    int tcoin() const override { return coins; }
    const std::string& main_languge() const override { return language; }
    bool main_bgsoundon() const override { return music; }
    bool main_effctsound() const override { return effects; }
    bool NewPromo() const override { return true; }
    int moregamespromo1() const override { return promotion; }
    void setMoregamespromo1(int frame) override { promotion = frame; }
    std::shared_ptr<const Package> sndAD() const override { return mainPackage; }

    // `onLeave` must hold a function by the time the level is left, because calling an empty
    // std::function throws.
    void backhomefunction() override { onLeave(); }
    void levelgame_storebtn_fun() override { calls.emplace_back("store"); }
    // The answer is left to the test, which runs `skip` when it wants or not at all. An empty
    // `skip` therefore shows that no dialog was asked for.
    void skipPuzzle(std::function<void(bool)> callback) override { skip = std::move(callback); }
    void WalkThroughfun(int level) override { note("walkthrough", level); }
    void rateusfun(int level) override { note("rate", level); }
    void Moregamesfun() override { calls.emplace_back("more games"); }
    void Gameapp_moregamebtn_fun(int product) override { note("product", product); }
    void LevelGamepopMcFun() override { calls.emplace_back("pause"); }
    void app_settingbtn_fun() override { calls.emplace_back("settings"); }
    void app_gamestartgameentrydatasavefun() override { calls.emplace_back("entered"); }
    void app_gamestardatasavefun(int stars) override { note("stars", stars); }
    void app_gamerewardcoinsavefun(int stars) override { note("reward", stars); }
    // Setting `profileWritable` to false plays a profile that cannot be written, so that the level
    // has to keep its own save.
    bool saveMainData() override { return profileWritable; }

    int coins = 100;
    std::string language = "english";
    bool music = true;
    bool effects = true;
    int promotion = 0;
    bool profileWritable = true;
    std::shared_ptr<const Package> mainPackage;
    std::function<void()> onLeave;
    std::function<void(bool)> skip;  // the open skip dialog's callback
    std::vector<std::string> calls;

private:
    // Call and number become one string, so a test compares a rating of 3 as "stars 3".
    void note(const std::string& call, int number) { calls.push_back(call + " " + std::to_string(number)); }
};

class LevelTest : public testing::Test {
protected:
    using Keys = std::initializer_list<std::pair<const char*, int>>;
    static constexpr const char* saveFile = "Tolvar1.config";

    LevelTest();
    ~LevelTest() override;

    void openLevel();  // as far as its title screen
    void killApp();    // without any save
    void newGame();
    void continueGame();
    void writeSave(const std::string& view, Keys keys = {}, const std::vector<int>& items = {});
    void continueAt(const std::string& view, Keys keys = {}, const std::vector<int>& items = {});

    // Paths start at the level timeline, or in one of its panels.
    Clip& clip(const std::string& path) const;
    std::string text(const std::string& name) const;
    Point pointOn(const std::string& path) const;
    Point slotOf(int item) const;

    // `touch` and `drop` take no time; the others wait until the game is at rest.
    void touch(const std::string& path) { front.tap(pointOn(path)); }
    // The swipe starts at the item's slot in the strip, so the item must be held, and it ends at
    // the middle of the target's bounds on the stage.
    void drop(int item, const std::string& path) {
        front.swipe(slotOf(item), clip(path).stageBounds().centre());
    }
    void tap(const std::string& path);
    void drag(int item, const std::string& path);
    // The assertion returns from this function only: a test that does not settle is marked as
    // failed but runs on.
    void settle() { ASSERT_TRUE(front.settle()); }
    void wait(int milliseconds) { front.wait(std::chrono::milliseconds(milliseconds)); }

    std::string view() const { return std::string(level->gameMc()->currentLabel()); }
    int value(const std::string& key) const { return level->state().value({key}); }
    bool inputOn() const { return level->gameMc()->mouseChildren(); }
    std::vector<int> shownItems() const;  // as the strip shows them; 0 for a gap
    // When the read yields nothing the result is an empty record, so a size of 0 does not tell a
    // missing file from an emptied one.
    Record savedRecord() { return front.storage().read(saveFile).value_or(Record{}); }

    // The order of these members matters. `front` is built from the folder's path, and on
    // destruction the level's pointer goes first, while the host, the stage and the folder still
    // exist.
    TemporaryFolder folder;
    Headless front{folder.path()};
    FakeHost host;
    // Held by value, so a test can replace a rule for itself alone; it does so before the level is
    // opened.
    LevelRules levelRules = rulesOf(1);
    std::shared_ptr<LevelRuntime> level;

private:
    Element* search(const std::string& path) const;
};

}  // namespace zandrel
