// A careless player who knows the answers. All that it does is a line of script, so a game can be replayed.
#pragma once

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tools/play/script_runner.h"

namespace zandrel::play {

class Wanderer {
public:
    Wanderer(const Folders& folders, unsigned seed);

    // Plays the level to its end. Throws if that cannot be done, or the game goes wrong on the way.
    void play(int level);
    const std::vector<std::string>& script() const { return script_; }

private:
    void takeTurn(bool careless);
    std::string nextMove(bool careless);
    std::string wayOut();
    std::string blunder();
    void interrupt();
    void getBackIntoPlay();
    bool noteProgress();

    void run(const std::string& line);
    bool finished() const { return device_.view() == "cong"; }
    // Not the standard distributions, whose results differ from one library to the next.
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    bool chance(int percent) { return below(100) < percent; }

    Device device_;
    Hand hand_{device_};
    ScriptRunner runner_{hand_};
    std::mt19937 random_;
    std::vector<std::string> script_;
    std::set<std::string> tried_;         // since this view was entered or anything changed
    std::map<std::string, int> lastUse_;  // of each way out, as a line number of the script
    std::vector<int> progress_;           // the items and counters, when last looked at
};

}  // namespace zandrel::play
