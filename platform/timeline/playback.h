// The clips that are playing, and the one queue in which their scripts wait.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "platform/timeline/clip.h"

namespace zandrel {

class Playback {
public:
    void enlist(Clip& clip);
    void stepClips();

    void queueScript(Clip& clip);
    void runScripts();
    bool scriptsWait() const { return !queue_.empty(); }

    bool playing() const;
    bool playingTowardsStop() const;
    bool worthWakingFor() const;  // a loop that nobody sees can catch up later

private:
    struct Waiting {
        Handle<Clip> clip;
        unsigned ticket = 0;
    };

    template <class Test>
    bool anyPlaying(Test test) const;

    std::vector<std::weak_ptr<Clip>> clips_;
    std::deque<Waiting> queue_;
};

}  // namespace zandrel
