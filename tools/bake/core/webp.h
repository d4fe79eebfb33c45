// Compresses rendered pictures.
#pragma once

#include "platform/bytes.h"
#include "tools/bake/core/raster.h"

namespace zandrel::bake {

inline constexpr int losslessQuality = 100;

// An opaque picture is stored as it would look over black.
Bytes encodeWebp(Bitmap bitmap, int quality, bool opaque);

}  // namespace zandrel::bake
