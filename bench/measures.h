// The measures, each of which prints its rows beside the bars that the game should meet.
#pragma once

#include "bench/tour.h"

namespace zandrel::bench {

// Taps and entries into levels, against the decoding of a picture. The games are saved in `storage`.
void measureAnswers(const Tour& tour, const std::filesystem::path& storage);
// Opens a window and the sound device. Call it in a process that has done nothing else.
void measureMemory(const Tour& tour, const std::filesystem::path& storage);
void measurePackages();
void measureWalkthroughs();

}  // namespace zandrel::bench
