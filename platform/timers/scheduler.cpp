/*
 * Keeps game time and a table of tasks, and runs a task when perform is called with its id. Time
 * moves only through setNow; frameWork and firstDue then give the ids to perform. Performing a due
 * task either drops it or moves its due time past now, and new work waits at least a millisecond,
 * so asking firstDue again and again comes to an end.
 */
#include "platform/timers/scheduler.h"

#include <algorithm>

namespace zandrel {
namespace {

// Time always passes before work is done, so work that renews itself cannot hold the game up.
constexpr Scheduler::Time shortestWait{1};

}  // namespace

Scheduler::Id Scheduler::add(Task task, Action action) {
    if (action) task.action = std::make_shared<const Action>(std::move(action));
    tasks_.emplace(++lastId_, std::move(task));
    return lastId_;
}

Scheduler::Id Scheduler::after(Owner owner, Time delay, Action action) {
    return add({.owner = owner, .due = now_ + std::max(delay, shortestWait)}, std::move(action));
}

Scheduler::Id Scheduler::every(Owner owner, Time period, Action action) {
    period = std::max(period, shortestWait);
    return add({.owner = owner, .due = now_ + period, .period = period}, std::move(action));
}

Scheduler::Id Scheduler::eachFrame(Owner owner, Action action) {
    return add({.owner = owner}, std::move(action));
}

Scheduler::Id Scheduler::tween(Owner owner, Element& element, Tween tween, Time delay) {
    // Taken out first, because the next statement moves the rest of the tween into the motion.
    Action onComplete = std::move(tween.onComplete);
    const Id id = add({.owner = owner, .due = now_ + delay, .motion = Motion(element, std::move(tween))},
                      std::move(onComplete));
    if (delay <= Time{}) startMotion(id);
    return id;
}

void Scheduler::startMotion(Id id) {
    Task& task = tasks_.at(id);
    Motion& motion = task.motion.value();
    // The ids are gathered first because dropping one erases it from the table being walked. An
    // overtaken tween ends without its onComplete.
    std::vector<Id> overtaken;
    for (auto& [otherId, other] : tasks_) {
        if (otherId != id && other.motion && other.motion->yieldTo(motion)) overtaken.push_back(otherId);
    }
    // From here on the due time is the arrival; for a delayed tween it was the moment to set out.
    task.due = motion.start(now_);
    for (const Id other : overtaken) drop(other);
}

// The task leaves the table before it is destroyed, since its action may own other timers.
void Scheduler::drop(Id id) {
    const auto dropped = tasks_.extract(id);
}

void Scheduler::cancel(Owner owner, Id id) {
    const auto found = tasks_.find(id);
    if (found != tasks_.end() && found->second.owner == owner) drop(id);
}

void Scheduler::cancelAll(Owner owner) {
    std::vector<Id> owned;
    for (const auto& [id, task] : tasks_) {
        if (task.owner == owner) owned.push_back(id);
    }
    for (const Id id : owned) drop(id);
}

// Goes through drop one task at a time, since destroying an action may destroy a Timers, which
// cancels its own tasks in this same table.
void Scheduler::clear() {
    while (!tasks_.empty()) drop(tasks_.begin()->first);
}

std::optional<Scheduler::Time> Scheduler::nextDue() const {
    std::optional<Time> next;
    for (const auto& [id, task] : tasks_) {
        if (task.due && (!next || *task.due < *next)) next = task.due;
    }
    return next;
}

bool Scheduler::needsFrames() const {
    return std::ranges::any_of(tasks_, [](const auto& entry) { return entry.second.runsEachFrame(); });
}

bool Scheduler::atRest() const {
    return std::ranges::all_of(
        tasks_, [](const auto& entry) { return entry.second.period || entry.second.orphaned(); });
}

std::vector<Scheduler::Id> Scheduler::frameWork() const {
    std::vector<Id> work;
    for (const auto& [id, task] : tasks_) {
        if (task.runsEachFrame()) work.push_back(id);
    }
    return work;
}

Scheduler::Id Scheduler::firstDue() const {
    // The map is walked by id, so among several due tasks the one added first wins, not the one
    // with the earliest due time.
    const auto found = std::ranges::find_if(
        tasks_, [&](const auto& entry) { return entry.second.due && *entry.second.due <= now_; });
    return found != tasks_.end() ? found->first : 0;
}

void Scheduler::perform(Id id) {
    const auto found = tasks_.find(id);
    if (found == tasks_.end()) return;
    Task& task = found->second;
    if (task.orphaned()) {
        drop(id);
        return;
    }
    if (task.motion) {
        if (!task.motion->started()) {
            startMotion(id);
            return;
        }
        task.motion->update(now_);
        // A tween still on its way stops here. On arrival the update above has already set the end
        // values when onComplete runs.
        if (task.due > now_) return;
    }

    // This copy keeps the action alive if its task is dropped, here or by the action itself. The
    // table is settled before the call, and the task reference must not be used after it.
    const auto action = task.action;
    if (task.period) {
        // Counted from now, so missed rounds do not pile up: a period of 100 due at 100 but
        // performed at 250 comes next at 350.
        task.due = now_ + *task.period;
    } else if (task.due) {
        drop(id);
    }
    if (action) (*action)();
}

}  // namespace zandrel
