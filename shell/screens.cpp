/*
 * Moves the root clip between the start, title and level-select screens and connects their buttons
 * to the parts that do the work. The start screen's bar must play to its end before its button is
 * bound; that button leads to the title, and the title's to level select. Each move changes the
 * frame first, because the clips that are then translated and bound belong to the screen showing.
 */
#include "shell/screens.h"

#include <algorithm>

namespace zandrel {
namespace {

// The title's banner and its promotion face take turns at advancing one counter, each by its own rule.
int nextBanner(int counter, int frames) {
    // A counter of 0 is treated as 1 and so gives 2. With 5 frames, 4 gives 5, and 5 wraps to 1.
    counter = std::max(counter, 1);
    return counter < frames ? counter + 1 : 1;
}

int nextFace(int counter) {
    constexpr int faces = 3;
    // 1 gives 2, 2 gives 3 and 3 wraps to 1. Anything above 3 gives 0, which the caller shows as
    // frame 1.
    return counter > faces ? 0 : counter % faces + 1;
}

}  // namespace

void Screens::showStart(const std::string& version) {
    view_.root().gotoAndStop("App_Start");
    view_.hide("popupmc");
    view_.hide("Exit_mc");
    view_.translate(view_.root());
    view_.write("version_mc.numtxt", version);

    Clip& bar = view_.child("LoaderBar");
    // The script is attached before the bar starts, so the last frame cannot pass without it.
    bar.addFrameScript(bar.totalFrames(), [this, &bar] { Appstart_loaderbarfun(bar); });
    bar.gotoAndPlay(2);
}

void Screens::Appstart_loaderbarfun(Clip& bar) {
    bar.stop();
    view_.translate(bar);
    ShellView::bind(bar.child("_playbtn"), [this] { Appstart_last_playbtnfun(); });
}

void Screens::Appstart_last_playbtnfun() {
    view_.makeClickSound();
    enter("App_play");
    // The language dialog, mcLang, is not in this list, as the picker opens it next.
    for (const auto* dialog :
         {"mcSetting", "buystoremc", "gift_boxmc", "wait_gift", "coin_level", "coin_puzzle_skip",
          "level_comingmc", "Exit_mc", "LoaderAnim", "internetmc", "contactuspageMc"}) {
        view_.hide(dialog);
    }
    parts_.picker.open();
    rotatePromotions();
    view_.bindWithClick(view_.child("playbtn"), [this] { app_playbtn_fun(); });
    // Consent and adverts start here, not at launch, so nothing of them runs before the player has
    // left the start screen.
    parts_.adverts.app_maininit();
    parts_.gift.giftnextdate();
}

void Screens::app_playbtn_fun() {
    enter("App_Level_sel");
    parts_.levelSelect.setUp();
}

// What the title and level-select screens have in common.
void Screens::enter(std::string_view label) {
    view_.root().gotoAndStop(label);
    view_.translate(view_.root());
    parts_.wallet.UpdateCointxtfun();
    parts_.links.bindButtonsOf(view_.root());
    ShellView::bind(view_.child("storebtn"), [this] { parts_.store.app_storebtn_fun(); });
    ShellView::bind(view_.child("coin_mc1"), [this] { parts_.store.app_storebtn_fun(); });
    ShellView::bind(view_.child("settingbtn"), [this] { parts_.settings.app_settingbtn_fun(); });
    ShellView::bind(view_.child("gifttimerbtn"), [this] { parts_.gift.giftboxanimfun(); });
}

void Screens::rotatePromotions() {
    Clip& banner = view_.child("Adsmc");
    Clip& button = view_.child("android_btn");
    Clip& face = button.child("android_admc");

    // With 5 banner frames and 2 stored, the banner shows 3 and the face 1, and 1 is stored. The
    // next time, the banner shows 2 and the face 3.
    const int bannerFrame =
        nextBanner(parts_.profile.get(PlayerProfile::moregamespromo2), banner.totalFrames());
    const int counter = nextFace(bannerFrame);
    parts_.profile.set(PlayerProfile::moregamespromo2, counter);
    parts_.profile.saveMainData();

    banner.gotoAndStop(bannerFrame);
    // The counter may be 0, which is stored as it is but is no frame, so the face shows 1.
    face.gotoAndStop(std::max(counter, 1));
    view_.translate(banner);
    view_.translate(face);
    // Products count from 0 and frames from 1, hence the subtraction.
    ShellView::bind(
        banner, [this, &banner] { parts_.links.Gameapp_moregamebtn_fun(banner.currentFrame() - 1); },
        Pointer::press);
    // The face's first frame shows the second product.
    ShellView::bind(button, [this, &face] { parts_.links.Gameapp_moregamebtn_fun(face.currentFrame()); });
}

}  // namespace zandrel
