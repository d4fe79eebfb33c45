// Where a placement stands on a frame of its clip.
#pragma once

#include "platform/timeline/description.h"

namespace zandrel {

bool existsOn(const Placement& placement, int frame);

// With every glide that the frame has started already at its end.
Pose poseOn(const Placement& placement, int frame);

}  // namespace zandrel
