// Sound through SDL2_mixer. On a machine without a sound device it plays nothing.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <string>

#include "platform/desktop/sdl.h"
#include "platform/sound/sound.h"

namespace zandrel {

class MixerSound final : public Sound {
public:
    MixerSound();
    ~MixerSound() override;
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    Channel play(const Package& package, std::string_view name, int times, double volume) override;
    void stop(Channel channel) override;
    void stopAll() override;

private:
    Mix_Chunk* decoded(const Package& package, std::string_view name);

    bool open_ = false;
    // Only the main package holds sounds, so a name is enough to know one again.
    std::map<std::string, SdlOwned<Mix_Chunk>, std::less<>> chunks_;
    // The mixer reuses its tracks; stopping a sound that has ended must not stop its successor.
    std::array<Channel, 24> tracks_{};
    Channel lastChannel_ = 0;
};

}  // namespace zandrel
