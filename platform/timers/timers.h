// An owner of timeouts, intervals, per-frame work and tweens. All of them end when it is destroyed.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/tweens/easing.h"

namespace zandrel {

class Element;
class Scheduler;
class Stage;

// Where a tween takes an element; what is not given stays as it is.
struct Tween {
    std::chrono::milliseconds duration{};
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    Ease ease = Ease::quadOut;
    std::function<void()> onComplete;
};

class Timers {
public:
    using Id = std::uint64_t;  // 0 names nothing
    using Action = std::function<void()>;

    explicit Timers(Stage& stage);
    ~Timers();
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    Id after(std::chrono::milliseconds delay, Action action);
    Id every(std::chrono::milliseconds period, Action action);
    Id eachFrame(Action action);
    // A tween whose element is discarded ends without completing. A newer tween takes over the
    // properties it shares with an older one on the same element.
    Id tween(Element& element, Tween tween);

    void cancel(Id id);
    void cancelAll();

private:
    Scheduler& scheduler_;
};

}  // namespace zandrel
