#include "shell/interruptions.h"

namespace zandrel {
namespace {

constexpr int quitFace = 1;
constexpr int leaveLevelFace = 2;

}  // namespace

void Interruptions::onLifecycle(LifecycleEvent event) {
    switch (event) {
        case LifecycleEvent::activate:
            break;  // the popup waits for the player
        case LifecycleEvent::idle:
        case LifecycleEvent::exiting:
        case LifecycleEvent::deactivate:
            pause();
            container_.save();
            if (event == LifecycleEvent::deactivate) platform_.sound.stopAll();
            break;
        case LifecycleEvent::backKey:
            view_.enabletrue();
            openExitDialog();
            break;
    }
}

void Interruptions::pause() {
    container_.setPaused(true);
    if (view_.root().find("popupmc") == nullptr) return;
    ShellView::bind(view_.open("popupmc").child("continu"), [this] { resume(); });
}

void Interruptions::resume() {
    container_.setPaused(false);
    container_.save();
    container_.soundreset();
    view_.hide("popupmc");
}

void Interruptions::openExitDialog() {
    Clip* dialog = view_.root().find("Exit_mc");
    if (dialog == nullptr) return;
    dialog->gotoAndStop(container_.level() != nullptr ? leaveLevelFace : quitFace);
    view_.open("Exit_mc");
    view_.bindClose(*dialog);
    view_.bindClose(*dialog, "btn2");
    ShellView::bind(dialog->child("btn1"), [this] { confirmExit(); });
}

void Interruptions::confirmExit() {
    view_.hide("Exit_mc");
    if (view_.child("Exit_mc").currentFrame() == quitFace) {
        platform_.system.quit();
        return;
    }
    if (Level* level = container_.level()) level->removel();
    host_.backhomefunction();
}

}  // namespace zandrel
