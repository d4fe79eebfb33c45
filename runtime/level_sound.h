// A level's effects and music, which come from the main package and follow the shell's two switches.
#pragma once

#include <string_view>

#include "runtime/level_host.h"

namespace zandrel {

class LevelSound {
public:
    LevelSound(Sound& sound, const LevelHost& host) : sound_(sound), host_(host) {}

    void playsound(std::string_view name);
    void Soundinit();  // starts the music from its beginning, or silences everything if music is off
    void stopAll() { sound_.stopAll(); }

private:
    Sound& sound_;
    const LevelHost& host_;
    Sound::Channel mySoundChanel_ = 0;  // where the music plays
};

}  // namespace zandrel
