/*
 * Runs a level for the tests from a written save and a baked package, sends input by clip path and
 * reads results back from the clips on the stage. continueAt writes the save, drops any running
 * level, opens a new one and touches the continue button. Rules are read when a level opens, so
 * tests change levelRules first. Lookups go through search and need an open level.
 */
#include "tests/runtime/level_fixture.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "runtime/elements.h"

namespace zandrel {
namespace {

std::shared_ptr<const Package> openPackage(const std::string& name) {
    std::ifstream file(std::string(ZANDREL_PACKAGES_DIR) + "/" + name, std::ios::binary);
    // A file that did not open reads as empty bytes, so the null check below is the one place
    // where failure is reported.
    auto package = Package::open(Bytes(std::istreambuf_iterator<char>(file), {}));
    if (!package) throw std::runtime_error(name + " has not been baked");
    return package;
}

}  // namespace

LevelTest::LevelTest() {
    // Static, so the main package is read once and shared by later fixtures in the same process.
    static const auto mainPackage = openPackage("Asset/Main.zip");
    host.mainPackage = mainPackage;
    host.onLeave = [this] {
        level->saveData();
        level->release();
        // Ownership passes to the stage, so the runtime can outlive this callback. level is null
        // afterwards until openLevel runs again.
        front.stage().releaseLater(std::exchange(level, nullptr));
        front.stage().root().removeChildren();
    };
}

LevelTest::~LevelTest() {
    killApp();
}

void LevelTest::openLevel() {
    const auto package = openPackage(
        numbered(levelRules.number == 1 ? "Asset/Tolvar" : "packages/Tolvar", levelRules.number) + ".zip");
    front.stage().run([&] {
        const auto root = front.stage().make(package);
        front.stage().root().addChild(root);
        level = std::make_shared<LevelRuntime>(front.platform(), levelRules);
        level->init(root->child("gamecontainer.gameMc"), host);
    });
}

// Nothing is saved here, unlike in onLeave, so a test that wants its progress kept calls saveData
// first.
void LevelTest::killApp() {
    level.reset();
    front.stage().run([this] { front.stage().root().removeChildren(); });
}

void LevelTest::newGame() {
    openLevel();
    tap("btnPlay");
}

void LevelTest::continueGame() {
    killApp();
    openLevel();
    touch("btnContinue");
}

void LevelTest::writeSave(const std::string& view, Keys keys, const std::vector<int>& items) {
    LevelState save(front.storage(), levelRules.number);
    // Cleaning first keeps keys from an earlier save in the same storage out of this one.
    save.clean();
    save.recordView(view);
    for (const auto& [key, number] : keys) save.set({key}, number);
    save.setItems(items);
    save.saveData();
}

void LevelTest::continueAt(const std::string& view, Keys keys, const std::vector<int>& items) {
    writeSave(view, keys, items);
    continueGame();
}

Element* LevelTest::search(const std::string& path) const {
    const Clip& gameMc = *level->gameMc();
    for (const char* holderName : {"congUI", "mcGamePlayUiContainer"}) {
        const Clip* holder = gameMc.find(holderName);
        if (!holder || holder->children().empty()) continue;
        // Only the last child of each holder is searched, and before gameMc, so a path in an open
        // panel wins over the same path beneath it.
        const auto* panel = dynamic_cast<Clip*>(holder->children().back());
        if (Element* found = panel ? panel->findElement(path) : nullptr) return found;
    }
    return gameMc.findElement(path);
}

Clip& LevelTest::clip(const std::string& path) const {
    auto* found = dynamic_cast<Clip*>(search(path));
    if (!found) throw std::runtime_error("no clip " + path + " in " + view());
    return *found;
}

std::string LevelTest::text(const std::string& name) const {
    const auto* field = dynamic_cast<TextField*>(search(name));
    // A missing field gives a readable text instead of a throw, so the failed comparison names it.
    return field ? field->text() : "(no field " + name + ")";
}

Point LevelTest::pointOn(const std::string& path) const {
    const auto point = front.pointOn(clip(path));
    if (!point) throw std::runtime_error(path + " cannot be reached in " + view());
    return *point;
}

Point LevelTest::slotOf(int item) const {
    const std::vector<int> held = level->items();
    // Slots count from 1: with 3, 1, 4 held, item 1 gives slot 2. An item not held gives the slot
    // after the last, here 4.
    const auto slot = static_cast<int>(std::ranges::find(held, item) - held.begin()) + 1;
    return pointOn(numbered("mcContent.mcContainer.i", slot));
}

void LevelTest::tap(const std::string& path) {
    touch(path);
    settle();
}

void LevelTest::drag(int item, const std::string& path) {
    drop(item, path);
    settle();
}

// A slot's frame number is its item number. Hidden slots give 0 and only trailing zeros are cut,
// so 0, 2, 0, 0 becomes 0, 2 and gaps stay visible to the tests.
std::vector<int> LevelTest::shownItems() const {
    std::vector<int> shown;
    for (int number = 1; number <= inventorySlots; ++number) {
        const Clip& slot = clip(numbered("mcContent.mcContainer.i", number));
        shown.push_back(slot.visible() ? slot.currentFrame() : 0);
    }
    while (!shown.empty() && shown.back() == 0) shown.pop_back();
    return shown;
}

}  // namespace zandrel
