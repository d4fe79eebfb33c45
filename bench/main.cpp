// zandrel-bench: the steps of scripts/bench that need the game's own code.
#include <CLI/CLI.hpp>
#include <iostream>

#include "bench/measures.h"

namespace zandrel::bench {
namespace {

int run(int argc, char** argv) {
    std::filesystem::path folder;
    // A function, since `folder` is still empty here and gets its value during parsing.
    const auto tourFile = [&] { return folder / "tour"; };

    CLI::App command{"Measures how quick and how large the game is. scripts/bench runs every step.",
                     "zandrel-bench"};
    command.add_option("folder", folder, "A scratch folder on a real disk, shared by the steps")
        ->required()
        ->check(CLI::ExistingDirectory);
    command.require_subcommand(1);
    // Callbacks run inside CLI11_PARSE once the options are read. In a new folder `record` comes
    // first: the other two steps read the `tour` it writes.
    command.add_subcommand("record", "Writes `tour`, and `profile` for it to begin with")->callback([&] {
        writeTour(recordTour(), tourFile());
        prepareStorage(folder / "profile");
    });
    command.add_subcommand("speed", "Times the tour, and the walkthroughs")->callback([&] {
        measureAnswers(readTour(tourFile()), folder / "saves");
        measurePackages();
        measureWalkthroughs();
    });
    command.add_subcommand("memory", "Plays the tour in a window")->callback([&] {
        measureMemory(readTour(tourFile()), folder / "saves");
    });
    // Returns at once with CLI11's exit code on a bad command line. Exceptions thrown by a step,
    // such as a replay gone astray, pass through to main().
    CLI11_PARSE(command, argc, argv);
    return 0;
}

}  // namespace
}  // namespace zandrel::bench

int main(int argc, char** argv) {
    try {
        return zandrel::bench::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "zandrel-bench: " << error.what() << '\n';
        return 1;
    }
}
