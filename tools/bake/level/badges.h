// The mark over a lock that says how it stands: the padlock `lock1` over dials, or the progress bar `loadMc1`
// over buttons. It sits just above the lock's emblem and rides on whatever carries the lock.
#pragma once

#include <optional>

#include "tools/bake/core/package_builder.h"
#include "tools/bake/level/locks.h"

namespace zandrel::bake {

struct Badge {
    Placement placement;  // about the origin
    Rect bounds;          // on the stage, about the origin
    double sign = 0;      // the size on the stage of what it shows: the padlock, or each lamp
    int signs = 1;        // how many of them
};

// Only the first lock of each kind in a clip has a badge, since the rules show it by name.
std::optional<Badge> badgeFor(const Lock& lock, const std::vector<const Lock*>& clipLocks,
                              PackageBuilder& package);

}  // namespace zandrel::bake
