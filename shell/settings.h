// The settings dialog: the music and effects switches, and the ways to the language picker and the links.
#pragma once

#include "shell/language_picker.h"
#include "shell/level_container.h"
#include "shell/outward_links.h"

namespace zandrel {

class Settings {
public:
    Settings(ShellView& view, PlayerProfile& profile, LanguagePicker& picker, OutwardLinks& links,
             LevelContainer& container)
        : view_(view), profile_(profile), picker_(picker), links_(links), container_(container) {}

    void app_settingbtn_fun();  // opens it
    // Each language's face of a switch may have a symbol of its own, so this follows every translation.
    void showSwitches();

private:
    void flip(PlayerProfile::Key<bool> key);

    ShellView& view_;
    PlayerProfile& profile_;
    LanguagePicker& picker_;
    OutwardLinks& links_;
    LevelContainer& container_;
};

}  // namespace zandrel
