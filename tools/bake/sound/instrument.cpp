/*
 * Turns a note into samples and adds them to a shared mix. Each partial of the instrument becomes
 * either a pair of sines or a band of noise, built up in a buffer for one side. The envelope and
 * that side's gain are applied as the buffer is added, so notes may overlap and come in any order.
 */
#include "tools/bake/sound/instrument.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace zandrel::bake {
namespace {

constexpr double tick = 1.0 / soundSampleRate;
constexpr double highestPitch = 0.45 * soundSampleRate;  // anything higher would fold back as a false tone

double radiansPerFrame(double pitch) {
    return 2 * std::numbers::pi * pitch * tick;
}

double smoothStep(double progress) {
    const double x = std::clamp(progress, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

}  // namespace

Instrument::Instrument(const Table& settings)
    : noise_(settings.number("noise", 0)),
      attack_(settings.number("attack")),
      decay_(settings.number("decay", 0)),
      damping_(settings.number("damping", 0)),
      release_(settings.number("release")),
      chorus_(settings.number("chorus", 0)),
      glide_(settings.number("glide", 0)) {
    settings.allowOnly({"partials", "noise", "attack", "decay", "damping", "release", "chorus", "glide"});
    for (const Point partial : settings.points("partials")) partials_.push_back({partial.x, partial.y});
    if (partials_.empty()) settings.fail("an instrument needs partials");
    // envelope() divides by both.
    if (attack_ <= 0 || release_ <= 0)
        settings.fail("attack and release must be above 0, or notes will click");
}

void Instrument::play(const Note& note, Frame gain, Audio& audio) const {
    const std::size_t first = framesIn(note.start);
    const std::size_t count = framesIn(note.length + release_);
    // Grows but never shrinks, since a longer note may have been played before.
    audio.resize(std::max(audio.size(), first + count));

    for (const std::size_t side : {0U, 1U}) {
        std::vector<double> wave(count);
        for (const auto [ratio, strength] : partials_) {
            const double pitch = note.pitch * ratio;
            if (pitch > highestPitch) continue;
            // The factor for one frame. The partial at ratio 1 falls to 1/e in `decay_` seconds.
            // With a decay of 2 and a damping of 1, the one at ratio 2 takes 1 second.
            const double fading = decay_ > 0 ? std::exp(-tick * std::pow(ratio, damping_) / decay_) : 1;
            if (noise_ > 0) {
                addNoise(pitch, strength, fading, wave);
            } else {
                // `chorus_` is in cents, up on the left and down on the right. The weights 0.7 and
                // 0.3 add up to the partial's strength.
                const double detuned = pitch * std::exp2((side == 0 ? chorus_ : -chorus_) / 1200);
                addSine(pitch, strength * 0.7, fading, wave);
                addSine(detuned, strength * 0.3, fading, wave);
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            audio[first + i][side] +=
                wave[i] * gain[side] * envelope(static_cast<double>(i) * tick, note.length);
        }
    }
}

// Rises over the attack, holds, and falls to 0 at `length` plus release, which is where play()
// stops counting frames. A note let go during its attack starts to fall before it has reached full
// level.
double Instrument::envelope(double time, double length) const {
    return smoothStep(time / attack_) * smoothStep(1 - (time - length) / release_);
}

// A point turning on a shrinking circle, which is far cheaper than a sine and a power for every sample.
void Instrument::addSine(double pitch, double level, double fading, std::vector<double>& wave) const {
    std::complex<double> point = level;
    std::complex<double> turn = std::polar(fading, radiansPerFrame(pitch));
    // Turning `turn` itself raises the pitch evenly: with a glide of 0.5, 440 Hz has become 660 Hz
    // after one second.
    const std::complex<double> speedUp = std::polar(1.0, radiansPerFrame(pitch) * glide_ * tick);
    for (double& sample : wave) {
        sample += point.imag();
        point *= turn;
        turn *= speedUp;
    }
}

// White noise through a resonator. The seed is fixed, so every bake gives the same bytes.
void Instrument::addNoise(double pitch, double level, double fading, std::vector<double>& wave) const {
    std::mt19937 random(static_cast<unsigned>(pitch));
    std::complex<double> ringing;
    const double rise = pitch * glide_ * tick;
    for (double& sample : wave) {
        const double angle = radiansPerFrame(std::min(pitch, highestPitch));
        // A larger `noise_` keeps more of the ringing, which narrows the band towards a clear
        // tone.
        const double kept = std::exp(-angle / (2 * noise_));
        const double white = static_cast<double>(random()) / 0x1p31 - 1;
        // The square root offsets the longer ringing, so that the level stays about the same for
        // any width.
        ringing = ringing * std::polar(kept, angle) + white * std::sqrt(1 - kept * kept);
        sample += level * ringing.imag();
        level *= fading;
        pitch += rise;
    }
}

}  // namespace zandrel::bake
