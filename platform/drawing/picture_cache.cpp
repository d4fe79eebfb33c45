#include "platform/drawing/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/packages/package.h"
#include "platform/parallel.h"

namespace zandrel {
namespace {

constexpr std::size_t budget = std::size_t{32} << 20U;  // a room, a few close-ups and the panels
constexpr std::size_t mostThreads = 4;
constexpr int mostHalvings = 6;
constexpr double largestPart = 1024;
// Bilinear scaling reads two pixels each way; shrunk by much more than that, a picture would shimmer.
constexpr double mostShrinking = 2.2;
constexpr double widestHalo = 4;  // in pixels; a wider blur is made from a smaller picture

std::size_t bytesOf(const Texture& texture) {
    return texture.image.pixels.size() * sizeof(std::uint32_t);
}

std::array<int, 4> wholePixels(const Rect& box) {
    const auto pixels = [](double value, double least, double most) {
        return static_cast<int>(std::lround(std::clamp(value, least, most)));
    };
    return {pixels(box.x, 0, 1 << 16), pixels(box.y, 0, 1 << 16), pixels(box.width, 1, largestPart),
            pixels(box.height, 1, largestPart)};
}

// A texture whose image covers `box`, given in the pixels of `from`.
Texture derived(const Texture& from, Image image, const Rect& box, bool opaque) {
    const Rect whole{0, 0, static_cast<double>(from.image.width), static_cast<double>(from.image.height)};
    return {std::move(image), Matrix::stretching(whole, from.extent)(box), opaque};
}

}  // namespace

const Texture& PictureCache::request(const Sprite& sprite) {
    return lookUp({sprite.package.get(), std::string(sprite.file)}, sprite.package);
}

void PictureCache::decodeRequested() {
    std::vector<Undecoded> jobs = std::exchange(undecoded_, {});
    // The largest first, so that the rest are done by the time it is.
    std::ranges::sort(jobs, std::greater{}, [](const Undecoded& job) { return bytesOf(*job.texture); });
    const auto decode = [&](std::size_t index) {
        auto& [texture, file] = jobs[index];
        if (!decodeWebpInto(texture->image, file)) *texture = {};
    };
    inParallel(jobs.size(), decode, mostThreads);
}

const Texture& PictureCache::textureFor(const Sprite& sprite, double pixelsPerUnit) {
    Key key{sprite.package.get(), std::string(sprite.file)};
    if (sprite.source) key.part = wholePixels(*sprite.source);
    const Texture& full = lookUp(key, sprite.package);
    if (full.image.pixels.empty()) return full;

    const std::optional<Brush::Halo>& halo = sprite.brush.halo;
    double texelsPerUnit = std::sqrt(static_cast<double>(full.image.pixels.size()) /
                                     (sprite.bounds.width * sprite.bounds.height));
    const auto tooFine = [&] {
        return halo ? texelsPerUnit * halo->blur / 2 > widestHalo
                    : texelsPerUnit > mostShrinking * pixelsPerUnit;
    };
    for (; key.halvings < mostHalvings && tooFine(); ++key.halvings) texelsPerUnit /= 2;
    if (halo) key.haloRadius = static_cast<int>(std::clamp(texelsPerUnit * halo->blur / 2, 1.0, widestHalo));
    key.innerHalo = halo && halo->inner;
    return lookUp(key, sprite.package);
}

const Texture& PictureCache::lookUp(const Key& key, const std::shared_ptr<const Package>& package) {
    auto found = entries_.find(key);
    // A new package may have taken the address of one that is gone.
    if (found != entries_.end() && found->second.package.expired())
        entries_.erase(std::exchange(found, entries_.end()));
    if (found == entries_.end() && key == Key{key.package, key.file}) {
        Bytes file = package->read(key.file).value_or(Bytes{});
        // Not left to the decoding threads: each has a heap of its own, which would grow as large as the
        // cache.
        found =
            entries_.emplace(key, Entry{{.image = imageForWebp(file), .opaque = isOpaqueWebp(file)}, package})
                .first;
        undecoded_.push_back({&found->second.texture, std::move(file)});
    } else if (found == entries_.end()) {
        found = entries_.emplace(key, Entry{derive(key, package), package}).first;
    }
    found->second.lastUse = round_;
    return found->second.texture;
}

// Each texture is made from the next plainer one.
Texture PictureCache::derive(Key key, const std::shared_ptr<const Package>& package) {
    if (const int radius = std::exchange(key.haloRadius, 0)) {
        const auto makeHalo = std::exchange(key.innerHalo, false) ? innerHaloOf : haloOf;
        const Texture& from = lookUp(key, package);
        const Rect whole{0, 0, 1.0 * from.image.width, 1.0 * from.image.height};
        return derived(from, makeHalo(from.image, radius), whole.grown(2 * radius), false);
    }
    if (key.halvings > 0) {
        --key.halvings;
        const Texture& from = lookUp(key, package);
        Image half = halved(from.image);
        const Rect box{0, 0, 2.0 * half.width, 2.0 * half.height};
        return derived(from, std::move(half), box, from.opaque);
    }
    const auto [x, y, width, height] = std::exchange(key.part, {});
    return {cropped(lookUp(key, package).image, {x, y, width, height})};
}

std::size_t PictureCache::bytes() const {
    std::size_t sum = 0;
    for (const auto& [key, entry] : entries_) sum += bytesOf(entry.texture);
    return sum;
}

void PictureCache::trim() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.package.expired(); });
    for (std::size_t held = bytes(); held > budget;) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUse; });
        if (oldest->second.lastUse == round_) break;
        held -= bytesOf(oldest->second.texture);
        entries_.erase(oldest);
    }
    ++round_;
}

}  // namespace zandrel
