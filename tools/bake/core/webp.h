// Compresses rendered pictures.
#pragma once

#include "platform/bytes.h"
#include "tools/bake/core/package_builder.h"
#include "tools/bake/core/raster.h"

namespace zandrel::bake {

inline constexpr int losslessQuality = 100;

// An opaque picture is stored as it would look over black.
Bytes encodeWebp(Bitmap bitmap, const PictureOptions& options);

}  // namespace zandrel::bake
