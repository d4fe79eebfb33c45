// zandrel-play: runs the real game without a window, by script or at random.
#include <malloc.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/play/contact_sheet.h"
#include "tools/play/script_runner.h"
#include "tools/play/walkthrough.h"
#include "tools/play/wanderer.h"

namespace {

using namespace zandrel::play;
namespace fs = std::filesystem;

// Turns an exception into a message and false, so that the caller can go on to the next script or
// still write its sheet.
bool passes(ScriptRunner& runner, const fs::path& script) {
    try {
        runner.runFile(script);
        return true;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return false;
    }
}

bool playScripts(const Folders& folders, const std::vector<fs::path>& scripts, const fs::path& shots) {
    bool allPass = true;
    int number = 0;
    for (const fs::path& script : scripts) {
        // Each script gets an app of its own. Without --storage each also gets its own temporary
        // folder, while a given folder is shared, so saves carry over from one script to the next.
        Device device(folders);
        Hand hand(device);
        ScriptRunner runner(hand);
        ++number;
        // One script writes straight into the folder given. Several use subfolders 1, 2 and so on,
        // in the order of the command line.
        if (!shots.empty()) runner.keepShotsIn(scripts.size() == 1 ? shots : shots / std::to_string(number));
        // passes() stands on the left of && so that it runs even after an earlier script has
        // failed.
        allPass = passes(runner, script) && allPass;
    }
    return allPass;
}

bool wander(const Folders& folders, int level, unsigned firstSeed, unsigned seeds) {
    // A first seed of 5 and 3 seeds play 5, 6 and 7, and the first failure ends the run.
    for (unsigned seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        // Declared outside the try block, because the handler still needs its script.
        Wanderer wanderer(folders, seed);
        try {
            wanderer.play(level);
        } catch (const std::exception& error) {
            // The moves go to standard output and the error to standard error, so the moves can be
            // redirected on their own.
            std::cout << "# Level " << level << ", seed " << seed << '\n';
            for (const std::string& line : wanderer.script()) std::cout << line << '\n';
            std::cerr << "level " << level << ", seed " << seed << ": " << error.what() << '\n';
            return false;
        }
    }
    return true;
}

// A walkthrough that fails still gets a sheet, of what it saw until then.
bool makeSheet(const Folders& folders, int level, const fs::path& file, std::size_t rows) {
    Device device(folders);
    Hand hand(device);
    ScriptRunner runner(hand);
    // Made before the walkthrough runs, so that it sees each wait from the first on, and after the
    // Hand, so that it is destroyed first.
    ContactSheet sheet(hand);
    const bool passed = passes(runner, walkthroughFile(level));
    for (const fs::path& page : sheet.write(file, rows)) std::cout << page.string() << '\n';
    return passed;
}

}  // namespace

int main(int argc, char** argv) {
    // Every start of the app reads its packages anew. Keeping freed memory spares the system clearing it.
    constexpr int keptMemory = 256 << 20;
    // With no mmap blocks, large allocations come from the heap as well, and the heap's free top
    // goes back to the system only beyond 256 MiB. Both must be set before the first app starts.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, keptMemory);

    Folders folders{.packages = ZANDREL_PACKAGES_DIR};
    std::vector<fs::path> scripts;
    fs::path shots;
    int level = 0;
    unsigned seeds = 1;
    unsigned firstSeed = 1;
    std::size_t rows = ContactSheet::usualRows;
    std::pair<int, std::string> sheet;

    CLI::App app("Plays Zandrel without a window, in virtual time.");
    auto* what = app.add_option_group("What to play");
    // Exactly one of the three options must be given, which is why the choice below can take
    // scripts as its last case.
    what->require_option(1);
    auto* scripted = what->add_option("SCRIPT", scripts, "Play scripts; see tools/play/README.md");
    auto* wanders = what->add_option("--wander", level, "Play level N at random")->type_name("N");
    auto* sheets =
        what->add_option("--sheet", sheet, "Lay out the views of level N")->type_name("N FILE.png");
    // write() cannot fill a page of no rows, so zero is refused here.
    app.add_option("--rows", rows, "Rows of tiles to a picture")->check(CLI::PositiveNumber)->needs(sheets);
    app.add_option("--seeds", seeds, "How many random games to play")->needs(wanders);
    app.add_option("--first-seed", firstSeed, "The seed of the first of them")->needs(wanders);
    app.add_option("--shots", shots, "Write a PNG here after every command that changes the picture")
        ->type_name("DIR")
        ->needs(scripted);
    app.add_option("--storage", folders.storage, "Keep the save files here")->type_name("DIR");
    app.add_option("--packages", folders.packages, "Where Asset/ and packages/ lie")->type_name("DIR");
    // Returns from main by itself after --help or a bad command line.
    CLI11_PARSE(app, argc, argv);

    try {
        const bool passed = *wanders  ? wander(folders, level, firstSeed, seeds)
                            : *sheets ? makeSheet(folders, sheet.first, sheet.second, rows)
                                      : playScripts(folders, scripts, shots);
        return passed ? 0 : 1;
    } catch (const std::exception& error) {
        // Catches what passes() does not, such as a Device that cannot be made or a page that
        // cannot be written.
        std::cerr << error.what() << '\n';
        return 1;
    }
}
