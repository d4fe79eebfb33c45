/*
 * Turns a click on the level timeline into a change of view, judging by the name of what was
 * clicked. zoomFun sorts the name into back, close, walk or zoom, and walkTo checks that the label
 * is a view before it calls play_.enter. Examine views are entered through examine instead, which
 * keeps the view and the item that closeExamineView later needs.
 */
#include "runtime/navigation.h"

#include <utility>

#include "runtime/rules_lookup.h"

namespace zandrel {
namespace {

bool contains(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

// A view may have a second way to the same place, which needs a name of its own.
std::string destinationOf(const std::string& name) {
    if (name == "bmain1") return "main1";
    if (name == "dmain3") return "main3";
    if (name == "zoom21A") return "zoom22";
    return name;
}

}  // namespace

Navigation::Navigation(PlayContext& play, Inventory& inventory) : play_(play), inventory_(inventory) {
    play.gameMc.on(Pointer::click, "zoomFun",
                   [this](const PointerEvent& event) { zoomFun(event.target.name()); });
}

void Navigation::stop() {
    play_.gameMc.off(Pointer::click, "zoomFun");
}

const ViewDef* Navigation::view() const {
    return findView(play_.rules, play_.gameMc.currentLabel());
}

void Navigation::zoomFun(const std::string& name) {
    if (name == "downbtn") {
        if (view()) walkTo(view()->backView);
        inventory_.inerwindowfun();
    } else if (name == "closeBtn") {
        closeExamineView();
    } else if (const std::string label = destinationOf(name); label != name || name.starts_with("main")) {
        // The changed name alone brings an alias here: zoom21A walks to zoom22 and skips the save
        // below, which a click on zoom22 itself may reach.
        walkTo(label);
    } else if (contains(name, "zoom") || contains(name, "iner")) {
        if (name.starts_with("zoom")) walkTo(name);
        const Clip* pauseMc = play_.gameMc.find("pauseMc");
        if (pauseMc && pauseMc->currentFrame() == 1) play_.state.saveData();
    }
}

void Navigation::walkTo(const std::string& label) {
    if (!findView(play_.rules, label)) return;
    play_.sound.playsound("arrowsnd");
    play_.enter(label);
}

void Navigation::examine(const ExamineItem& row) {
    if (!view() || view()->kind == ViewDef::Kind::examine) return;
    // Must be stored before play_.enter, after which view() is the examine view and the way back
    // is lost.
    lastFrame_ = view()->label;
    lastobj_ = row.item;
    inventory_.hide(row.item);
    play_.enter(row.view);
}

void Navigation::closeExamineView() {
    inventory_.visibletrue(std::exchange(lastobj_, 0));
    inventory_.inerwindowfun();
    walkTo(lastFrame_);
}

}  // namespace zandrel
