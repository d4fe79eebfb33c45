// Single gestures at named things. None of them waits for its effect.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/play/device.h"

namespace zandrel::play {

class Hand {
public:
    explicit Hand(Device& device) : device_(device) {}

    Device& device() const { return device_; }

    // Whether the path names a clip that a tap would reach.
    bool reaches(const std::string& path) const;

    // These throw OutOfReach for what is missing, hidden, off the stage or wholly covered.
    void tap(const std::string& path);
    void drag(int item, const std::string& path);
    void examine(int item);

    // Lets the game run until it is at rest, and fails if it does not get there.
    void rest();
    // `watcher` then looks at every frame on the way there, and once more at rest.
    void watch(std::function<void(bool atRest)> watcher) { watcher_ = std::move(watcher); }

private:
    const Element& onShow(const std::string& path) const;
    Point gripOn(int item);

    Device& device_;
    std::function<void(bool)> watcher_;
};

}  // namespace zandrel::play
