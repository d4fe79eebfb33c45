// Game time and all the work that waits on it. The stage drives it; the game reaches it through Timers.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/timers/timers.h"
#include "platform/tweens/motion.h"

namespace zandrel {

class Scheduler {
public:
    using Id = Timers::Id;
    using Action = Timers::Action;
    using Time = std::chrono::milliseconds;
    using Owner = const void*;

    Id after(Owner owner, Time delay, Action action);
    Id every(Owner owner, Time period, Action action);
    Id eachFrame(Owner owner, Action action);
    Id tween(Owner owner, Element& element, Tween tween, Time delay = {});

    void cancel(Owner owner, Id id);
    void cancelAll(Owner owner);
    void clear();

    Time now() const { return now_; }
    void setNow(Time now) { now_ = now; }

    std::optional<Time> nextDue() const;
    bool needsFrames() const;
    bool atRest() const;  // only intervals are left

    std::vector<Id> frameWork() const;
    Id firstDue() const;  // 0 when nothing is due by now
    void perform(Id id);  // nothing if the work has been cancelled meanwhile

private:
    struct Task {
        Owner owner = nullptr;
        std::shared_ptr<const Action> action;  // shared, so that it may cancel itself while it runs
        std::optional<Time> due;
        std::optional<Time> period;
        std::optional<Motion> motion;

        bool orphaned() const { return motion && motion->element() == nullptr; }
        bool runsEachFrame() const { return motion ? motion->started() : !due; }
    };

    Id add(Task task, Action action);
    void startMotion(Id id);
    void drop(Id id);

    std::map<Id, Task> tasks_;
    Id lastId_ = 0;
    Time now_{};
};

}  // namespace zandrel
