// A press on an inventory slot: it names the item, then examines it or drags it to a drop.
#pragma once

#include "runtime/drops.h"
#include "runtime/navigation.h"

namespace zandrel {

class Dragging {
public:
    Dragging(PlayContext& play, Inventory& inventory, Navigation& navigation);
    ~Dragging();
    Dragging(const Dragging&) = delete;
    Dragging& operator=(const Dragging&) = delete;

    void stop();

private:
    void downFun(int slot);  // the press
    void upFun();            // the release, which tries the drop rules
    void sendHome();
    void leaveStage();

    PlayContext& play_;
    Inventory& inventory_;
    Navigation& navigation_;
    Drops drops_;
    int globalMc_ = 0;  // the slot that follows the pointer
    Point home_;
};

}  // namespace zandrel
