/*
 * Moves the level timeline to its title, game or completion frame and fills that frame with
 * panels, button handlers, coin counts and language faces. Each handler changes the frame first,
 * because the clips it then looks up belong to the new frame. Level buttons call the supplied
 * actions, while the others call the host. completion_ is the shared state: congHandler sets it,
 * startHandler clears it, and the coin, language and reward lookups consult it.
 */
#include "runtime/screens.h"

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/elements.h"
#include "runtime/play_clock.h"

namespace zandrel {
namespace {

constexpr Point gamePanelAt{318.25, 136};
constexpr Point zoomPanelAt{434.75, 249.4};
constexpr Point indicationPanelAt{404, 213};
constexpr Point soundPanelAt{399.95, 473.95};
constexpr Point completionPanelAt{392.35, 242.4};

}  // namespace

// A limit counts only once exceeded: 360 seconds still earns 5 stars, 361 earns 4, 500 passes
// three limits and earns 2, and anything above 540 earns 1. The result never drops below 1.
int starsFor(int seconds) {
    int stars = 5;
    for (const int limit : {360, 420, 480, 540}) stars -= seconds > limit ? 1 : 0;
    return stars;
}

Screens::Screens(Stage& stage, Clip& gameMc, LevelHost& host, int level, Actions actions)
    : stage_(stage), gameMc_(gameMc), host_(host), level_(level), actions_(std::move(actions)) {}

// The indication panel is added before dress(), since applyLanguage() there reaches into
// mc_Indication. Clearing completion_ first keeps coin and language updates off the old completion
// panel.
void Screens::startHandler(bool canContinue) {
    completion_ = {};
    gameMc_.gotoAndStop("start");
    addHiddenPanel("mc_Indication", "fgameIndicationUI", indicationPanelAt);
    dress();
    bindButton(gameMc_.find("btnPlay"), Pointer::press, actions_.play);
    setVisible(gameMc_.find("btnContinue"), canContinue);
    if (canContinue) bindButton(gameMc_.find("btnContinue"), Pointer::press, actions_.resume);
    bindButton(gameMc_.find("mcMoreGames"), Pointer::press, [this] { host_.Moregamesfun(); });
    showPromotion();
}

// Every visit to a title screen shows the next promotion.
void Screens::showPromotion() {
    Clip* banner = gameMc_.find("Adsmc");
    if (!banner) return;
    if (host_.NewPromo()) {
        const auto fresh = stage_.make(host_.sndAD(), "AppAdsmc");
        // The old banner's bounds give the room to fill, so they are measured before its children
        // are removed. Room 200 wide for a promotion 100 wide gives scaleX 2; an empty rectangle
        // leaves the scale alone and avoids dividing by zero.
        const Rect room = banner->localBounds();
        const Rect size = fresh->localBounds();
        if (!room.empty() && !size.empty()) {
            fresh->setPose({.scaleX = room.width / size.width, .scaleY = room.height / size.height});
        }
        banner->removeChildren();
        banner->addChild(fresh);
        // From here on the new clip is the one stepped and bound. The raw pointer outlives fresh,
        // so the clip lives on through its parent.
        banner = fresh.get();
    }
    const int last = std::max(1, host_.moregamespromo1());
    // Steps on by one and wraps: with 5 frames, a stored 4 shows 5 and a stored 5 shows 1. A
    // stored 0 counts as 1, so frame 2 comes first. The button passes the frame counted from zero.
    const int frame = last < banner->totalFrames() ? last + 1 : 1;
    host_.setMoregamespromo1(frame);
    host_.saveMainData();
    banner->gotoAndStop(frame);
    showFace(banner->find("mc"), host_.main_languge());
    bindButton(banner, Pointer::press, [this, frame] { host_.Gameapp_moregamebtn_fun(frame - 1); });
}

// The holders for the zoom and play panels must stand on the "game" frame, as addPanel looks them
// up there; the sound panel hangs on the timeline itself and starts hidden.
Clip& Screens::gameHandler() {
    gameMc_.gotoAndStop("game");
    dress();
    addPanel("zoomUI", "fgameZoom", zoomPanelAt);
    addHiddenPanel("_soundmc", "fgamesoundUI", soundPanelAt);
    Clip& panel = addPanel("mcGamePlayUiContainer", "fGamePlayUI", gamePanelAt);
    bindButton(panel.find("settingbtn"), Pointer::click, [this] { host_.app_settingbtn_fun(); });
    bindButton(panel.find("pausebut"), Pointer::press, actions_.pause);
    bindButton(panel.find("WalkThroughMc"), Pointer::click, [this] { host_.WalkThroughfun(level_); });
    bindButton(panel.find("reateusbtnMc"), Pointer::click, [this] { host_.rateusfun(level_); });
    return panel;
}

void Screens::congHandler(int seconds) {
    // Behind the panel stands the view in which the level ended, as the player left it; nothing of it runs.
    const Element* scenery = gameMc_.findElement("scenery");
    // The still is taken before the timeline moves to "cong", while the scenery is still there to
    // be copied.
    const auto ending = scenery ? std::make_shared<Still>(stage_, *scenery) : nullptr;
    gameMc_.gotoAndStop("cong");
    if (Clip* holder = gameMc_.find("congScene"); holder && ending) holder->addChild(ending);
    // The shell writes the reward into the panel, so the panel comes first.
    Clip& panel = addPanel("congUI", "fgameCong", completionPanelAt);
    // Set before the host saves the reward, because rewardcointxt() gives null until completion_
    // is filled. The coin update at the end then shows the balance after the reward.
    completion_ = panel;
    const int stars = starsFor(seconds);
    panel.child("starMc").gotoAndStop(stars);
    host_.app_gamestardatasavefun(stars);
    host_.app_gamerewardcoinsavefun(stars);
    setText(panel.findText("timetxt"), clockText(seconds));
    bindButton(panel.find("playagnbtn"), Pointer::click, actions_.playAgain);
    bindButton(panel.find("Homebtn"), Pointer::click, [this] { host_.backhomefunction(); });
    applyLanguage();
    updateCoins();
}

Clip& Screens::addPanel(std::string_view holder, std::string_view symbol, Point at) {
    const auto panel = stage_.make(host_.sndAD(), symbol);
    panel->moveTo(at);
    gameMc_.child(holder).addChild(panel);
    return *panel;
}

void Screens::addHiddenPanel(const std::string& name, std::string_view symbol, Point at) {
    // Removing an earlier panel of the same name keeps repeated visits from stacking panels.
    if (Clip* earlier = gameMc_.find(name)) gameMc_.removeChild(*earlier);
    const auto panel = stage_.make(host_.sndAD(), symbol);
    panel->setName(name);
    panel->moveTo(at);
    panel->setVisible(false);
    gameMc_.addChild(panel);
}

void Screens::dress() {
    bindButton(gameMc_.find("Home_btn"), Pointer::press, actions_.home);
    bindButton(gameMc_.find("earnbtn"), Pointer::press, [this] { host_.levelgame_storebtn_fun(); });
    updateCoins();
    applyLanguage();
}

// The timeline and the completion panel have separate coin fields, so the panel's is written only
// while completion_ is set.
void Screens::updateCoins() {
    const std::string balance = std::to_string(host_.tcoin());
    setText(gameMc_.findText("txtCoins"), balance);
    setText(gameMc_.findText("txtCoins1"), balance);
    if (completion_) setText(completion_->findText("txtCoins"), balance);
}

void Screens::applyLanguage() {
    const std::string& language = host_.main_languge();
    for (const char* path : {"btnPlay", "btnContinue", "mcMoreGames", "hint_btn.lang_mc", "skip_btn",
                             "mc_Indication.lang1", "mc_Indication.btnContinue", "mc_Indication.btnPlay"}) {
        showFace(gameMc_.find(path), language);
    }
    if (!completion_) return;
    for (const char* path : {"levelcompletedMc", "timeMc", "rewardMc"})
        showFace(completion_->find(path), language);
}

TextField* Screens::rewardcointxt() const {
    return completion_ ? completion_->findText("rewardcointxt") : nullptr;
}

}  // namespace zandrel
