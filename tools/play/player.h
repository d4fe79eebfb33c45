// What a player does in several gestures. The game rests between them, but not after the last.
#pragma once

#include <string>
#include <vector>

#include "tools/play/hand.h"

namespace zandrel::play {

class Player {
public:
    explicit Player(Hand& hand) : hand_(hand), device_(hand.device()) {}

    // ---- Getting in and out

    void beginLevel(int number);   // on a new profile
    void chooseLevel(int number);  // as far as the tap on its button
    void leaveLevel();
    // From any screen of the shell into the level begun last: by Continue if it is offered, else by Play.
    void enterLevel();
    void resume();
    void dismissDialogs();

    // ---- In a level

    void visit(const std::string& label);
    void turnDials(const std::string& lock, const std::vector<int>& values);
    void tapInTurn(const std::string& clip, const std::vector<std::string>& parts);
    void solvePuzzle();

private:
    void openLevel();
    void tapAndRest(const std::string& path);

    Hand& hand_;
    Device& device_;
    int level_ = 1;
};

// The button that puts away the topmost dialog; null if none is open.
const Clip* dismissButton(const Game& game);

// The steps of the script on the frame that a clip of the view on show stands on, whatever their conditions.
std::vector<const Step*> stepsOnShow(const Device& device, const PuzzleClip& clip);

}  // namespace zandrel::play
