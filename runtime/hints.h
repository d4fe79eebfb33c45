// The free hints: markers over a room's hotspots, and the picture behind a close-up's hint button.
#pragma once

#include <vector>

#include "runtime/play_context.h"

namespace zandrel {

class Hints {
public:
    explicit Hints(PlayContext& play) : play_(play) {}

    void enterRoom();
    void offer(bool offered);  // the hint button of any other view

private:
    std::vector<Clip*> markers() const;
    void flashMarkers();
    void hideMarkers();
    void armToggle(Clip& hint);

    PlayContext& play_;
    Timers::Id flash_ = 0;
};

}  // namespace zandrel
