/*
 * Counts down 24 hours from a timestamp in the profile, then opens the gift dialog. A one-second
 * tick compares that timestamp with the wall clock, so time spent with the app closed counts too.
 * Collecting draws an amount, plays the animation and credits the coins partway through, which
 * also starts the next wait. `awarding_` spans the whole award and keeps a second one from
 * starting.
 */
#include "shell/daily_gift.h"

#include <utility>

namespace zandrel {
namespace {

using namespace std::chrono_literals;

// 86400 seconds.
constexpr std::int64_t period = std::chrono::seconds(24h).count();

// Frames of the award animation.
constexpr int firstMovingFrame = 2;
// The credit falls before the final frame, while the dialog is still showing.
constexpr int creditFrame = 25;
constexpr int finalFrame = 39;
constexpr auto framesWithANewAmountText = {5, 19, 26, 33};

std::string doubleDigitFormat(std::int64_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

// 3661 gives "01:01:01", 3599 gives "59:59" and 0 gives "00:00". Minutes keep their leading zero
// even when the hour part is left out.
std::string convertToHHMMSS(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    return (hours != 0 ? doubleDigitFormat(hours) + ":" : "") + doubleDigitFormat(seconds % 3600 / 60) + ":" +
           doubleDigitFormat(seconds % 60);
}

DailyGift::DailyGift(Platform& platform, ShellView& view, PlayerProfile& profile, std::span<const int> awards,
                     Credit credit)
    : system_(platform.system),
      view_(view),
      profile_(profile),
      awards_(awards),
      credit_(std::move(credit)),
      // Seeded from the front end's clock, so that a run in virtual time repeats.
      random_(static_cast<std::mt19937::result_type>(system_.wallClockSeconds())),
      timers_(platform.stage) {}

// A timestamp of 0 means that no wait has begun. Otherwise the stored one stands, so a restart of
// the app does not lengthen the wait.
void DailyGift::giftnextdate() {
    if (profile_.get(PlayerProfile::lastdatetimestamp) == 0) {
        profile_.set(PlayerProfile::giftcollectbol, false);
        profile_.set(PlayerProfile::lastdatetimestamp, system_.wallClockSeconds());
        profile_.saveMainData();
    }
    // Cancelling first leaves one tick running, however often this is called.
    timers_.cancel(gifttimerfuncall_);
    gifttimerfuncall_ = timers_.every(1s, [this] { restatuscheckMcfun(); });
}

void DailyGift::giftboxanimfun() {
    view_.withClick([this] {
        if (!ready()) {
            view_.bindClose(view_.open("wait_gift"));
            return;
        }
        Clip& dialog = view_.open("gift_boxmc");
        ShellView::bind(dialog.child("gift_collectbtn"), [this] { gift_collectcoinfun(); });
        // A gift may arrive in the middle of a puzzle, so it can be put off; it stays ready.
        ShellView::bind(dialog.child("close_btn"), [this] {
            if (!awarding_) view_.withClick([this] { view_.hide("gift_boxmc"); });
        });
    });
}

void DailyGift::restatuscheckMcfun() {
    const std::int64_t waited = system_.wallClockSeconds() - profile_.get(PlayerProfile::lastdatetimestamp);
    profile_.set(PlayerProfile::giftcollectbol, waited >= period);
    // Once the gift is ready the tick stops; crediting the award starts it again through
    // giftnextdate().
    if (ready()) {
        timers_.cancel(gifttimerfuncall_);
        view_.write("gifttimer.txt", "00:00:00");
        profile_.saveMainData();
        if (!awarding_) giftboxanimfun();
        return;
    }

    // With a timestamp of 1000 and a clock at 900, `waited` is -100. The countdown then shows 0
    // rather than more than 24 hours, and the wait starts afresh from 900.
    const bool clockWentBack = waited < 0;
    giftboxframelabelcheck(clockWentBack ? 0 : period - waited);
    if (clockWentBack) {
        // Zero makes giftnextdate() take the current time as the new start.
        profile_.set(PlayerProfile::lastdatetimestamp, 0);
        giftnextdate();
    }
}

void DailyGift::giftboxframelabelcheck(std::int64_t secondsLeft) {
    const std::string timeLeft = convertToHHMMSS(secondsLeft);
    view_.write("gifttimer.txt", timeLeft);
    // The store has its own copy of the countdown, written only while the store is showing.
    if (view_.shows("buystoremc")) view_.write("buystoremc.gifttimer.txt", timeLeft);
}

void DailyGift::gift_collectcoinfun() {
    // The input lock is no guard here: the back key lifts it.
    if (!ready() || awarding_) return;
    awarding_ = true;
    view_.enablefalse();
    view_.app_clickplay_sound();
    // The distribution includes both bounds, hence the - 1. `awards_` must not be empty, or the
    // upper bound would wrap round.
    const int coins = awards_[std::uniform_int_distribution<std::size_t>(0, awards_.size() - 1)(random_)];

    Clip& box = view_.child("gift_boxmc.mc_giftbox_anim");
    box.gotoAndStop(2);
    Clip& animation = box.child("mc");
    for (const int frame : framesWithANewAmountText) {
        // `coins` is captured by value because the script runs long after this function has
        // returned.
        animation.addFrameScript(
            frame, [&animation, coins] { animation.text("numMc.numTxt").setText(std::to_string(coins)); });
    }
    animation.addFrameScript(creditFrame, [this, coins] { creditAward(coins); });
    animation.addFrameScript(finalFrame, [this, &animation] {
        animation.stop();
        // Leaves the amount on screen for three seconds before the dialog goes.
        timers_.after(3s, [this] { endAward(); });
    });
    animation.gotoAndPlay(firstMovingFrame);
}

// The wait is cleared first, so that no file ever holds both the coins and the gift.
void DailyGift::creditAward(int coins) {
    profile_.set(PlayerProfile::lastdatetimestamp, 0);
    credit_(coins);
    // Finding the timestamp at 0, this clears the ready flag, stamps the present time and saves
    // the profile.
    giftnextdate();
}

void DailyGift::endAward() {
    awarding_ = false;
    view_.hide("gift_boxmc");
    view_.enabletrue();
    // Rewinds the box so that the next gift starts from its first frame.
    view_.child("gift_boxmc.mc_giftbox_anim").gotoAndStop(1);
}

}  // namespace zandrel
