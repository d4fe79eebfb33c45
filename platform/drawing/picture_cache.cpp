#include "platform/drawing/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/packages/package.h"
#include "platform/parallel.h"

namespace zandrel {
namespace {

constexpr std::size_t budget = std::size_t{48} << 20U;  // eight pictures that fill the stage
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

Texture decoded(const Bytes& file) {
    Texture texture{decodeWebp(file)};
    texture.opaque = !texture.image.pixels.empty() && isOpaqueWebp(file);
    return texture;
}

}  // namespace

void PictureCache::prepare(const std::vector<const Sprite*>& sprites) {
    struct Job {
        Texture* texture;
        Bytes file;
    };
    std::vector<Job> jobs;
    for (const Sprite* sprite : sprites) {
        const auto [entry, isNew] = entries_.try_emplace({sprite->package.get(), std::string(sprite->file)},
                                                         Entry{{}, sprite->package, round_});
        if (isNew)
            jobs.push_back({&entry->second.texture, sprite->package->read(sprite->file).value_or(Bytes{})});
    }
    // The largest first, so that the rest are done by the time it is.
    std::ranges::sort(jobs, std::greater{}, [](const Job& job) { return job.file.size(); });
    inParallel(jobs.size(), [&](std::size_t index) { *jobs[index].texture = decoded(jobs[index].file); });
    for (const Job& job : jobs) bytes_ += bytesOf(*job.texture);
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
        drop(std::exchange(found, entries_.end()));
    if (found == entries_.end()) {
        found = entries_.emplace(key, Entry{make(key, package), package}).first;
        bytes_ += bytesOf(found->second.texture);
    }
    found->second.lastUse = round_;
    return found->second.texture;
}

// Each texture is made from the next plainer one.
Texture PictureCache::make(Key key, const std::shared_ptr<const Package>& package) {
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
    if (const auto [x, y, width, height] = std::exchange(key.part, {}); width > 0) {
        return {cropped(lookUp(key, package).image, {x, y, width, height})};
    }
    return decoded(package->read(key.file).value_or(Bytes{}));
}

void PictureCache::drop(std::map<Key, Entry>::iterator entry) {
    bytes_ -= bytesOf(entry->second.texture);
    entries_.erase(entry);
}

void PictureCache::trim() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        const auto present = entry++;
        if (present->second.package.expired()) drop(present);
    }
    while (bytes_ > budget) {
        const auto oldest =
            std::ranges::min_element(entries_, {}, [](const auto& entry) { return entry.second.lastUse; });
        if (oldest->second.lastUse == round_) break;
        drop(oldest);
    }
    ++round_;
}

}  // namespace zandrel
