// The `expect` command of a script.
#pragma once

#include "tools/play/device.h"
#include "tools/play/words.h"

namespace zandrel::play {

// Takes the words after "expect", and throws Failure unless they are true of the game.
void expect(const Device& device, Words& words);

}  // namespace zandrel::play
