/*
 * Finds and changes timeline elements on behalf of callers that need not check whether they exist.
 * Lookups return null for a missing element, and the functions that change one accept that null,
 * so the two can be chained.
 */
#include "runtime/elements.h"

#include <utility>

#include "runtime/rules.h"

namespace zandrel {
namespace {

constexpr std::string_view buttonHandler = "button";

}  // namespace

std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

Element* findBeside(const Clip& clip, const Clip& view, std::string_view path) {
    Element* child = clip.findElement(path);
    return child ? child : view.findElement(path);
}

Clip* clipBeside(const Clip& clip, const Clip& view, std::string_view path) {
    // The result is also null when the element exists but is not a clip.
    return dynamic_cast<Clip*>(findBeside(clip, view, path));
}

void setVisible(Element* element, bool visible) {
    if (element) element->setVisible(visible);
}

void setText(TextField* field, std::string text) {
    if (field) field->setText(std::move(text));
}

void showFrame(Clip* clip, int frame) {
    if (clip) clip->gotoAndStop(frame == lastFrame ? clip->totalFrames() : frame);
}

void showFace(Clip* clip, std::string_view language) {
    if (clip) clip->gotoAndStop(language);
}

void makeInert(Clip* clip) {
    if (!clip) return;
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
}

void bindButton(Clip* clip, Pointer kind, std::function<void()> action) {
    if (!clip) return;
    // Both pointer kinds are cleared first, so binding a click also removes an earlier press
    // action; otherwise both would run.
    unbindButton(clip);
    clip->setButtonMode(true);
    clip->on(kind, buttonHandler, [action = std::move(action)](const PointerEvent&) { action(); });
}

void unbindButton(Clip* clip) {
    if (!clip) return;
    clip->setButtonMode(false);
    // The kind that was bound is not remembered, so both are removed.
    clip->off(Pointer::press, buttonHandler);
    clip->off(Pointer::click, buttonHandler);
}

}  // namespace zandrel
