/*
 * Drives two kinds of hint through clips that may be absent from a view. In a room, the hint
 * button shows markers over the visible hotspots until a timer hides them. In other views, `offer`
 * shows or hides a hint button whose two frames are toggled, and its close button is bound again
 * after each change of frame.
 */
#include "runtime/hints.h"

#include "runtime/elements.h"

namespace zandrel {
namespace {

constexpr std::chrono::milliseconds flashTime{1000};

}  // namespace

void Hints::enterRoom() {
    // Markers lie on top of the hotspots, so they must not take the clicks meant for those.
    for (Clip* marker : markers()) makeInert(marker);
    checkhintfal();
    bindButton(play_.gameMc.find("hint_btn"), Pointer::click, [this] { checkzmbtn(); });
}

// `hzoom7` lies over the hotspot `zoom7`.
std::vector<Clip*> Hints::markers() const {
    std::vector<Clip*> found;
    for (Element* child : play_.gameMc.children()) {
        auto* clip = dynamic_cast<Clip*>(child);
        if (clip && clip->name().starts_with("hzoom")) found.push_back(clip);
    }
    return found;
}

void Hints::checkzmbtn() {
    for (const Clip* marker : markers()) {
        const Clip* hotspot = play_.gameMc.find(marker->name().substr(1));
        // A marker whose hotspot is missing or invisible stays hidden, so the hint does not point
        // at something that cannot be used.
        setVisible(marker->findElement("mc"), hotspot && hotspot->visible());
    }
    play_.timers.after(flashTime, [this] { checkhintfal(); });
}

void Hints::checkhintfal() {
    for (const Clip* marker : markers()) setVisible(marker->findElement("mc"), false);
}

void Hints::offer(bool offered) {
    Clip* hint = play_.gameMc.find("hint_btn");
    if (!hint) return;
    hint->setVisible(offered);
    // A withdrawn hint goes back to frame 1, so that it is closed when next offered.
    if (!offered) hint->gotoAndStop(1);
    armToggle(*hint);
}

// Each of the button's two frames may bring its own `clsbtn` and caption.
void Hints::armToggle(Clip& hint) {
    showFace(hint.find("lang_mc"), play_.host.main_languge());
    bindButton(hint.find("clsbtn"), Pointer::click, [this, &hint] { hintSeefun(hint); });
}

void Hints::hintSeefun(Clip& hint) {
    hint.gotoAndStop(hint.currentFrame() == 1 ? 2 : 1);
    armToggle(hint);
}

}  // namespace zandrel
