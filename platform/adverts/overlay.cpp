/*
 * Puts one library clip at a time on top of the stage's root and wires its buttons and the back
 * key. Buttons belong to the current sheet, so onTap() must follow show().
 */
#include "platform/adverts/overlay.h"

#include <utility>

namespace zandrel {

Overlay::Overlay(Stage& stage, std::shared_ptr<const Package> library)
    : stage_(stage), library_(std::move(library)) {}

Overlay::~Overlay() {
    close();
}

Clip& Overlay::show(std::string_view symbol, std::function<void()> onBackKey) {
    close();
    sheet_ = stage_.make(library_, symbol);
    sheet_->setName(std::string(symbol));
    onBackKey_ = std::move(onBackKey);
    // The language is a frame label in the sheet's child clips, read only now: a later
    // setLanguage() leaves an open sheet as it is.
    for (Element* child : sheet_->children()) {
        if (auto* clip = dynamic_cast<Clip*>(child)) clip->gotoAndStop(language_);
    }
    stage_.root().addChild(sheet_);
    return *sheet_;
}

void Overlay::onTap(std::string_view button, std::function<void()> action) {
    Clip& clip = sheet_->child(button);
    clip.setMouseChildren(false);
    clip.setButtonMode(true);
    clip.on(Pointer::click, "overlay", [action = std::move(action)](const PointerEvent&) { action(); });
}

void Overlay::close() {
    // sheet_ is emptied before the removal, so closing twice does nothing.
    if (const auto sheet = std::exchange(sheet_, nullptr)) stage_.root().removeChild(*sheet);
    onBackKey_ = nullptr;
}

bool Overlay::takeBackKey() {
    if (!sheet_) return false;
    // A copy, since the action may close the sheet.
    if (const auto action = onBackKey_) action();
    return true;
}

}  // namespace zandrel
