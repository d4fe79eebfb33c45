/*
 * Decodes each sound on first use, keeps it by name and plays it on a free mixer track. Callers
 * get a fresh number for each playing, not the track, and stop() looks that number up in tracks_.
 */
#include "platform/desktop/mixer_sound.h"

#include <algorithm>

#include "platform/packages/package.h"

namespace zandrel {
namespace {

constexpr int bufferFrames = 1024;
constexpr int everyTrack = -1;
// A loop begins in the middle of its own echo, which would click.
constexpr int loopFadeInMs = 250;

}  // namespace

MixerSound::MixerSound()
    : open_(Mix_OpenAudioDevice(soundSampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) == 0) {
    if (open_) Mix_AllocateChannels(static_cast<int>(tracks_.size()));
}

MixerSound::~MixerSound() {
    // Chunks must be freed while the mixer is open; left to the member's own destructor, they
    // would go after Mix_CloseAudio().
    chunks_.clear();
    if (open_) Mix_CloseAudio();
}

Mix_Chunk* MixerSound::decoded(const Package& package, std::string_view name) {
    const auto& sounds = package.description().sounds;
    const auto entry = sounds.find(name);
    if (entry == sounds.end()) return nullptr;
    // A sound that cannot be read or decoded stays here as null, so it is not tried again.
    const auto [chunk, isNew] = chunks_.try_emplace(entry->first, nullptr, Mix_FreeChunk);
    if (const auto file = isNew ? package.read(entry->second) : std::nullopt) {
        chunk->second.reset(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1));
    }
    return chunk->second.get();
}

Sound::Channel MixerSound::play(const Package& package, std::string_view name, int times, double volume) {
    if (!open_) return 0;
    Mix_Chunk* chunk = decoded(package, name);
    const int track = Mix_GroupAvailable(everyTrack);
    if (!chunk || track < 0) return 0;

    Mix_Volume(track, static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
    // The mixer counts repeats after the first playing: 3 times means 2 loops.
    if (times > 1) {
        Mix_FadeInChannel(track, chunk, times - 1, loopFadeInMs);
    } else {
        Mix_PlayChannel(track, chunk, 0);
    }
    return tracks_.at(track) = ++lastChannel_;
}

void MixerSound::stop(Channel channel) {
    const auto track = std::ranges::find(tracks_, channel);
    // 0 stands for nothing played, but also fills unused tracks, so it must not match.
    if (channel != 0 && track != tracks_.end()) Mix_HaltChannel(static_cast<int>(track - tracks_.begin()));
}

void MixerSound::stopAll() {
    if (open_) Mix_HaltChannel(everyTrack);
}

}  // namespace zandrel
