// The level's drop rules: what happens when a dragged item is let go.
#pragma once

#include "runtime/inventory.h"

namespace zandrel {

class Drops {
public:
    Drops(PlayContext& play, Inventory& inventory) : play_(play), inventory_(inventory) {}

    void drop(int item, const Rect& at);  // `at` is its box on the stage

private:
    Clip* target(const std::string& name, int frame, const Rect& at) const;
    bool apply(const DropRule& rule, int item, const Rect& at);
    bool apply(const MultiDropRule& rule, int item, const Rect& at);

    PlayContext& play_;
    Inventory& inventory_;
};

}  // namespace zandrel
