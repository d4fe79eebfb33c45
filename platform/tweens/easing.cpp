/*
 * Maps elapsed time to progress by one formula per curve, with both ends pinned outside the
 * switch.
 */
#include "platform/tweens/easing.h"

#include <cmath>

namespace zandrel {

double eased(Ease ease, double time) {
    if (time <= 0) return 0;
    // Also completes curves that fall short: expoOut only nears 1 - 1/1024, and hold jumps from 0
    // to 1 here.
    if (time >= 1) return 1;
    const double left = 1 - time;
    switch (ease) {
        case Ease::hold:
            return 0;
        case Ease::linear:
            return time;
        case Ease::quadIn:
            return time * time;
        case Ease::quadOut:
            return 1 - left * left;
        case Ease::quadInOut:
            return time < 0.5 ? 2 * time * time : 1 - 2 * left * left;
        case Ease::expoOut:
            return 1 - std::exp2(-10 * time);
        case Ease::backOut: {
            constexpr double overshoot = 1.70158;  // swings a tenth of the way too far
            // Passes 1 and peaks near 1.1 at about 0.58 of the time, then falls back.
            return 1 + left * left * (overshoot - (overshoot + 1) * left);
        }
    }
    return time;
}

}  // namespace zandrel
