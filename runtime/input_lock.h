// Switches pointer input to the whole level off while anything has a reason to.
#pragma once

#include <set>

#include "platform/timeline/clip.h"

namespace zandrel {

class InputLock {
public:
    // Kept apart, so that a script's "input on" cannot cut into an item's flight or the level's end.
    enum class Reason { animation, flight, ending };

    explicit InputLock(Clip& gameMc) : gameMc_(gameMc) {}

    void enablefalse(Reason reason = Reason::animation) {
        reasons_.insert(reason);
        apply();
    }
    void enabletrue(Reason reason = Reason::animation) {
        reasons_.erase(reason);
        apply();
    }
    void open() {
        reasons_.clear();
        apply();
    }

private:
    void apply() {
        gameMc_.setMouseEnabled(reasons_.empty());
        gameMc_.setMouseChildren(reasons_.empty());
    }

    Clip& gameMc_;
    std::set<Reason> reasons_;
};

}  // namespace zandrel
