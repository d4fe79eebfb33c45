// Collects the symbols of one package, then renders its pictures in parallel and writes it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/bytes.h"
#include "platform/timeline/description.h"
#include "tools/bake/core/drawing.h"

namespace zandrel::bake {

struct PictureOptions {
    std::optional<Rect> crop;  // keep only this much of the drawing
    Drawing light;             // painted last, and only where the drawing itself has paint
    bool opaque = false;       // a backdrop: stored without alpha
    double density = 2;        // pixels to a unit
    int quality = 80;          // 100 is lossless
    bool hardEdged = false;    // lettering: a few levels of alpha are enough, and far smaller
};

class PackageBuilder {
public:
    // Each returns the name of the symbol it adds; without a name one is made up. Equal pictures are
    // stored once, with their transparent borders trimmed; one with nothing in it becomes an empty clip.
    std::string picture(const Drawing& drawing, const PictureOptions& options = {});
    std::string clip(ClipSymbol symbol, std::string name = {});
    // A line of changing text in the game's typeface; brings the glyph sheet (printable ASCII) with it.
    std::string textField(TextSymbol symbol);
    void sound(const std::string& name, Bytes wav);
    // Is shown every picture as it is added, with the part of it that is kept; none: nobody looks.
    using Inspector = std::function<void(const Drawing& drawing, const Rect& crop)>;
    void inspect(Inspector inspector) { inspector_ = std::move(inspector); }

    // A package that would be larger has its pictures compressed harder, and is refused if that fails.
    void limitSize(std::uintmax_t bytes) { sizeLimit_ = bytes; }
    void setRoot(std::string symbol);
    const Drawing* drawingOf(const std::string& symbol) const;  // what a picture is made from; null: none
    const Description& description() const;

    // Rendered pictures are kept in `cache` by content, so an unchanged one is never drawn twice.
    void write(const std::filesystem::path& file, const std::filesystem::path& cache);

private:
    struct PendingPicture {
        Drawing drawing;
        PictureOptions options;  // its crop is always set, and lies on whole pixels
    };

    std::string fingerprint(const PendingPicture& picture);
    std::map<std::string, Bytes> renderEntries(const std::filesystem::path& cache, int coarseness);

    std::uintmax_t sizeLimit_ = UINTMAX_MAX;
    Inspector inspector_;
    Description description_;
    std::map<std::string, PendingPicture> pictures_;  // by fingerprint, which is also the symbol's name
    std::map<std::shared_ptr<const std::string>, std::string> markupDigests_;
    std::map<std::string, Bytes> entries_;
};

}  // namespace zandrel::bake
