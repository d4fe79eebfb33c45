// A small additive synthesiser. art/sounds/instruments.toml explains its settings.
#pragma once

#include <vector>

#include "tools/bake/core/source.h"
#include "tools/bake/sound/audio.h"

namespace zandrel::bake {

struct Note {
    double start = 0;   // seconds
    double length = 0;  // until it is let go
    double pitch = 0;   // hertz
};

class Instrument {
public:
    explicit Instrument(const Table& settings);

    // Adds the note to the audio, which grows to hold it. `gain` is for the left and the right side.
    void play(const Note& note, Frame gain, Audio& audio) const;

private:
    struct Partial {
        double ratio;
        double strength;
    };

    double envelope(double time, double length) const;
    void addSine(double pitch, double level, double fading, std::vector<double>& wave) const;
    void addNoise(double pitch, double level, double fading, std::vector<double>& wave) const;

    std::vector<Partial> partials_;
    double noise_;
    double attack_;
    double decay_;
    double damping_;
    double release_;
    double chorus_;
    double glide_;
};

}  // namespace zandrel::bake
