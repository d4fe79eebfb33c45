// How a puzzle machine plugs into the engine, which knows none of them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/timeline/clip.h"
#include "platform/timers/timers.h"
#include "runtime/rules.h"

namespace zandrel {

// All that a machine sees of its level.
class MachineHost {
public:
    virtual ~MachineHost() = default;

    virtual Clip& gameMc() = 0;    // the level timeline
    virtual Timers& timers() = 0;  // outlive the view, never the level
    virtual int value(const Key& key) const = 0;
    virtual void set(const Key& key, int value) = 0;
    virtual void playsound(std::string_view name) = 0;
    virtual void enablefalse() = 0;  // input off
    virtual void enabletrue() = 0;   // input on

    // For the machine of a special view: stores the solved key and, while that view shows, switches
    // input off and goes to the return view.
    virtual void solved() = 0;
};

// Made once per game and kept until the level is released, so its timeouts may outlive its view.
class Machine {
public:
    virtual ~Machine() = default;

    virtual void deal(Clip& board) = 0;  // on every entry into its view, or arming of its clip
    virtual void reset(Clip& board) { deal(board); }
    virtual void leave() {}  // its view has been left by any way, or the level is torn down
    // The solve is made or under way, so a skip would be paid for nothing.
    virtual bool showsGoal() const = 0;
};

// One level's data for a machine.
class MachineRules {
public:
    virtual ~MachineRules() = default;

    virtual std::unique_ptr<Machine> makeMachine(MachineHost& host) const = 0;
    virtual std::vector<Key> keys() const { return {}; }  // state keys of its own, for checking
};

}  // namespace zandrel
