// One run of the app through every baked level, kept as bare gestures. Replaying them measures the game
// without the time and the memory that zandrel-play spends on finding its way.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/headless/headless.h"

namespace zandrel::bench {

using Tour = std::vector<Gesture>;

std::filesystem::path packageOf(int level);
std::vector<int> bakedLevels();

// Plays the walkthroughs, one after the other.
Tour recordTour();
// A line for each gesture: the time, the point, and for a swipe the point where it ends.
void writeTour(const Tour& tour, const std::filesystem::path& file);
Tour readTour(const std::filesystem::path& file);

// Empties the folder but for the profile that a tour begins with, in which every level is unlocked.
void prepareStorage(const std::filesystem::path& folder);

// The game on a new profile, and the means to take it through a tour.
class Replay {
public:
    // Without `sound` nothing is played.
    explicit Replay(const std::filesystem::path& storage, Sound* sound = nullptr);

    // Lets game time pass until the gesture is due, and calls `draw` a few times a second meanwhile.
    void waitFor(const Gesture& gesture, const std::function<void()>& draw);
    // Returns once the game has answered, which includes any download.
    void make(const Gesture& gesture);
    // Throws unless every level was finished.
    void checkFinished() const;

    Headless& frontEnd() { return frontEnd_; }
    int level() const { return game_->levelNumber(); }
    std::string view() const;  // empty outside a level

private:
    Headless frontEnd_;
    Platform platform_;
    std::optional<Game> game_;
    std::size_t finished_ = 0;
};

}  // namespace zandrel::bench
