// Stereo sound while it is being made, and the steps that finish it.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/bytes.h"
#include "platform/sound/sound.h"

namespace zandrel::bake {

using Frame = std::array<double, 2>;  // left, right
using Audio = std::vector<Frame>;

std::size_t framesIn(double seconds);

// Lengthens the sound by the hall's echo.
void addReverb(Audio& audio, double amount);
// Lays all that follows `length` over the beginning, so that the sound runs into itself without a seam.
void foldIntoLoop(Audio& audio, std::size_t length);
// Cuts off the inaudible end.
void trimSilence(Audio& audio);
void normalise(Audio& audio, double peak);

Bytes encodeWav(const Audio& audio);

}  // namespace zandrel::bake
