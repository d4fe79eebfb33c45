// What breaks into play: the app's lifecycle and the pause popup, the back key and the exit dialog.
#pragma once

#include "platform/platform.h"
#include "shell/level_container.h"

namespace zandrel {

class Interruptions {
public:
    Interruptions(Platform& platform, ShellView& view, LevelContainer& container, LevelHost& host)
        : platform_(platform), view_(view), container_(container), host_(host) {}

    void onLifecycle(LifecycleEvent event);
    // Stops the level's clock and shows the pause popup, where the screen has one.
    void pause();

private:
    void userIdele();                   // the player is idle or the app is ending: pause and save
    void onDeActivateeve();             // the app has gone to the background
    void LevelGamemcpausebtnfun();      // the popup's continue button
    void handleKeys1();                 // the back key opens the exit dialog
    void appgameexit_confirm_btnfun();  // its confirm button

    Platform& platform_;
    ShellView& view_;
    LevelContainer& container_;
    LevelHost& host_;
};

}  // namespace zandrel
