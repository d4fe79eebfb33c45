// One game, from Play or Continue until Home or the level's end. It owns the parts and enters views.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/dragging.h"
#include "runtime/script_runner.h"

namespace zandrel {

class Playthrough {
public:
    struct Hooks {
        std::function<bool()> paused;
        std::function<void()> viewEntered;
        std::function<void()> completed;
    };

    Playthrough(const PlaySetting& setting, Hooks hooks);

    void start();
    void stop();  // nothing of the game runs after this

    const std::vector<int>& items() const { return inventory_.items(); }
    const Machine* machine() const { return machines_.live(); }

private:
    void enter(const std::string& label);
    void hideSpentHotspots(const ViewDef& view);
    void endgame();

    Hooks hooks_;
    PlayContext play_;
    Inventory inventory_{play_};
    PickUps pickUps_{play_, inventory_};
    Navigation navigation_{play_, inventory_};
    Dragging dragging_{play_, inventory_, navigation_};
    Hints hints_{play_};
    Machines machines_{play_, hints_};
    ScriptRunner scripts_{play_, inventory_, pickUps_, hints_, machines_};
    bool ending_ = false;
};

}  // namespace zandrel
