// What a level's items look like.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "runtime/rules.h"
#include "tools/bake/kit/library.h"

namespace zandrel::bake {

struct ItemArt {
    std::string name;
    Table source;
    Prop prop;
    std::optional<Prop> attached;  // the tag or case that its examine view opens
    std::optional<Prop> opens;     // on an item that has an examine view, the strip's sign that it opens
    bool fastened = false;  // its prop, or its tag or case, ends in the fastening its examine view shows

    // As it lies in a drawer or in a socket.
    Drawing drawnIn(const Rect& box) const;
    // As it lies where it is found, before it is taken: without the fastening that its examine view shows,
    // since a drop there is refused until the item is held.
    Drawing lyingIn(const Rect& box) const;
    // As it lies in its slot: what it paints fills the window of the slot's frame. An item that opens when
    // pressed bears the sign of it, alike on every such item, in a corner that it leaves free.
    Drawing icon() const;
    // The string from the item to its tag or case, each as its matrix places it, with a loop about the
    // item and a knot or ring at the tag: painted over both.
    Drawing tie(const Matrix& item, const Matrix& tag, double width) const;
};

// Fails on an item that the rules hand out and the scene does not draw.
std::map<int, ItemArt> readItems(const Table& scene, const LevelRules& rules, const Palette& palette,
                                 Library& library);

// The string that ties a tag or case to its item.
Drawing cord(Point from, Point to, double width);

}  // namespace zandrel::bake
