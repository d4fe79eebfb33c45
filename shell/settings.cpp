/*
 * Opens the settings dialog and flips the two sound switches, whose state lives in the profile;
 * their faces are redrawn from there after the dialog opens and after each flip.
 */
#include "shell/settings.h"

namespace zandrel {

void Settings::app_settingbtn_fun() {
    view_.withClick([this] {
        Clip& dialog = view_.open("mcSetting");
        showSwitches();
        view_.bindClose(dialog);
        view_.bindWithClick(dialog.child("set_lang_btn"), [this] { picker_.open(); });
        view_.bindWithClick(dialog.child("set_music_btn"), [this] { flip(PlayerProfile::main_bgsoundon); });
        view_.bindWithClick(dialog.child("set_sfx_btn"), [this] { flip(PlayerProfile::main_effctsound); });
        links_.bindButtonsOf(dialog);
    });
}

void Settings::showSwitches() {
    const auto face = [this](PlayerProfile::Key<bool> key) { return profile_.get(key) ? 1 : 2; };
    view_.child("mcSetting.set_music_btn.symbol_mc").gotoAndStop(face(PlayerProfile::main_bgsoundon));
    view_.child("mcSetting.set_sfx_btn.symbol_mc").gotoAndStop(face(PlayerProfile::main_effctsound));
}

// The new value is stored before showSwitches runs, as that reads the profile back to choose a
// face: true gives frame 1, false frame 2.
void Settings::flip(PlayerProfile::Key<bool> key) {
    profile_.set(key, !profile_.get(key));
    profile_.saveMainData();
    showSwitches();
    container_.soundreset();
}

}  // namespace zandrel
