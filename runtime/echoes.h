// An echo is a neighbour's clip seen as mere scenery, named `echo_<clip>`. It runs no scripts: it is put
// straight on the frame where they would come to rest, and the game is none the wiser.
#pragma once

#include "runtime/play_context.h"

namespace zandrel {

void settleEchoes(const PlayContext& play);

}  // namespace zandrel
