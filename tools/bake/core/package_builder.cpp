/*
 * Gathers the symbols, pictures and sounds of one package and writes them as a zip. While boards
 * are being built, a picture is only recorded, under a name made from what it would paint; write
 * then renders the pictures in parallel, or recalls them from a cache on disk. Rendering fills in
 * the picture symbols with their entries and trimmed bounds, so the description is encoded after
 * it. If the zip is too large, write starts again with a lower quality.
 */
#include "tools/bake/core/package_builder.h"

#include <cstring>
#include <sstream>
#include <stdexcept>

#include "platform/packages/description_json.h"
#include "platform/packages/package.h"
#include "platform/parallel.h"
#include "tools/bake/core/files.h"
#include "tools/bake/core/glyph_sheet.h"
#include "tools/bake/core/raster.h"
#include "tools/bake/core/webp.h"

namespace zandrel::bake {
namespace {

// Raise this when the same drawing comes to be rendered or encoded differently.
constexpr int cacheVersion = 3;
// How far the quality of a package's pictures is lowered, step by step, to meet its size limit.
constexpr int coarsenessStep = 16;
// With steps of 16 this allows three attempts, at 0, 16 and 32 below the quality asked for.
constexpr int mostCoarseness = 32;
constexpr std::string_view fontName = "game";

struct RenderedPicture {
    PixelBox kept;  // of the crop
    Bytes webp;     // empty if nothing was painted
};

// Reads the content as raw bytes, so its elements must be one byte each, as in a string or Bytes.
std::string shortDigest(const auto& content) {
    return digestOf({reinterpret_cast<const std::uint8_t*>(content.data()), content.size()}).substr(0, 20);
}

RenderedPicture renderPicture(const Drawing& drawing, const PictureOptions& options) {
    const Bitmap bitmap = render(drawing, options.crop.value_or(Rect{}), options.density, options.light);
    // Unless the picture is opaque, its unpainted margins are cut away; the box remembers where
    // the rest belongs.
    const PixelBox kept = options.opaque ? PixelBox{0, 0, bitmap.width, bitmap.height} : bitmap.paintedBox();
    if (kept.width == 0) return {};
    return {kept, encodeWebp(bitmap.cropped(kept), options)};
}

// A cached picture is its PixelBox followed by its WebP file.
RenderedPicture renderOrRecall(const Drawing& drawing, const PictureOptions& options,
                               const std::filesystem::path& cached) {
    RenderedPicture picture;
    // A file too short to hold the box counts as missing and is rendered anew. One that holds the
    // box alone is valid: it records that nothing was painted, which saves rendering it again.
    if (const auto stored = readFile(cached); stored && stored->size() >= sizeof(PixelBox)) {
        std::memcpy(&picture.kept, stored->data(), sizeof(PixelBox));
        picture.webp.assign(stored->begin() + sizeof(PixelBox), stored->end());
        return picture;
    }
    picture = renderPicture(drawing, options);
    Bytes stored(sizeof(PixelBox) + picture.webp.size());
    // The box is stored as it lies in memory, so a change to the layout of PixelBox calls for a
    // new cacheVersion.
    std::memcpy(stored.data(), &picture.kept, sizeof(PixelBox));
    std::ranges::copy(picture.webp, stored.begin() + sizeof(PixelBox));
    writeFile(cached, stored);
    return picture;
}

}  // namespace

// Returns the name of the symbol to place. A drawing with nothing inside the crop becomes an empty
// clip, so callers need not treat it apart.
std::string PackageBuilder::picture(const Drawing& drawing, const PictureOptions& options) {
    const Rect extent = drawing.extent();
    const Rect region = options.crop ? extent.intersection(*options.crop) : extent;
    if (region.empty()) return clip({});
    // Called before equal drawings are merged, so the inspector also sees a drawing whose symbol
    // exists already, with its own `tells`, which the fingerprint leaves out.
    if (inspector_) inspector_(drawing, region);

    const Rect crop = snapToPixels(region, options.density);
    PendingPicture pending{drawing, options};
    // The snapped crop must be set before the fingerprint is taken, since that reads it.
    pending.options.crop = crop;
    std::string name = fingerprint(pending);
    // Holds only the bounds for now; renderEntries replaces it. Equal drawings get the same name,
    // and the first one stays.
    description_.symbols.try_emplace(name, PictureSymbol{.bounds = crop});
    pictures_.try_emplace(name, std::move(pending));
    return name;
}

// Gives nullptr for clips and text fields, and for pictures that turned out empty.
const Drawing* PackageBuilder::drawingOf(const std::string& symbol) const {
    const auto picture = pictures_.find(symbol);
    return picture == pictures_.end() ? nullptr : &picture->second.drawing;
}

std::string PackageBuilder::clip(ClipSymbol symbol, std::string name) {
    // The count grows with each symbol added, so with 7 symbols present the next unnamed clip is
    // clip7. A name that is taken already, given or generated, throws.
    if (name.empty()) name = "clip" + std::to_string(description_.symbols.size());
    if (!description_.symbols.try_emplace(name, Symbol(std::move(symbol))).second)
        throw std::logic_error("two symbols are called " + name);
    return name;
}

std::string PackageBuilder::textField(TextSymbol symbol) {
    // The first text field bakes the glyph sheet, and later ones share it; a package without text
    // carries none. The entry is filed before the sheet is moved away, because its key is the
    // sheet's file name.
    if (!description_.fonts.contains(fontName)) {
        BakedGlyphs glyphs = bakeGlyphSheet();
        entries_[glyphs.sheet.file] = std::move(glyphs.picture);
        description_.fonts.emplace(fontName, std::move(glyphs.sheet));
    }
    symbol.font = fontName;
    std::string name = "text" + std::to_string(description_.symbols.size());
    description_.symbols.emplace(name, std::move(symbol));
    return name;
}

void PackageBuilder::sound(const std::string& name, Bytes wav) {
    const std::string entry = "sounds/" + name + ".wav";
    description_.sounds[name] = entry;
    entries_[entry] = std::move(wav);
}

void PackageBuilder::setRoot(std::string symbol) {
    description_.root = std::move(symbol);
}

const Description& PackageBuilder::description() const {
    return description_;
}

// Each attempt overwrites the one before. If even the coarsest is too large, the file is removed,
// so that no oversized package remains.
void PackageBuilder::write(const std::filesystem::path& file, const std::filesystem::path& cache) {
    for (int coarseness = 0; coarseness <= mostCoarseness; coarseness += coarsenessStep) {
        writeZip(file, renderEntries(cache, coarseness));
        if (std::filesystem::file_size(file) <= sizeLimit_) return;
    }
    std::filesystem::remove(file);
    throw std::runtime_error(file.filename().string() + " cannot be brought under " +
                             std::to_string(sizeLimit_) + " bytes");
}

std::map<std::string, Bytes> PackageBuilder::renderEntries(const std::filesystem::path& cache,
                                                           int coarseness) {
    // A copy, so that pictures from a finer attempt do not pile up in the next one.
    std::map<std::string, Bytes> entries = entries_;
    const std::vector<std::pair<std::string, PendingPicture>> jobs(pictures_.begin(), pictures_.end());
    std::vector<RenderedPicture> rendered(jobs.size());
    // Each task writes only its own slot in `rendered`; description_ is left to the loop after it,
    // which runs alone.
    inParallel(jobs.size(), [&](std::size_t index) {
        const auto& [name, picture] = jobs[index];
        PictureOptions options = picture.options;
        // Lossless pictures keep their quality at every step. For the others 1 is the floor: 10
        // lowered by 16 gives 1.
        if (options.quality < losslessQuality) options.quality = std::max(1, options.quality - coarseness);
        rendered[index] =
            renderOrRecall(picture.drawing, options,
                           cache / name.substr(0, 2) / (name + "-" + std::to_string(options.quality)));
    });

    for (std::size_t index = 0; index < jobs.size(); ++index) {
        auto& [kept, webp] = rendered[index];
        Symbol& symbol = description_.symbols.at(jobs[index].first);
        if (webp.empty()) {
            // Something may overlap the crop and yet paint no pixel; an empty clip then stands in,
            // under the same name.
            symbol = ClipSymbol{};
            continue;
        }
        const PictureOptions& options = jobs[index].second.options;
        // Taken from the job and not from the symbol, whose bounds an earlier attempt may have
        // trimmed already.
        const Rect crop = options.crop.value_or(Rect{});
        // Turns pixels back into drawing units: at density 2, a box that starts 10 pixels in and
        // is 100 wide starts 5 units after the crop's edge and is 50 wide.
        const double pixel = 1 / options.density;
        // Named by content, so symbols whose files are equal share one entry. The digest has to be
        // taken before webp is moved.
        const std::string entry = "pictures/" + shortDigest(webp) + ".webp";
        symbol = PictureSymbol{
            entry,
            {crop.x + kept.x * pixel, crop.y + kept.y * pixel, kept.width * pixel, kept.height * pixel}};
        entries[entry] = std::move(webp);
    }
    const std::string timeline = encodeDescription(description_);
    entries[std::string(descriptionEntry)] = Bytes(timeline.begin(), timeline.end());
    return entries;
}

// Pieces outside the crop are left out, so that moving a prop redraws only the views that show it.
std::string PackageBuilder::fingerprint(const PendingPicture& picture) {
    const PictureOptions& options = picture.options;
    const Rect crop = options.crop.value_or(Rect{});
    std::ostringstream facts;
    facts.precision(10);
    // The space after each value keeps 1, 23 apart from 12, 3.
    const auto note = [&facts](const auto&... values) { ((facts << values << ' '), ...); };
    // Every option that changes the rendered pixels must be noted here, or the cache would return
    // a picture made with another setting.
    note(cacheVersion, options.opaque, options.hardEdged, options.density, options.quality, crop.x, crop.y,
         crop.width, crop.height);
    for (const Drawing* layer : {&picture.drawing, &options.light}) {
        // Marks where one layer ends, so that a piece moved from the drawing to the light changes
        // the name.
        note("layer");
        for (const auto& [markup, extent, m, opacity, tells, names] : layer->pieces()) {
            static_cast<void>(tells), static_cast<void>(names);  // they change nothing that is painted
            if (!m(extent).overlaps(crop)) continue;
            // Looked up by the shared pointer, not by the text, so markup that many drawings share
            // is digested once. Equal texts behind different pointers still give equal digests,
            // and so equal names.
            std::string& digest = markupDigests_[markup];
            if (digest.empty()) digest = shortDigest(*markup);
            note(digest, extent.x, extent.y, extent.width, extent.height, m.a, m.b, m.c, m.d, m.tx, m.ty,
                 opacity);
        }
    }
    return shortDigest(facts.view());
}

}  // namespace zandrel::bake
