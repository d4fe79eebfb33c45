// What a script can arm on its clip: a tap, a dial lock or a button sequence. Each arming belongs to
// its own clip and ends with it. A tap or lock stores one more than its key held when it was armed.
#pragma once

#include "runtime/play_context.h"

namespace zandrel {

void Click_Movefun(PlayContext& play, Clip& clip, const ClickMover& mover);
void openLock(PlayContext& play, Clip& clip, const DialLock& lock);
void armSequence(PlayContext& play, Clip& clip, const ButtonSequence& sequence);

}  // namespace zandrel
