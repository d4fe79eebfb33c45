/*
 * Turns lifecycle events into pausing, saving and the exit dialog. Idling, exiting and
 * deactivation each pause and save, and play resumes only through the popup's button. The back key
 * neither pauses nor saves; it opens a dialog whose face decides whether confirming quits the app
 * or leaves the level.
 */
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
            userIdele();
            break;
        case LifecycleEvent::deactivate:
            onDeActivateeve();
            break;
        case LifecycleEvent::backKey:
            handleKeys1();
            break;
    }
}

void Interruptions::userIdele() {
    pause();
    container_.save();
}

// Sound stops only here, not on idling.
void Interruptions::onDeActivateeve() {
    userIdele();
    platform_.sound.stopAll();
}

void Interruptions::pause() {
    container_.setPaused(true);
    // The level is already paused by now, even on a screen without the popup.
    if (view_.root().find("popupmc") == nullptr) return;
    ShellView::bind(view_.open("popupmc").child("continu"), [this] { LevelGamemcpausebtnfun(); });
}

void Interruptions::LevelGamemcpausebtnfun() {
    // Undoes pause(): the clock runs again, the state is saved and the sound is set up anew before
    // the popup goes.
    container_.setPaused(false);
    container_.save();
    container_.soundreset();
    view_.hide("popupmc");
}

void Interruptions::handleKeys1() {
    // Lifts any input lock first, so that the dialog can be used; this happens even where the
    // screen has no exit dialog.
    view_.enabletrue();
    Clip* dialog = view_.root().find("Exit_mc");
    if (dialog == nullptr) return;
    dialog->gotoAndStop(container_.level() != nullptr ? leaveLevelFace : quitFace);
    view_.open("Exit_mc");
    view_.bindClose(*dialog);
    view_.bindClose(*dialog, "btn2");
    ShellView::bind(dialog->child("btn1"), [this] { appgameexit_confirm_btnfun(); });
}

void Interruptions::appgameexit_confirm_btnfun() {
    view_.hide("Exit_mc");
    // The face set on opening decides, so confirming does what the dialog offered. Hiding it
    // beforehand leaves its frame readable.
    if (view_.child("Exit_mc").currentFrame() == quitFace) {
        platform_.system.quit();
        return;
    }
    if (Level* level = container_.level()) level->removel();
    host_.backhomefunction();
}

}  // namespace zandrel
