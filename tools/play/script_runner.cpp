/*
 * Runs play scripts line by line through a table from command names to functions, which the
 * constructor fills. A line passes through optional prefixes, the command itself, a rest for the
 * game and, if a folder is set, a picture of the screen. The functions take their arguments from
 * the same Words object that gave the name, so the order in which they read is the syntax of the
 * command.
 */
#include "tools/play/script_runner.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "puzzles/tiles.h"
#include "tools/play/expectations.h"
#include "tools/play/failure.h"
#include "tools/play/solve.h"

namespace zandrel::play {

// The commands capture this, which is why the class forbids copying: a copy's commands would still
// drive the runner they were made in.
ScriptRunner::ScriptRunner(Hand& hand) : hand_(hand), device_(hand.device()), player_(hand) {
    addGestures();
    addComingsAndGoings();
    commands_["expect"] = [this](Words& words) { expect(device_, words); };
    commands_["shot"] = [this](Words& words) { device_.frontEnd().screenshot(words.word()); };
    // Empty because runLine brings the game to rest after the command anyway.
    commands_["rest"] = [](Words&) {};
    commands_["wait"] = [this](Words& words) {
        device_.frontEnd().wait(std::chrono::milliseconds(words.number()));
    };
    // The same without coming to rest afterwards, so that a shot catches what shows only for a while.
    commands_["elapse"] = commands_["wait"];
    // Elapse shares the code of wait and differs only by this entry, which runLine consults by
    // name.
    restless_.insert("elapse");
}

void ScriptRunner::addGestures() {
    commands_["visit"] = [this](Words& words) { player_.visit(words.word()); };
    commands_["tap"] = [this](Words& words) { hand_.tap(words.word()); };
    commands_["examine"] = [this](Words& words) { hand_.examine(words.number()); };
    commands_["solve"] = [this](Words&) { player_.solvePuzzle(); };
    commands_["touch"] = [this](Words& words) { device_.frontEnd().tap(words.point()); };
    commands_["swipe"] = [this](Words& words) {
        // Read in a statement of its own because C++ leaves the evaluation order of arguments
        // open. With both reads inside the call, the two ends could change places. The commands
        // below that take two arguments do the same.
        const Point from = words.point();
        device_.frontEnd().swipe(from, words.point());
    };
    commands_["drag"] = [this](Words& words) {
        const int item = words.number();
        hand_.drag(item, words.word());
    };
    commands_["dials"] = [this](Words& words) {
        const std::string lock = words.word();
        player_.turnDials(lock, words.numbers());
    };
    commands_["buttons"] = [this](Words& words) {
        const std::string clip = words.word();
        std::vector<std::string> buttons;
        for (const int button : words.numbers()) buttons.push_back(numbered("q", button));
        player_.tapInTurn(clip, buttons);
    };
    commands_["type"] = [this](Words& words) {
        const std::string keyboard = words.word();
        // The keys include the one that enters the word, so a script need not tap it.
        player_.tapInTurn(keyboard, keysFor(words.word()));
    };
}

void ScriptRunner::addComingsAndGoings() {
    commands_["level"] = [this](Words& words) { player_.beginLevel(words.number()); };
    commands_["choose"] = [this](Words& words) { player_.chooseLevel(words.number()); };
    commands_["start"] = [this](Words&) { device_.start(); };
    commands_["enter"] = [this](Words&) { player_.enterLevel(); };
    commands_["resume"] = [this](Words&) { player_.resume(); };
    commands_["dismiss"] = [this](Words&) { player_.dismissDialogs(); };
    commands_["restart"] = [this](Words&) {
        device_.start();
        player_.enterLevel();
    };
    for (const auto& [name, event] : {std::pair{"back", LifecycleEvent::backKey},
                                      {"deactivate", LifecycleEvent::deactivate},
                                      {"activate", LifecycleEvent::activate},
                                      {"idle", LifecycleEvent::idle},
                                      {"exiting", LifecycleEvent::exiting}}) {
        // The event is copied into the command because the list it comes from is gone once the
        // loop ends.
        commands_[name] = [this, sent = event](Words&) { device_.frontEnd().send(device_.game(), sent); };
    }
}

void ScriptRunner::runLine(const std::string& line) {
    Words words(line);
    // A line without words neither rests the game nor takes a picture.
    if (words.empty()) return;
    // The prefixes are looked for in this order, so a line that uses both puts hurry before try.
    const bool hurries = words.skip("hurry");
    const bool tries = words.skip("try");
    const std::string name = words.word();
    const auto command = commands_.find(name);
    if (command == commands_.end()) throw Failure("expected a command, found \"" + name + "\"");

    try {
        command->second(words);
        words.end();
    } catch (const OutOfReach&) {
        // With try, a target out of reach is forgiven, and the line still ends with its rest and
        // picture. Other exceptions pass through either way.
        if (!tries) throw;
    }
    if (!hurries && !restless_.contains(name)) hand_.rest();
    if (!shotsFolder_.empty()) keepShot(line);
}

void ScriptRunner::runFile(const std::filesystem::path& file) {
    std::ifstream script(file);
    // On some systems a directory opens as a stream and merely yields no lines, so it would pass
    // for an empty script.
    if (!script || std::filesystem::is_directory(file)) throw Failure(file.string() + ": cannot be read");
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines count too, so the number matches the file. A failure on the third line of
        // "a.play" begins with "a.play:3: " and ends the run.
        ++number;
        try {
            runLine(line);
        } catch (const std::exception& error) {
            throw Failure(file.string() + ":" + std::to_string(number) + ": " + error.what());
        }
    }
}

void ScriptRunner::keepShotsIn(std::filesystem::path folder) {
    // Comes first because it throws if the folder cannot be made, and then the old setting stays
    // in force.
    std::filesystem::create_directories(folder);
    shotsFolder_ = std::move(folder);
}

void ScriptRunner::keepShot(const std::string& line) {
    const Image& screen = device_.frontEnd().screen();
    // An unchanged screen uses up no number, so the pictures are numbered without gaps.
    if (screen == lastShot_) return;
    lastShot_ = screen;

    constexpr std::size_t longestTitle = 40;
    std::string title = Words(line).text().substr(0, longestTitle);
    // The parameter is an unsigned char because isalnum is undefined for negative values, which a
    // plain char may hold. A first picture after "tap zoom3" is named "001-tap-zoom3.png".
    std::ranges::replace_if(
        title, [](unsigned char c) { return std::isalnum(c) == 0 && c != '_'; }, '-');
    std::ostringstream name;
    name << std::setw(3) << std::setfill('0') << ++shots_ << '-' << title << ".png";
    writePng(screen, shotsFolder_ / name.str());
}

}  // namespace zandrel::play
