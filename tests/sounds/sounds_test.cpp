/*
 * Checks the sounds as they lie in the finished package, and the errors that the synthesiser
 * reports for a faulty score. The waveform tests decode a sound with baked() and judge it by its
 * samples, mostly through peakOf(). Both channels stay interleaved, so lengths and distances
 * between samples count left and right together.
 */
#include "tools/bake/sound/sounds.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "platform/packages/package.h"
#include "tests/support/temporary_folder.h"
#include "tools/bake/core/files.h"

namespace zandrel::bake {
namespace {

constexpr std::size_t samplesPerSecond = 2 * soundSampleRate;

// As shipped: left and right by turns, from -1 to 1.
std::vector<double> baked(const std::string& name) {
    // The package is opened once and shared by all calls; a missing package or sound throws and
    // fails the test.
    static const auto package = Package::open(readFile(ZANDREL_PACKAGES_DIR "/Asset/Main.zip").value());
    const Bytes wav = package->read(package->description().sounds.at(name)).value();
    std::vector<double> samples;
    // Skips the 44 bytes of a plain WAV header, then takes two bytes a sample, low byte first. The
    // bytes 00 80 make 32768, which the cast turns into -32768, and so -1.
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
        samples.push_back(static_cast<std::int16_t>(wav[i] | wav[i + 1] << 8) / 32768.0);
    }
    return samples;
}

double peakOf(std::span<const double> samples) {
    // Counts the troughs as well as the crests. The samples must not be empty.
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
}

TEST(Sounds, EffectsAreShortAndAudibleAndDoNotClipEvenOverTheMusic) {
    const double music = peakOf(baked("soundBg"));
    for (const char* name : {"uiclick", "arrowsnd", "itemcollect", "click", "slide", "dopen", "cup"}) {
        const auto samples = baked(name);
        EXPECT_LT(samples.size(), 2 * samplesPerSecond) << name;
        EXPECT_GT(peakOf(samples), 0.2) << name;
        // Adding the peaks covers the worst case, in which both fall on the same instant.
        EXPECT_LT(peakOf(samples) + music, 1) << name;
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.002) << name << " clicks";
    }
}

TEST(Sounds, TheMusicLoopsWithoutAClickOrAGap) {
    auto samples = baked("soundBg");
    ASSERT_GE(samples.size(), 45 * samplesPerSecond);

    // With the seam in the middle, the wave must bend there no more sharply than just before it.
    const std::size_t seam = samplesPerSecond;
    // Moves the last second to the front, so that index seam holds the first sample of the music
    // and seam - 1 its last. A whole second is an even number of samples, so left and right keep
    // their places.
    std::rotate(samples.begin(), samples.end() - seam, samples.end());
    std::vector<double> bends(2 * seam);
    for (std::size_t i = 4; i < bends.size(); ++i)
        bends[i] = samples[i] - 2 * samples[i - 2] + samples[i - 4];
    // Each bend spans three samples of one channel, two apart. Just the four from seam to seam + 3
    // reach across the join; the one at seam + 4 lies wholly behind it.
    EXPECT_LE(peakOf(std::span(bends).subspan(seam, 4)),
              2 * peakOf(std::span(bends).subspan(seam - 400, 400)));
    // Without sound before the seam, the comparison above would hold for mere silence.
    EXPECT_GT(peakOf(std::span(samples).subspan(seam - 400, 400)), 0.02);
}

TEST(Sounds, AMistakeInAScoreIsReportedWithItsLine) {
    const TemporaryFolder art;
    art.write("sounds/instruments.toml", "bell = { partials = [[1, 1]], attack = 0.01, release = 0.1 }");
    for (const std::string part :
         {R"(instrument = "bell", notes = "H4")", R"(instrument = "gong", notes = "A4")",
          R"(instrument = "bell", notes = "A4 - | A4 |")"}) {
        // The parts stand on the fourth line of the score, which is the line that the error must
        // name.
        art.write("sounds/sounds.toml", "[ding]\nstep = 0.1\npeak = 0.5\nparts = [{" + part + "}]");
        Sources sources;
        EXPECT_THAT([&] { synthesiseSounds(sources, art.path()); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr("sounds.toml:4")));
    }
}

}  // namespace
}  // namespace zandrel::bake
