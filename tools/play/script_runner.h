// Carries out play scripts, whose commands tools/play/README.md lists.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "tools/play/player.h"
#include "tools/play/words.h"

namespace zandrel::play {

class ScriptRunner {
public:
    explicit ScriptRunner(Hand& hand);
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // From now on, a picture goes into this folder after every command that changes the screen.
    void keepShotsIn(std::filesystem::path folder);

    void runLine(const std::string& line);
    // Whatever goes wrong is thrown as a Failure that begins with file and line.
    void runFile(const std::filesystem::path& file);

private:
    void addGestures();
    void addComingsAndGoings();
    void keepShot(const std::string& line);

    Hand& hand_;
    Device& device_;
    Player player_;
    std::map<std::string, std::function<void(Words&)>> commands_;
    std::set<std::string> restless_;  // commands after which the game is not brought to rest
    std::filesystem::path shotsFolder_;
    Image lastShot_;
    int shots_ = 0;
};

}  // namespace zandrel::play
