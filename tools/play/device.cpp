/*
 * Runs the game on a headless front end over a storage folder and reads its state. Starting builds
 * the front end first and the Game on top of it, and stopping takes them down in the reverse
 * order. The readers go through game() or runtimeOf, which throw when no app or no level is
 * running, so callers need no checks of their own. Saves outlast a restart because the folder
 * stays the same for the Device's whole life.
 */
#include "tools/play/device.h"

#include <cstdlib>

#include "runtime/level_runtime.h"
#include "runtime/state_keys.h"
#include "shell/profile.h"
#include "tools/play/failure.h"

namespace zandrel::play {
namespace {

std::filesystem::path makeTemporaryFolder() {
    // The game syncs its save at nearly every tap, which costs nothing where the folder is in memory.
    for (const auto& parent : {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
        // mkdtemp writes the folder's real name over the six X's in place, so it needs a string of
        // our own to change.
        std::string name = (parent / "zandrel-play-XXXXXX").string();
        if (mkdtemp(name.data()) != nullptr) return name;
    }
    throw std::runtime_error("cannot make a temporary folder");
}

// Depth first, with the path tried from each panel in turn. A hidden panel is skipped together
// with all that it holds.
Element* findInPanels(const Clip& holder, std::string_view path) {
    for (Element* child : holder.children()) {
        const auto* panel = dynamic_cast<Clip*>(child);
        if (panel == nullptr || !panel->visible()) continue;
        if (Element* found = panel->findElement(path)) return found;
        if (Element* found = findInPanels(*panel, path)) return found;
    }
    return nullptr;
}

const LevelRuntime& runtimeOf(const Game& game) {
    const auto* runtime = dynamic_cast<const LevelRuntime*>(game.level());
    if (runtime == nullptr) throw OutOfReach("expected a level, found none running");
    return *runtime;
}

}  // namespace

Device::Device(Folders folders, Configuration configuration)
    : folders_(std::move(folders)),
      configuration_(std::move(configuration)),
      ownsStorage_(folders_.storage.empty()) {
    // ownsStorage_ was set while the path was still empty, so it remembers that the folder is ours
    // to delete. A folder given by the caller is never removed.
    if (ownsStorage_) folders_.storage = makeTemporaryFolder();
}

Device::~Device() {
    // The game must be gone before its folder is. The error code keeps a failed removal from
    // throwing out of the destructor.
    stop();
    std::error_code ignored;
    if (ownsStorage_) std::filesystem::remove_all(folders_.storage, ignored);
}

void Device::stop() {
    game_.reset();
    frontEnd_.reset();
}

void Device::start() {
    stop();
    frontEnd_ = std::make_unique<Headless>(folders_.storage);
    frontEnd_->stage().run(
        [this] { game_ = std::make_unique<Game>(frontEnd_->platform(), configuration_, folders_.packages); });
}

void Device::startAfresh(int level) {
    stop();
    // The old app is stopped before this, so it cannot write its own profile over the new one, and
    // the new one is saved before start() so that the game finds it. A missing file is no error
    // here.
    std::filesystem::remove(folders_.storage / profileFile);
    FileStorage storage(folders_.storage);
    PlayerProfile profile(storage);
    profile.set(PlayerProfile::unlock, level, true);
    if (!profile.saveMainData())
        throw Failure("expected to write a new profile, found the storage refusing it");
    start();
}

Game& Device::game() const {
    if (!running()) throw Failure("expected a running app, found no \"level\" or \"start\" before this");
    return *game_;
}

Headless& Device::frontEnd() const {
    game();
    return *frontEnd_;
}

Clip& Device::timeline() const {
    // Called only for its exception when no level runs.
    runtimeOf(game());
    return *game_->levelTimeline();
}

const LevelRules& Device::rules() const {
    return runtimeOf(game()).rules();
}

std::optional<int> Device::valueOf(const std::string& key) const {
    const LevelState& state = runtimeOf(game()).state();
    // Flags come back as 1 or 0, so a caller can compare them like counters. The kind of a key is
    // judged by its name alone.
    if (key.ends_with("Skip")) return state.flag(Key{key}) ? 1 : 0;
    if (key != "timeCount" && !isCounterKey(key)) return std::nullopt;
    return state.value(Key{key});
}

std::vector<int> Device::items() const {
    return runtimeOf(game()).items();
}

std::string Device::view() const {
    return inLevel() ? std::string(timeline().currentLabel()) : "";
}

Element* Device::find(std::string_view path) const {
    // The order decides between equal names: level timeline, shell, advert, and the level's panels
    // last. game() comes first and throws if nothing runs, which makes the later uses of game_
    // valid.
    for (const Clip* root : {game().levelTimeline(), &game_->shellRoot(), game_->advertOverlay()}) {
        Element* found = root != nullptr ? root->findElement(path) : nullptr;
        // The shell's screen lies unseen beneath a level, whose panels use some of the same names.
        if (found != nullptr && inLevel() && found->parent() == &game_->shellRoot()) {
            if (Element* above = findInPanels(timeline(), path)) return above;
        }
        if (found != nullptr) return found;
    }
    return inLevel() ? findInPanels(timeline(), path) : nullptr;
}

}  // namespace zandrel::play
