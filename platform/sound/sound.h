// Plays the sounds of a package, each on a channel of its own.
#pragma once

#include <cstdint>
#include <string_view>

namespace zandrel {

class Package;

// Sounds are baked at this rate and mixed at it, so that none is resampled when it is loaded.
inline constexpr int soundSampleRate = 24000;

class Sound {
public:
    using Channel = std::uint64_t;  // 0 names nothing

    virtual ~Sound() = default;

    // A name that the package lacks plays nothing.
    virtual Channel play(const Package& package, std::string_view name, int times, double volume) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
};

}  // namespace zandrel
