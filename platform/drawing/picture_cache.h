// Decodes pictures when they are first drawn, and keeps them, in the sizes drawn, while they are useful.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "platform/bytes.h"
#include "platform/drawing/image.h"
#include "platform/timeline/canvas.h"

namespace zandrel {

struct Texture {
    Image image;  // without pixels if the picture is missing or damaged
    // What the image is stretched over, where the sprite's bounds are the square from 0 to 1.
    Rect extent{0, 0, 1, 1};
    bool opaque = false;
};

class PictureCache {
public:
    // The sprite's whole picture. One that is not at hand has its size and opacity, but no pixels that
    // may be read, until decodeRequested has decoded all such side by side.
    const Texture& request(const Sprite& sprite);
    void decodeRequested();
    // For a sprite whose picture was requested and decoded. `pixelsPerUnit` is how large the sprite's own
    // coordinates come out. Good until the next trim.
    const Texture& textureFor(const Sprite& sprite, double pixelsPerUnit);

    // Drops the pictures of packages that are gone, then the longest unused while over the budget.
    void trim();
    std::size_t bytes() const;

private:
    struct Key {
        const Package* package = nullptr;
        std::string file;
        std::array<int, 4> part{};  // x, y, width and height; all 0 for the whole picture
        int halvings = 0;
        int haloRadius = 0;
        bool innerHalo = false;

        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Entry {
        Texture texture;
        std::weak_ptr<const Package> package;
        unsigned lastUse = 0;
    };
    struct Undecoded {
        Texture* texture;
        Bytes file;
    };

    const Texture& lookUp(const Key& key, const std::shared_ptr<const Package>& package);
    Texture derive(Key key, const std::shared_ptr<const Package>& package);

    std::map<Key, Entry> entries_;
    std::vector<Undecoded> undecoded_;
    unsigned round_ = 0;  // counts trims
};

}  // namespace zandrel
