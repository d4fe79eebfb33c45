#include "runtime/level_sound.h"

#include <cstdint>
#include <limits>
#include <utility>

namespace zandrel {
namespace {

constexpr double fullVolume = 1;

}  // namespace

void LevelSound::playsound(std::string_view name) {
    if (host_.main_effctsound()) sound_.play(*host_.sndAD(), name, 1, fullVolume);
}

void LevelSound::Soundinit() {
    sound_.stop(std::exchange(music_, 0));
    if (host_.main_bgsoundon()) {
        music_ = sound_.play(*host_.sndAD(), "soundBg", std::numeric_limits<std::int32_t>::max(), fullVolume);
    } else {
        sound_.stopAll();
    }
}

}  // namespace zandrel
