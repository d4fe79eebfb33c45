/*
 * Keeps a growing list of the sounds played, in which a channel is a sound's position counted from
 * 1. Entries must therefore stay in place: stopping one only marks it.
 */
#include "platform/headless/recorders.h"

namespace zandrel {

Sound::Channel RecordedSound::play(const Package& package, std::string_view name, int times, double volume) {
    played_.push_back({std::string(name), times, volume, package.description().sounds.contains(name)});
    return played_.size();
}

void RecordedSound::stop(Channel channel) {
    if (channel >= 1 && channel <= played_.size()) played_[channel - 1].stopped = true;
}

void RecordedSound::stopAll() {
    for (Played& sound : played_) sound.stopped = true;
}

std::vector<std::string> RecordedSound::takeNames() {
    std::vector<std::string> names;
    // taken_ stays at the end of the list, so the next call starts with newer sounds.
    for (; taken_ < played_.size(); ++taken_) names.push_back(played_[taken_].name);
    return names;
}

}  // namespace zandrel
