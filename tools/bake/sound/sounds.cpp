/*
 * Reads scores and plays them into finished sounds. Each part of a score is parsed into notes with
 * times in seconds, and its instrument adds them to one mix for the whole sound. The longest part
 * sets the length of a loop. After the echo, a looping sound is folded to that length and any
 * other is trimmed; then it is scaled to its peak, encoded and handed to the package.
 */
#include "tools/bake/sound/sounds.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "tools/bake/sound/instrument.h"

namespace zandrel::bake {
namespace {

struct Melody {
    std::vector<Note> notes;
    double length = 0;
};

// Of a name such as "G#5".
double pitchOf(const std::string& name, const Table& part) {
    // A letter's place in this string is its number of semitones above C, with gaps for the
    // sharps. "G#5" gives 12 * 5 + 7 + 1 = 68, which is 11 above A4, so about 830.6 Hz.
    constexpr std::string_view scale = "C D EF G A B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    if (name.size() != (sharp ? 3U : 2U) || scale.find(name[0]) == std::string_view::npos ||
        name.back() < '0' || name.back() > '8') {
        part.fail("notes", "\"" + name + "\" is not a note");
    }
    const int aboveC0 = 12 * (name.back() - '0') + static_cast<int>(scale.find(name[0])) + (sharp ? 1 : 0);
    constexpr int a4 = 57;
    return 440 * std::exp2((aboveC0 - a4) / 12.0);
}

// Each word but "|" takes one step: "-" holds what sounds, "." is a rest, and "+" joins a chord.
// With a step of 0.25, "C4+E4 - . G4" gives C4 and E4 at 0 for 0.5 s, G4 at 0.75 for 0.25 s, and a
// length of 1 s.
Melody readMelody(const Table& part, double step) {
    Melody melody;
    std::size_t firstHeld = 0;  // the notes from here on are still sounding
    int steps = 0;
    int bars = 0;
    int barLength = 0;
    std::istringstream words(part.text("notes"));
    for (std::string word; words >> word;) {
        if (word == "|") {
            // The first bar line sets the length, and bar n must then end at n times that many
            // steps.
            if (++bars == 1) barLength = steps;
            if (steps != bars * barLength) {
                part.fail("notes", "bar " + std::to_string(bars) + " is not as long as the first");
            }
            continue;
        }
        // After a rest this points past the last note, so a "-" that follows lengthens nothing. A
        // bar line leaves it alone, so notes can be held across bars.
        if (word != "-") firstHeld = melody.notes.size();
        if (word != "-" && word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) {
                melody.notes.push_back({.start = steps * step, .pitch = pitchOf(name, part)});
            }
        }
        for (std::size_t i = firstHeld; i < melody.notes.size(); ++i) melody.notes[i].length += step;
        ++steps;
    }
    melody.length = steps * step;
    return melody;
}

// Returns the part's length in seconds.
double playPart(const Table& part, double step, const Table& instruments, Audio& audio) {
    part.allowOnly({"instrument", "notes", "every", "gain", "pan"});
    const std::string name = part.text("instrument");
    if (!instruments.has(name)) part.fail("instrument", "there is no instrument \"" + name + "\"");
    const int every = part.integer("every", 1);
    if (every < 1) part.fail("every", "must be 1 or more");
    const double gain = part.number("gain", 1);
    const double pan = std::clamp(part.number("pan", 0), -1.0, 1.0);

    const Instrument instrument(instruments.table(name));
    const Melody melody = readMelody(part, step * every);
    for (const Note& note : melody.notes) {
        // The squares of the two gains have the same sum at any pan, so a part keeps its power as
        // it moves: 1 and 1 in the middle, 0 and 1.41 at the far right.
        instrument.play(note, {gain * std::sqrt(1 - pan), gain * std::sqrt(1 + pan)}, audio);
    }
    // Leaves out the release of the last notes, which a loop folds back over its start.
    return melody.length;
}

Audio synthesise(const Table& sound, const Table& instruments) {
    sound.allowOnly({"step", "peak", "reverb", "loops", "parts"});
    const double step = sound.number("step");
    const double peak = sound.number("peak");
    // Also keeps a loop's length above 0, as foldIntoLoop() needs.
    if (step < 0.001) sound.fail("step", "must be a millisecond or more");
    if (peak <= 0 || peak > 1) sound.fail("peak", "must lie between 0 and 1");

    Audio audio;
    double length = 0;
    for (const Table& part : sound.tables("parts")) {
        length = std::max(length, playPart(part, step, instruments, audio));
    }
    if (audio.empty()) sound.fail("a sound needs notes");

    addReverb(audio, sound.number("reverb", 0));
    if (sound.flag("loops", false)) {
        foldIntoLoop(audio, framesIn(length));
    } else {
        trimSilence(audio);
    }
    normalise(audio, peak);
    return audio;
}

}  // namespace

std::map<std::string, Audio> synthesiseSounds(Sources& sources, const std::filesystem::path& artFolder) {
    const Table instruments(sources.table(artFolder / "sounds" / "instruments.toml"));
    const Table scores(sources.table(artFolder / "sounds" / "sounds.toml"));
    std::map<std::string, Audio> sounds;
    for (const std::string& name : scores.keys()) sounds[name] = synthesise(scores.table(name), instruments);
    return sounds;
}

void addSounds(PackageBuilder& package, Sources& sources, const std::filesystem::path& artFolder) {
    for (const auto& [name, audio] : synthesiseSounds(sources, artFolder))
        package.sound(name, encodeWav(audio));
}

}  // namespace zandrel::bake
