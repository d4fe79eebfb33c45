// The curves along which keyframes and tweens move.
#pragma once

namespace zandrel {

enum class Ease { hold, linear, quadIn, quadOut, quadInOut, expoOut, backOut };

// How far along the way something is, from 0 to 1, when `time` (0 to 1) of its duration has passed.
double eased(Ease ease, double time);

}  // namespace zandrel
