// The items held, and the strip of slots that shows them. The slots are always drawn from the list, so
// a free slot can never bring back what it showed last.
#pragma once

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/timeline/scroll_bar.h"
#include "runtime/play_context.h"

namespace zandrel {

std::string_view itemName(int item);  // empty above 14

class Inventory {
public:
    explicit Inventory(PlayContext& play);  // from the save, without what the level never hands out

    const std::vector<int>& items() const { return items_; }
    bool holds(int item) const;
    int itemIn(int slot) const;  // slots count from 1; 0 when free
    Clip& slot(int number) const;

    void add(int item);
    void visiblefalse(int item);  // takes it out; the items behind it close up
    void hide(int item);          // it keeps its slot, and is saved as if it showed
    void visibletrue(int item);   // shows a hidden item again
    void removeConsumed();        // the examined items that have given up what they held

private:
    void rearrange();
    void scrollTo(double fraction);

    PlayContext& play_;
    Clip& strip_;
    double stripHeight_;
    std::vector<int> items_;
    std::set<int> hidden_;
    std::optional<ScrollBar> scrollBar_;
};

}  // namespace zandrel
