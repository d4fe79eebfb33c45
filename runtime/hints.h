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
    void checkzmbtn();    // shows the markers for a second
    void checkhintfal();  // hides them
    void armToggle(Clip& hint);
    void hintSeefun(Clip& hint);  // opens or closes the picture

    PlayContext& play_;
};

}  // namespace zandrel
