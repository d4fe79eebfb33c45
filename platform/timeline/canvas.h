// What the stage draws on. A whole screen is a list of sprites, back to front.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/geometry.h"

namespace zandrel {

class Package;

// How an element is drawn, given all that holds it.
struct Brush {
    // Draws a shape's blurred shadow in one colour, in place of the shape.
    struct Halo {
        std::uint32_t colour = 0xFFFFFF;
        double blur = 0;
        bool inner = false;  // what would shine in from outside the shape
        friend bool operator==(const Halo&, const Halo&) = default;
    };

    Matrix toStage;
    double alpha = 1;
    std::optional<Halo> halo;

    friend bool operator==(const Brush&, const Brush&) = default;
};

struct Sprite {
    std::shared_ptr<const Package> package;
    std::string_view file;                // a picture of the package, whose description owns this name
    std::optional<Rect> source;           // the part to draw, in its pixels; nothing for all of it
    Rect bounds;                          // what that is stretched over
    std::optional<std::uint32_t> colour;  // when given, the picture lends only its shape
    Brush brush;

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void draw(Sprite sprite) = 0;
};

}  // namespace zandrel
