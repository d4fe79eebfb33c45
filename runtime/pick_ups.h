// Items waiting to be taken, and their flight into the inventory.
#pragma once

#include "runtime/inventory.h"

namespace zandrel {

class PickUps {
public:
    PickUps(PlayContext& play, Inventory& inventory);

    // Hides the element if its item has been taken; otherwise a click takes it.
    void object_takenfun(const Offer& offer, Clip* element);

private:
    // The flight and the landing. `taken` is one more than the counter held when the item was offered.
    void clickFunction(const Offer& offer, int taken, Clip& element);
    void OncompleteFunction(const Offer& offer, int taken);

    PlayContext& play_;
    Inventory& inventory_;
};

}  // namespace zandrel
