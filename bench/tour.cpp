/*
 * Records the walkthroughs as gestures, stores them as text and replays them on a new profile.
 * recordTour() drives the game by script and takes the gestures from the front end; writeTour()
 * and readTour() carry them from one process to another. For each gesture, a Replay needs
 * waitFor() and then make(), and checkFinished() at the end tells whether the game kept in step.
 */
#include "bench/tour.h"

#include <fstream>
#include <sstream>

#include "levels/levels.h"
#include "shell/profile.h"
#include "tools/play/script_runner.h"
#include "tools/play/walkthrough.h"

namespace zandrel::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

void unlockAll(Storage& storage) {
    PlayerProfile profile(storage);
    for (const int level : levelNumbers()) profile.set(PlayerProfile::unlock, level, true);
    if (!profile.saveMainData()) throw std::runtime_error("cannot write the profile");
}

Platform withSound(const Platform& platform, Sound* sound) {
    return {platform.stage,   sound ? *sound : platform.sound,
            platform.storage, platform.network,
            platform.links,   platform.system};
}

}  // namespace

fs::path packageOf(int level) {
    return fs::path(ZANDREL_PACKAGES_DIR) / (level == 1 ? "Asset" : "packages") /
           ("Tolvar" + std::to_string(level) + ".zip");
}

std::vector<int> bakedLevels() {
    std::vector<int> levels = levelNumbers();
    std::erase_if(levels, [](int level) { return !fs::exists(packageOf(level)); });
    // Lets callers take front() of the result without a check.
    if (levels.empty()) throw std::runtime_error("no level is baked");
    return levels;
}

Tour recordTour() {
    play::Device device({.packages = ZANDREL_PACKAGES_DIR});
    play::Hand hand(device);
    play::ScriptRunner runner(hand);
    device.startAfresh(1);
    unlockAll(device.frontEnd().storage());
    device.start();
    for (const int level : bakedLevels()) {
        runner.runLine("choose " + std::to_string(level));
        runner.runLine("tap btnPlay");
        for (const std::string& move : play::walkthroughMoves(level))
            if (!move.starts_with("expect coins")) runner.runLine(move);
        runner.runLine("tap Homebtn");
    }
    return device.frontEnd().gestures();
}

void writeTour(const Tour& tour, const fs::path& file) {
    std::ofstream lines(file);
    // 17 digits are enough for a double to come back unchanged.
    lines.precision(17);
    for (const auto& [at, from, to] : tour) {
        lines << at.count() << ' ' << from.x << ' ' << from.y;
        if (to) lines << ' ' << to->x << ' ' << to->y;
        lines << '\n';
    }
    // Flushing first brings out errors that buffered writing hides; a file that did not open fails
    // here too.
    if (!lines.flush()) throw std::runtime_error("cannot write " + file.string());
}

Tour readTour(const fs::path& file) {
    Tour tour;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::int64_t at = 0;
        Point from;
        words >> at >> from.x >> from.y;
        tour.push_back({std::chrono::milliseconds(at), from});
        // A tap's line has no more words, so reading fails and `to` stays unset.
        if (Point to; words >> to.x >> to.y) tour.back().to = to;
    }
    return tour;
}

void prepareStorage(const fs::path& folder) {
    // Deletes whatever the folder holds, so it must be one that nothing else uses.
    fs::remove_all(folder);
    FileStorage storage(folder);
    unlockAll(storage);
}

Replay::Replay(const fs::path& storage, Sound* sound)
    : frontEnd_(storage), platform_(withSound(frontEnd_.platform(), sound)) {
    // Comes before the game is made, which then starts on the unlocked profile.
    prepareStorage(storage);
    frontEnd_.stage().run([this] { game_.emplace(platform_, Configuration{}, ZANDREL_PACKAGES_DIR); });
}

void Replay::waitFor(const Gesture& gesture, const std::function<void()>& draw) {
    while (frontEnd_.stage().now() < gesture.at) {
        // The last step is cut to fit: 600 ms left are waited as 250, 250 and 100.
        frontEnd_.wait(std::min(250ms, gesture.at - frontEnd_.stage().now()));
        draw();
    }
}

void Replay::make(const Gesture& gesture) {
    // The view has to be read before the gesture, which may leave the level. A level counts as
    // finished when a gesture leads from "cong" to outside any level.
    const bool wasFinished = view() == "cong";
    if (gesture.to) {
        frontEnd_.swipe(gesture.from, *gesture.to);
    } else {
        frontEnd_.tap(gesture.from);
    }
    frontEnd_.wait(0ms);
    if (wasFinished && level() == 0) ++finished_;
}

void Replay::checkFinished() const {
    if (finished_ != bakedLevels().size())
        throw std::runtime_error("the replay went astray after " + std::to_string(finished_) + " levels");
}

std::string Replay::view() const {
    const Clip* timeline = game_->levelTimeline();
    return timeline ? std::string(timeline->currentLabel()) : "";
}

}  // namespace zandrel::bench
