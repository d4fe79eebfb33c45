// The free coins of every 24 hours: the countdown, the gift dialog with its award, and the wait notice.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string>

#include "platform/timers/timers.h"
#include "shell/profile.h"
#include "shell/shell_view.h"

namespace zandrel {

// "01:00:00", but "59:59": an hour part of 0 is left out.
std::string convertToHHMMSS(std::int64_t seconds);

class DailyGift {
public:
    using Credit = std::function<void(int coins)>;

    DailyGift(Platform& platform, ShellView& view, PlayerProfile& profile, std::span<const int> awards,
              Credit credit);

    // Starts the countdown, and a new wait if none has begun.
    void giftnextdate();
    // Opens the gift dialog, or the wait notice while there is no gift.
    void giftboxanimfun();

private:
    void restatuscheckMcfun();                              // the tick of every second
    void giftboxframelabelcheck(std::int64_t secondsLeft);  // writes the countdowns
    void gift_collectcoinfun();                             // draws the award and starts its animation
    void creditAward(int coins);
    void endAward();
    bool ready() const { return profile_.get(PlayerProfile::giftcollectbol); }

    System& system_;
    ShellView& view_;
    PlayerProfile& profile_;
    std::span<const int> awards_;
    Credit credit_;
    std::mt19937 random_;
    bool awarding_ = false;
    Timers::Id gifttimerfuncall_ = 0;  // the running tick
    Timers timers_;
};

}  // namespace zandrel
