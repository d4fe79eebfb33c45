// Moves between views by the name of what was clicked, and into and out of examine views.
#pragma once

#include <string>

#include "runtime/inventory.h"

namespace zandrel {

class Navigation {
public:
    Navigation(PlayContext& play, Inventory& inventory);
    void stop();

    void examine(const ExamineItem& row);  // does nothing inside an examine view

private:
    void zoomFun(const std::string& name);  // any click in the level
    void closeExamineView();
    void walkTo(const std::string& label);
    const ViewDef* view() const;

    PlayContext& play_;
    Inventory& inventory_;
    std::string lastFrame_;  // the view from which an item is being examined
    int lastobj_ = 0;        // that item, whose slot is hidden meanwhile
};

}  // namespace zandrel
