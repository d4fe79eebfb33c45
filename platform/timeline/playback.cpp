/*
 * Steps the playing clips once a frame and runs their queued scripts in order. The clip list holds
 * weak pointers, so being listed keeps no clip alive, and each clip's enlisted_ flag prevents a
 * second entry. Scripts are only queued by queueScript() and run when runScripts() is called,
 * which also takes in those queued by other scripts meanwhile.
 */
#include "platform/timeline/playback.h"

#include <algorithm>
#include <utility>

namespace zandrel {

void Playback::enlist(Clip& clip) {
    if (std::exchange(clip.enlisted_, true)) return;
    clips_.push_back(std::static_pointer_cast<Clip>(clip.shared_from_this()));
}

void Playback::stepClips() {
    // Clips that this frame brings or starts join the end of the list, and wait for the next frame.
    const std::size_t count = clips_.size();
    // Indexing is needed because a step may enlist clips and reallocate the vector.
    for (std::size_t index = 0; index < count; ++index) {
        const auto clip = clips_[index].lock();
        if (clip && clip->playing() && !clip->discarded()) clip->step();
    }
    // The flag is cleared together with the entry, so a stopped clip can enlist again. A discarded
    // clip that is still playing keeps its entry and is merely not stepped.
    std::erase_if(clips_, [](const std::weak_ptr<Clip>& entry) {
        const auto clip = entry.lock();
        if (clip) clip->enlisted_ = clip->playing();
        return !clip || !clip->playing();
    });
}

// A newer ticket voids the older ones: with tickets 4 and 5 both waiting, only 5 runs.
void Playback::queueScript(Clip& clip) {
    queue_.push_back({clip, ++clip.ticket_});
}

void Playback::runScripts() {
    constexpr int mostScripts = 100'000;
    for (int run = 0; !queue_.empty(); ++run) {
        if (run == mostScripts) throw std::logic_error("frame scripts set each other off without end");
        const Waiting next = std::move(queue_.front());
        // The entry leaves the queue before its script runs, since the script may queue more.
        queue_.pop_front();
        if (next.clip && next.clip->ticket_ == next.ticket) next.clip->runScript();
    }
}

template <class Test>
bool Playback::anyPlaying(Test test) const {
    return std::ranges::any_of(clips_, [&](const std::weak_ptr<Clip>& entry) {
        const auto clip = entry.lock();
        return clip && clip->playing() && !clip->discarded() && test(*clip);
    });
}

bool Playback::playing() const {
    return anyPlaying([](const Clip&) { return true; });
}

bool Playback::playingTowardsStop() const {
    return anyPlaying([](const Clip& clip) { return !clip.symbol().loops; });
}

bool Playback::worthWakingFor() const {
    return anyPlaying([](const Clip& clip) { return !clip.symbol().loops || clip.showing(); });
}

}  // namespace zandrel
