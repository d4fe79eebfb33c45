#include "runtime/play_clock.h"

#include <utility>

#include "runtime/elements.h"

namespace zandrel {

std::string clockText(int seconds) {
    const auto twoDigits = [](int number) { return numbered(number < 10 ? "0" : "", number); };
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

void startClock(PlayContext& play, std::function<bool()> paused) {
    setText(play.panel.findText("timeText"),
            play.state.inProgress() ? clockText(play.state.timeCount()) : "0:0");
    play.timers.every(std::chrono::seconds(1), [&play, paused = std::move(paused)] {
        if (paused()) return;
        play.state.countSecond();
        setText(play.panel.findText("timeText"), clockText(play.state.timeCount()));
    });
}

}  // namespace zandrel
