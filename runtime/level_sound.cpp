/*
 * Plays effects and looping music from the main package, asking the shell's switches at each call,
 * so a change shows at the next effect or the next `Soundinit`.
 */
#include "runtime/level_sound.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace zandrel {
namespace {

constexpr double volumse = 1;  // the volume of music and effects

}  // namespace

void LevelSound::playsound(std::string_view name) {
    if (host_.main_effctsound()) sound_.play(*host_.sndAD(), name, 1, volumse);
}

void LevelSound::Soundinit() {
    // The old channel is stopped first, so that a repeated call restarts the music and does not
    // lay a second copy over it.
    sound_.stop(std::exchange(mySoundChanel_, 0));
    if (host_.main_bgsoundon()) {
        mySoundChanel_ =
            sound_.play(*host_.sndAD(), "soundBg", std::numeric_limits<std::int32_t>::max(), volumse);
    } else {
        sound_.stopAll();
    }
}

}  // namespace zandrel
