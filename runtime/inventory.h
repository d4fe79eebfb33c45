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

// The strip's measures, which the art follows.
inline constexpr int slotsShowing = 8;
inline constexpr double slotPitch = stageBounds.height / slotsShowing;
inline constexpr double unscrolledHeight = 800;  // the strip scrolls by its height less this much

std::string_view itemName(int item);  // empty above 14

class Inventory {
public:
    explicit Inventory(PlayContext& play);  // from the save, without what the level never hands out

    const std::vector<int>& items() const { return items_; }
    bool holds(int item) const;
    int itemIn(int slot) const;  // slots count from 1; 0 when free
    Clip& slot(int number) const;
    int checkEmpyplace() const;  // the first free slot; the last, if all are held

    void add(int item);
    void visiblefalse(int item);  // takes it out; the items behind it close up
    void hide(int item);          // it keeps its slot, and is saved as if it showed
    void visibletrue(int item);   // shows a hidden item again
    void inerwindowfun();         // takes out the examined items that have given up what they held

private:
    void rearrange();
    void ScrollbarContentExampleView();  // makes the scroll bar
    void update(double fraction);        // follows it
    double scrollRange() const;
    void showScrollButtons();

    PlayContext& play_;
    Clip& strip_;
    double stripHeight_;
    double scrolled_ = 0;  // where the strip is heading
    std::vector<int> items_;
    std::set<int> hidden_;
    std::optional<ScrollBar> scrollBar_;
};

}  // namespace zandrel
