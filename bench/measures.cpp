// zandrel-bench: plays every level headless, and prints how quick and how large the game is beside the
// bars it should meet.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "levels/levels.h"
#include "runtime/rules_lookup.h"
#include "shell/profile.h"
#include "tools/play/script_runner.h"
#include "tools/play/walkthrough.h"

namespace zandrel::play {
namespace {

namespace fs = std::filesystem;

constexpr double windowScale = 2;  // the size at which the pictures are baked
constexpr double megabyte = 1e6;

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

void report(const char* what, double value, const char* unit, double bar = 0) {
    std::printf("%-58s %8.1f %-3s", what, value, unit);
    if (bar > 0) std::printf("  bar %7.1f  %s", bar, value <= bar ? "ok" : "MISSED");
    std::printf("\n");
}

double residentMegabytes() {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / megabyte;
}

fs::path packageOf(int level) {
    return fs::path(ZANDREL_PACKAGES_DIR) / (level == 1 ? "Asset" : "packages") /
           ("Tolvar" + std::to_string(level) + ".zip");
}

// The yardstick: the median over the backdrops of a few levels.
double decodingMilliseconds() {
    std::vector<double> times;
    for (const int level : levelNumbers()) {
        if (level % 5 != 1) continue;
        std::ifstream file(packageOf(level), std::ios::binary);
        const auto package = Package::open({std::istreambuf_iterator<char>(file), {}});
        for (const auto& [name, symbol] : package->description().symbols) {
            const auto* picture = std::get_if<PictureSymbol>(&symbol);
            if (!picture || picture->bounds.height != stageBounds.height) continue;
            const Bytes webp = package->read(picture->file).value();
            times.push_back(millisecondsOf([&] { decodeWebp(webp); }));
        }
    }
    return percentile(times, 0.5);
}

struct Session {
    Device device{{.packages = ZANDREL_PACKAGES_DIR}};
    Hand hand{device};
    ScriptRunner runner{hand};
};

// One run of the app through all levels, with every picture drawn as a window would.
class WatchedRun {
public:
    WatchedRun() {
        session_.runner.runLine("start");
        Storage& storage = session_.device.frontEnd().storage();
        PlayerProfile profile(storage);
        for (const int level : levelNumbers()) profile.set(PlayerProfile::unlock, level, true);
        profile.saveMainData();
        session_.runner.runLine("start");
    }

    void play(int level) {
        const std::string button = "stagelevels.l" + std::to_string(level);
        run("choose " + std::to_string(level));
        run("tap Home_btn");
        entries.push_back(millisecondsOf([&] { run("tap " + button); }));
        run("tap btnPlay");
        peaks.push_back(0);
        for (const std::string& move : walkthroughMoves(level)) {
            if (move.starts_with("visit zoom"))
                visit(move.substr(move.find(' ') + 1));
            else if (!move.starts_with("expect coins"))
                run(move);
            peaks.back() = std::max(peaks.back(), residentMegabytes());
        }
        run("tap Homebtn");
    }

    std::vector<double> taps;     // from a tap on a hotspot to the finished picture
    std::vector<double> entries;  // from a tap on a level's button to its title screen
    std::vector<double> peaks;    // of resident memory, for each level

private:
    void run(const std::string& line) {
        session_.runner.runLine(line);
        session_.device.frontEnd().screen(windowScale);
    }

    void visit(const std::string& label) {
        const std::string& room = findView(session_.device.rules(), label)->backView;
        if (session_.device.view() != room) run("try visit " + room);
        if (!session_.hand.reaches(label)) return run("visit " + label);
        taps.push_back(millisecondsOf([&] { run("hurry tap " + label); }));
        run("rest");
    }

    Session session_;
};

void measure() {
    const std::vector<int> levels = levelNumbers();
    WatchedRun watched;
    for (const int level : levels) watched.play(level);

    const double decoding = decodingMilliseconds();
    report("decoding one full-screen picture", decoding, "ms");
    report("tap on a hotspot to the picture, median", percentile(watched.taps, 0.5), "ms");
    report("tap on a hotspot to the picture, 95th percentile", percentile(watched.taps, 0.95), "ms",
           1.5 * decoding);
    report("entering a level, median", percentile(watched.entries, 0.5), "ms");
    report("entering a level, slowest", percentile(watched.entries, 1), "ms", 5 * decoding);

    const auto few = std::min<std::ptrdiff_t>(5, std::ssize(levels));
    const double early = *std::max_element(watched.peaks.begin(), watched.peaks.begin() + few);
    report("resident memory, most in the first five levels", early, "MB", 150);
    report("resident memory, most in the last five levels",
           *std::max_element(watched.peaks.end() - few, watched.peaks.end()), "MB", 1.1 * early);

    std::uintmax_t largest = 0;
    for (const int level : levels) largest = std::max(largest, fs::file_size(packageOf(level)));
    report("largest level package", static_cast<double>(largest) / 1e3, "kB", 3000);

    const double walking = millisecondsOf([&] {
        for (const int level : levels) Session().runner.runFile(walkthroughFile(level));
    });
    report("all walkthroughs, without pictures", walking / 1000, "s", 10);
}

}  // namespace
}  // namespace zandrel::play

int main() {
    try {
        zandrel::play::measure();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
