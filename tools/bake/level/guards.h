// What a badge, a lamp or a tag's string must keep off: the rewards, sockets, dials and clue marks of its
// view, which it would otherwise hide from the player who looks for them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/bake/core/drawing.h"

namespace zandrel::bake {

struct Guarded {
    std::string what;  // as a complaint names it: "item 3", "the first dial", "the clue's marks"
    Drawing shape;     // on the stage
};

class Guards {
public:
    void add(std::string what, Drawing shape) { guarded_.push_back({std::move(what), std::move(shape)}); }
    void add(std::string what, const Rect& box);
    void add(const Guards& more) {
        guarded_.insert(guarded_.end(), more.guarded_.begin(), more.guarded_.end());
    }

    // What `cover`, on the stage, lies over by more than a touch at an edge, if anything.
    std::optional<std::string> coveredBy(const Drawing& cover) const;

private:
    std::vector<Guarded> guarded_;
};

// Where both drawings paint, in square pixels of the stage.
double sharedInk(const Drawing& one, const Drawing& other);

}  // namespace zandrel::bake
