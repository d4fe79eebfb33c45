/*
 * Adds a second to the play time on each unpaused tick of a repeating timer and shows the total on
 * the panel.
 */
#include "runtime/play_clock.h"

#include <utility>

#include "runtime/elements.h"

namespace zandrel {
namespace {

// One tick.
void timerfun(PlayContext& play) {
    play.state.countSecond();
    setText(play.panel.findText("timeText"), clockText(play.state.timeCount()));
}

}  // namespace

std::string clockText(int seconds) {
    const auto twoDigits = [](int number) { return numbered(number < 10 ? "0" : "", number); };
    // Minutes do not roll over into hours: 365 gives 06:05 and 3725 gives 62:05.
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

void startClock(PlayContext& play, std::function<bool()> paused) {
    if (!play.state.inProgress()) setText(play.panel.findText("timeText"), "0:0");
    play.timers.every(std::chrono::seconds(1), [&play, paused = std::move(paused)] {
        if (!paused()) timerfun(play);
    });
}

}  // namespace zandrel
