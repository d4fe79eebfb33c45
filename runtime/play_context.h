// What all the parts of a game in progress share.
#pragma once

#include <functional>
#include <string>

#include "platform/timers/timers.h"
#include "runtime/input_lock.h"
#include "runtime/level_host.h"
#include "runtime/level_sound.h"
#include "runtime/level_state.h"
#include "runtime/rules.h"

namespace zandrel {

// What the level lends to each of its games.
struct PlaySetting {
    Stage& stage;
    Clip& gameMc;  // the level timeline
    Clip& panel;   // the in-game panel
    LevelHost& host;
    const LevelRules& rules;
    LevelState& state;
    LevelSound& sound;
};

struct PlayContext : PlaySetting {
    explicit PlayContext(const PlaySetting& setting) : PlaySetting(setting), input(gameMc), timers(stage) {}

    bool shows(std::string_view label) const { return gameMc.currentLabel() == label; }
    bool holds(const Condition& condition) const;

    InputLock input;
    Timers timers;                                  // end when the game stops
    bool stopped = false;                           // scripts still in the queue must do nothing
    std::function<void(const std::string&)> enter;  // goes to a view
    std::function<void()> endgame;
};

}  // namespace zandrel
