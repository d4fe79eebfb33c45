/*
 * Measures speed, memory and package size, and prints the figures with report(). Taps and level
 * entries are judged against a yardstick: timeTour() replays a recorded tour and decodes a screen
 * right after each timed gesture, so their bars grow and shrink with the machine. Timings keeps
 * the quickest of several rounds under the gesture's index, which is why each round must replay
 * the same tour from the same start. The other measures use bars that do not depend on decoding.
 */
#include "bench/measures.h"

#include <unistd.h>
#include <webp/decode.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>

#include "platform/desktop/mixer_sound.h"
#include "platform/desktop/window.h"
#include "tools/play/script_runner.h"
#include "tools/play/walkthrough.h"

namespace zandrel::bench {
namespace {

namespace fs = std::filesystem;

constexpr double windowScale = 2;  // the largest window that the game opens
constexpr int rounds = 3;

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Without a bar above 0 the row has no verdict. A missed bar is printed but throws nothing.
void report(const std::string& what, double value, const char* unit, double bar = 0) {
    std::printf("%-68s %7.1f %-2s", what.c_str(), value, unit);
    if (bar > 0) std::printf("  bar %6.1f  %s", bar, value <= bar ? "ok" : "MISSED");
    std::printf("\n");
}

// Times each of many cases several times, and keeps its quickest: other programs only ever add to a time.
class Timings {
public:
    void add(std::size_t which, double time) {
        // try_emplace stores the first time of a case and returns the stored one after that, so
        // both paths end in the same min.
        double& best = best_.try_emplace(which, time).first->second;
        best = std::min(best, time);
    }
    std::string count() const { return std::to_string(best_.size()); }
    double percentile(double share) const {
        std::vector<double> times;
        for (const auto& [which, time] : best_) times.push_back(time);
        std::ranges::sort(times);
        // Nearest rank, so the result is a time that was measured: with 41 cases, 0.95 gives index
        // 38, and 1 gives the slowest. Needs at least one case.
        return times.at(std::lround(share * static_cast<double>(times.size() - 1)));
    }

private:
    std::map<std::size_t, double> best_;
};

// The opaque pictures of a package that have the stage's height, and the baked scale.
std::vector<Bytes> backdropsOf(const fs::path& file, int width) {
    const auto package = Package::openFile(file);
    if (!package) throw std::runtime_error("cannot open " + file.string());
    std::vector<Bytes> backdrops;
    for (const auto& [name, symbol] : package->description().symbols) {
        const auto* picture = std::get_if<PictureSymbol>(&symbol);
        if (!picture || picture->bounds.height != stageBounds.height) continue;
        Bytes webp = package->read(picture->file).value_or(Bytes{});
        if (isOpaqueWebp(webp) && imageForWebp(webp).width == width) backdrops.push_back(std::move(webp));
    }
    return backdrops;
}

// By libwebp alone, on one thread, into memory that is already there: the game's own ways do not move the
// bars.
class Decoding {
public:
    double milliseconds(const Bytes& file) {
        return millisecondsOf(
            [&] { WebPDecodeBGRAInto(file.data(), file.size(), pixels_.data(), pixels_.size(), stride); });
    }

private:
    // Four bytes a pixel make 6400 a row. A 1472-pixel backdrop fills 5888 of them and leaves the
    // rest of the row alone, so one buffer serves both sizes.
    static constexpr int stride = 4 * 1600;
    Bytes pixels_ = Bytes(std::size_t{stride} * 960);
};

void timeDecoding(const std::vector<Bytes>& pictures, Decoding& decoding, Timings& timings) {
    for (std::size_t index = 0; const Bytes& file : pictures)
        timings.add(index++, decoding.milliseconds(file));
}

// A room, a close-up or an examined item.
bool isView(const std::string& label) {
    return label.starts_with("main") || label.starts_with("zoom") || label.starts_with("iner");
}

// The yardstick is a screen decoded right after each tap and entry that is timed, so that it meets the same
// load as they do.
void timeTour(const Tour& tour, const fs::path& storage, const std::vector<Bytes>& screens,
              Decoding& decoding, Timings& taps, Timings& entries, Timings& screen) {
    Replay replay(storage);
    const auto draw = [&] { replay.frontEnd().screen(windowScale); };
    for (std::size_t index = 0; index < tour.size(); ++index) {
        // Waiting and its drawing stay outside the timed part, which holds the gesture and the
        // picture that answers it.
        replay.waitFor(tour[index], draw);
        const std::string from = replay.view();
        const double time = millisecondsOf([&] {
            replay.make(tour[index]);
            draw();
        });
        const std::string to = replay.view();
        const bool isEntry = from.empty() && !to.empty();
        // The way back from a close-up is left out: its room is still decoded, and would flatter the figure.
        const bool goesBack = !from.starts_with("main") && to.starts_with("main");
        // From main1 to zoom3, or main1 to main2, counts; zoom3 back to main1 does not, nor does a
        // tap that leaves the view as it was.
        const bool isTap = to != from && isView(from) && isView(to) && !goesBack;
        if (isEntry) entries.add(index, time);
        if (isTap) taps.add(index, time);
        // The index picks the screen, so a gesture meets the same one in each round: with 3
        // screens, gesture 7 gets screen 1.
        if (isEntry || isTap) screen.add(index, decoding.milliseconds(screens[index % screens.size()]));
    }
    // Throws before any figure is printed if the tour did not finish the levels.
    replay.checkFinished();
}

double residentMegabytes() {
    double total = 0;
    double resident = 0;
    // The second number in statm counts resident pages: 25000 pages of 4096 bytes make 102.4 MB.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace

void measureAnswers(const Tour& tour, const fs::path& storage) {
    const auto screens = backdropsOf(fs::path(ZANDREL_PACKAGES_DIR) / "Asset" / "Main.zip", 1600);
    const auto backdrops = backdropsOf(packageOf(bakedLevels().front()), 1472);
    if (screens.empty()) throw std::runtime_error("the shell has no screen to decode");
    Decoding decoding;
    Timings screen, backdrop, taps, entries;
    for (int round = 0; round < rounds; ++round) {
        timeDecoding(backdrops, decoding, backdrop);
        timeTour(tour, storage, screens, decoding, taps, entries, screen);
    }
    std::printf("Times are by the clock, at 1600x960, saves included; each is the best of %d rounds.\n",
                rounds);
    const double yardstick = screen.percentile(0.95);
    report("yardstick: decoding a 1600x960 screen, 95th percentile of " + screen.count(), yardstick, "ms");
    report("  (median; one decode after each tap and entry below)", screen.percentile(0.5), "ms");
    report("  (decoding a level's 1472x960 backdrop, median of " + backdrop.count() + ")",
           backdrop.percentile(0.5), "ms");
    // With a yardstick of 10 ms the bar is 15 ms here and 50 ms for entering a level.
    report("tap into a view to the finished picture, 95th percentile of " + taps.count(),
           taps.percentile(0.95), "ms", 1.5 * yardstick);
    report("  (median)", taps.percentile(0.5), "ms");
    report("entering a level, check included, slowest of " + entries.count(), entries.percentile(1), "ms",
           5 * yardstick);
    report("  (median)", entries.percentile(0.5), "ms");
}

void measureMemory(const Tour& tour, const fs::path& storage) {
    // Declaration order is also lifetime: the replay goes before the sound it plays through, and
    // SDL goes last.
    const Sdl sdl;
    MixerSound sound;
    Window window(/*fullScreen=*/false);
    Replay replay(storage, &sound);
    std::map<int, double> peaks;  // by level
    const auto draw = [&] {
        SDL_PumpEvents();
        window.draw(replay.frontEnd().stage());
        if (replay.level() != 0) peaks[replay.level()] = std::max(peaks[replay.level()], residentMegabytes());
    };
    for (const Gesture& gesture : tour) {
        replay.waitFor(gesture, draw);
        replay.make(gesture);
        draw();
    }
    replay.checkFinished();

    double early = 0;
    double most = 0;
    // The map runs by rising level, so `early` stops at the highest of the first five peaks. With
    // 110 MB there and 120 MB overall, the second bar is min(121, 150) and is met.
    for (int count = 0; const auto& [level, peak] : peaks) {
        most = std::max(most, peak);
        if (++count <= 5) early = most;
    }
    report("resident memory with window and sound, peak in the first five levels", early, "MB", 150);
    report("resident memory, peak in all " + std::to_string(peaks.size()) + " levels", most, "MB",
           std::min(1.1 * early, 150.0));
}

void measurePackages() {
    std::uintmax_t largest = 0;
    for (const int level : bakedLevels()) largest = std::max(largest, fs::file_size(packageOf(level)));
    report("largest package of a level", static_cast<double>(largest) / 1e3, "kB", 3000);
}

void measureWalkthroughs() {
    const std::vector<int> levels = bakedLevels();
    const double time = millisecondsOf([&] {
        for (const int level : levels) {
            play::Device device({.packages = ZANDREL_PACKAGES_DIR});
            play::Hand hand(device);
            play::ScriptRunner(hand).runFile(play::walkthroughFile(level));
        }
    });
    // The bar of 10 s for 35 levels shrinks with their number: 7 baked levels get 2 s.
    report(std::to_string(levels.size()) + " walkthroughs, headless, without pictures", time / 1000, "s",
           10.0 * static_cast<double>(levels.size()) / 35);
}

}  // namespace zandrel::bench
