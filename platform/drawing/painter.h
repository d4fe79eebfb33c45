// Paints the stage into an image: the one piece of drawing code behind the window and the screenshots.
#pragma once

#include <memory>
#include <vector>

#include "platform/drawing/image.h"
#include "platform/timeline/canvas.h"
#include "platform/timeline/stage.h"

namespace zandrel {

class PictureCache;

class Painter {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Stretches the stage over an opaque image of this size. Only what differs from the last call is
    // painted again; the result is the box around that, and empty if nothing does.
    PixelBox paint(Stage& stage, int width, int height);
    const Image& image() const { return image_; }

private:
    std::unique_ptr<PictureCache> pictures_;
    std::vector<Sprite> painted_;
    Image image_;
};

}  // namespace zandrel
