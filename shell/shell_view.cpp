/*
 * Puts the main package's root clip on the stage and takes it off again at the end. Buttons bound
 * through withClick do their work between switching the root's input off and on. Dialogs are found
 * by path below the root, shown, and turned to the language in the profile.
 */
#include "shell/shell_view.h"

#include <utility>

namespace zandrel {

ShellView::ShellView(Platform& platform, std::shared_ptr<const Package> package, const PlayerProfile& profile)
    : platform_(platform),
      package_(std::move(package)),
      profile_(profile),
      root_(platform.stage.make(package_)) {
    root_->stop();
    platform_.stage.root().addChild(root_);
}

ShellView::~ShellView() {
    platform_.stage.root().removeChild(*root_);
}

void ShellView::app_clickplay_sound() {
    if (app_ui_clksound_ && profile_.get(PlayerProfile::main_effctsound))
        platform_.sound.play(*package_, "uiclick", 1, 1.0);
}

// The lock is a flag, not a count: if the work itself calls withClick or enabletrue, input is on
// again from there, before the rest of the work is done.
void ShellView::withClick(const Action& work) {
    enablefalse();
    app_clickplay_sound();
    work();
    enabletrue();
}

void ShellView::bind(Clip& button, Action action, Pointer kind) {
    // One target, so that a press on the caption and a release on the plate are still a click.
    button.setMouseChildren(false);
    button.setButtonMode(true);
    button.on(kind, "shell", [action = std::move(action)](const PointerEvent&) { action(); });
}

void ShellView::bindWithClick(Clip& button, Action action) {
    bind(button, [this, action = std::move(action)] { withClick(action); });
}

void ShellView::bindClose(Clip& dialog, std::string_view button) {
    // The handler keeps a reference to the dialog, so the clip must live as long as the binding.
    bindWithClick(dialog.child(button), [&dialog] { dialog.setVisible(false); });
}

void ShellView::translate(Clip& clip) const {
    // The clip itself turns first, because the new frame may hold other children. A child named
    // game is passed over with everything inside it.
    clip.gotoAndStop(profile_.main_languge());
    for (Element* element : clip.children()) {
        auto* inner = dynamic_cast<Clip*>(element);
        if (inner != nullptr && inner->name() != "game") translate(*inner);
    }
}

Clip& ShellView::open(std::string_view dialog) const {
    Clip& clip = child(dialog);
    clip.setVisible(true);
    translate(clip);
    return clip;
}

void ShellView::hide(std::string_view dialog) const {
    if (Clip* clip = root_->find(dialog)) clip->setVisible(false);
}

bool ShellView::shows(std::string_view dialog) const {
    const Clip* clip = root_->find(dialog);
    return clip != nullptr && clip->visible();
}

void ShellView::write(std::string_view path, std::string text) const {
    if (TextField* field = root_->findText(path)) field->setText(std::move(text));
}

void ShellView::setInput(bool enabled) {
    root_->setMouseEnabled(enabled);
    root_->setMouseChildren(enabled);
}

}  // namespace zandrel
