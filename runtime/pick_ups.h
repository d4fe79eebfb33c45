// Items waiting to be taken, and their flight into the inventory.
#pragma once

#include "runtime/inventory.h"

namespace zandrel {

class PickUps {
public:
    PickUps(PlayContext& play, Inventory& inventory);

    // Hides the element if its item has been taken; otherwise a click takes it.
    void offer(const Offer& offer, Clip* element);

private:
    void take(const Offer& offer, Clip& element);

    PlayContext& play_;
    Inventory& inventory_;
};

}  // namespace zandrel
