/*
 * Works out from a placement's frame range and keyframes whether, and in which pose, it stands on
 * a frame.
 */
#include "platform/timeline/keyframes.h"

#include <cmath>

namespace zandrel {

bool existsOn(const Placement& placement, int frame) {
    return frame >= placement.firstFrame && (placement.lastFrame == 0 || frame <= placement.lastFrame);
}

// Keys must be in ascending frame order. Between x 0 on frame 1 and x 100 on frame 11, frame 6
// eases 5/10.
Pose poseOn(const Placement& placement, int frame) {
    const Pose* from = &placement.pose;
    int fromFrame = 1;
    for (const Keyframe& key : placement.keys) {
        if (key.frame <= frame) {
            from = &key.pose;
            fromFrame = key.frame;
            continue;
        }
        // A key that glides has no effect before its own frame.
        if (key.glideMs > 0) break;
        return mixed(*from, key.pose,
                     eased(key.ease, static_cast<double>(frame - fromFrame) / (key.frame - fromFrame)));
    }
    return *from;
}

}  // namespace zandrel
