#include "tools/bake/level/guards.h"

#include "tools/bake/core/raster.h"
#include "tools/bake/kit/markup.h"

namespace zandrel::bake {
namespace {

constexpr double density = 2;     // samples per pixel of the stage, across
constexpr double touch = 6;       // square pixels: the soft edges of two things that only meet
constexpr unsigned opaque = 100;  // of 255: what a player sees as painted

}  // namespace

void Guards::add(std::string what, const Rect& box) {
    if (!box.empty()) add(std::move(what), flatBox(box, 0, "#000"));
}

std::optional<std::string> Guards::coveredBy(const Drawing& cover) const {
    for (const Guarded& guarded : guarded_)
        if (sharedInk(cover, guarded.shape) > touch) return guarded.what;
    return std::nullopt;
}

double sharedInk(const Drawing& one, const Drawing& other) {
    const Rect region = one.extent().intersection(other.extent()).intersection(stageBounds.grown(40));
    if (region.empty()) return 0;
    const Bitmap first = render(one, region, density);
    const Bitmap second = render(other, region, density);
    int shared = 0;
    for (std::size_t index = 0; index < first.pixels.size() && index < second.pixels.size(); ++index)
        shared += (first.pixels[index] >> 24) >= opaque && (second.pixels[index] >> 24) >= opaque;
    return shared / (density * density);
}

}  // namespace zandrel::bake
