/*
 * Gives a mixed sound its echo, ends or loops it, scales it and packs it as a WAV file. The steps
 * change one Audio in place, and their order matters: the echo adds a tail, which is then folded
 * or trimmed, and scaling comes last because echo and fold both change the peak. Encoding relies
 * on samples between -1 and 1.
 */
#include "tools/bake/sound/audio.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zandrel::bake {
namespace {

constexpr double reverbSeconds = 2.6;  // until the echo has fallen by 60 dB

double loudness(const Frame& frame) {
    return std::max(std::abs(frame[0]), std::abs(frame[1]));
}

double peakOf(const Audio& audio) {
    double peak = 0;
    for (const Frame& frame : audio) peak = std::max(peak, loudness(frame));
    return peak;
}

// Schroeder's reverberator: echoes of unrelated lengths side by side, smeared by all-pass filters.
std::vector<double> hall(const Audio& audio, double sideDelay) {
    std::vector<double> wet(audio.size());
    for (const double seconds : {0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0479, 0.0533, 0.0593}) {
        std::vector<double> line(framesIn(seconds + sideDelay));
        // Every line fades by 60 dB in the same time, whatever its delay. At 0.0297 s a sound goes
        // round about 87.5 times in 2.6 s, losing a factor of 0.924 each time.
        const double feedback = std::pow(0.001, seconds / reverbSeconds);
        double muffled = 0;
        for (std::size_t i = 0; i < audio.size(); ++i) {
            // Still holds what was written one whole line ago, so it must be read before it is
            // overwritten below.
            double& slot = line[i % line.size()];
            wet[i] += slot / 8;
            // A low-pass filter inside the loop: high tones die away sooner than low ones.
            muffled += 0.7 * (slot - muffled);
            slot = (audio[i][0] + audio[i][1]) / 2 + feedback * muffled;
        }
    }
    for (const double seconds : {0.0126, 0.0100, 0.0077, 0.0051}) {
        std::vector<double> line(framesIn(seconds + sideDelay));
        for (std::size_t i = 0; i < wet.size(); ++i) {
            double& slot = line[i % line.size()];
            const double entering = wet[i] + slot / 2;
            wet[i] = slot - entering / 2;
            slot = entering;
        }
    }
    return wet;
}

}  // namespace

std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * soundSampleRate));
}

void addReverb(Audio& audio, double amount) {
    if (amount <= 0) return;
    audio.resize(audio.size() + framesIn(2 * reverbSeconds));
    // The slightly longer delays on the right make the two echoes differ. Both are taken from the
    // dry sound, before either is mixed in.
    const std::array wet{hall(audio, 0), hall(audio, 0.0011)};
    for (std::size_t i = 0; i < audio.size(); ++i) {
        for (const std::size_t side : {0U, 1U}) audio[i][side] += amount * wet[side][i];
    }
}

// With a length of 4, frames 4 to 9 are added to frames 0, 1, 2, 3, 0 and 1. `length` must be
// above 0 if there is any sound.
void foldIntoLoop(Audio& audio, std::size_t length) {
    for (std::size_t i = length; i < audio.size(); ++i) {
        for (const std::size_t side : {0U, 1U}) audio[i % length][side] += audio[i][side];
    }
    audio.resize(length);
}

void trimSilence(Audio& audio) {
    // 60 dB below the peak. For pure silence this is 0, and nothing is cut.
    const double inaudible = peakOf(audio) / 1000;
    while (!audio.empty() && loudness(audio.back()) < inaudible) audio.pop_back();
}

void normalise(Audio& audio, double peak) {
    const double present = peakOf(audio);
    if (present == 0) return;
    for (Frame& frame : audio) {
        for (double& sample : frame) sample *= peak / present;
    }
}

Bytes encodeWav(const Audio& audio) {
    Bytes wav;
    const auto tag = [&](std::string_view text) {
        for (const char letter : text) wav.push_back(static_cast<std::uint8_t>(letter));
    };
    const auto number = [&](long value, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    constexpr long frameBytes = 4;
    const long dataBytes = std::ssize(audio) * frameBytes;
    tag("RIFF");
    // The 36 bytes of header that follow this field.
    number(36 + dataBytes, 4);
    tag("WAVEfmt ");
    number(16, 4);  // the length of this chunk
    number(1, 2);   // plain samples
    number(2, 2);   // channels
    number(soundSampleRate, 4);
    number(soundSampleRate * frameBytes, 4);
    number(frameBytes, 2);
    number(16, 2);  // bits to a sample
    tag("data");
    number(dataBytes, 4);
    for (const Frame& frame : audio) {
        // Just the low 16 bits are kept, so a sample beyond 1 would wrap round to the other sign.
        for (const double sample : frame) number(std::lround(sample * 32767), 2);
    }
    return wav;
}

}  // namespace zandrel::bake
