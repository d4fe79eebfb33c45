// Counts the seconds of play and shows them.
#pragma once

#include <functional>
#include <string>

#include "runtime/play_context.h"

namespace zandrel {

std::string clockText(int seconds);  // "06:05"

// Ticks until the game stops; a tick that falls in a pause is skipped.
void startClock(PlayContext& play, std::function<bool()> paused);

}  // namespace zandrel
