/*
 * Draws the pieces of a drawing into a premultiplied bitmap with cairo and librsvg, and measures,
 * cuts or saves the result. A camera matrix maps drawing units to canvas pixels; from there each
 * visible piece becomes a small SVG document that is rendered at its place on the canvas. Light is
 * gathered apart and laid on afterwards. The measuring of ink and the writing of PNG files both go
 * through the same rendering, so they see the same pixels.
 */
#include "tools/bake/core/raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "tools/bake/core/owned.h"

namespace zandrel::bake {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

// Cairo draws straight into the bitmap's own memory, so the bitmap must outlive the surface and
// its vector must not be resized meanwhile. Rows are packed without padding, hence a stride of
// four bytes a pixel.
Surface surfaceOver(Bitmap& bitmap) {
    return Surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.pixels.data()),
                                                       CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                       bitmap.width * 4));
}

// Takes over `error`, which must be set. The message is copied into the exception before the owner
// frees it.
[[noreturn]] void failToDraw(GError* error, const std::string& markup) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(std::string("cannot draw: ") + error->message + "\nin " + markup.substr(0, 300));
}

// The transform is written into the document, whose size is just what can be seen of the piece:
// librsvg makes a layer of the document's size for everything translucent, and a close-up's camera
// would make that enormous.
std::string documentFor(const std::string& markup, const Matrix& toPixels, const Rect& window) {
    // Moves the window's corner to the document's origin; paintPiece() adds the offset back. With
    // a window at x = 40, a point bound for pixel 45 is written at 5 and lands on 45 again.
    const Matrix m = Matrix::translation({-window.x, -window.y}) * toPixels;
    std::ostringstream svg;
    svg.precision(10);
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width=")"
        << window.width << "\" height=\"" << window.height << "\"><g transform=\"matrix(" << m.a << ' ' << m.b
        << ' ' << m.c << ' ' << m.d << ' ' << m.tx << ' ' << m.ty << ")\">" << markup << "</g></svg>";
    return std::move(svg).str();
}

void clipTo(cairo_t* canvas, const Rect& box, const Matrix& toPixels) {
    // The corners are mapped one by one, so a rotated piece is clipped to its turned rectangle.
    for (const Point corner : {Point{box.x, box.y}, Point{box.right(), box.y},
                               Point{box.right(), box.bottom()}, Point{box.x, box.bottom()}}) {
        const Point at = toPixels(corner);
        cairo_line_to(canvas, at.x, at.y);
    }
    // A hard edge is faster, and leaves no seam between pieces that abut.
    cairo_set_antialias(canvas, CAIRO_ANTIALIAS_NONE);
    // This narrows the clip already in force, so the caller has to save the canvas before and
    // restore it after.
    cairo_clip(canvas);
    cairo_set_antialias(canvas, CAIRO_ANTIALIAS_DEFAULT);
}

void paintPiece(cairo_t* canvas, const Drawing::Piece& piece, const Matrix& camera, const Rect& canvasBox) {
    const Matrix toPixels = camera * piece.transform;
    const Rect seen = toPixels(piece.extent).intersection(canvasBox);
    if (seen.empty() || piece.opacity <= 0) return;
    // `seen` is in pixels already, hence the density of 1: an edge pair of 10.3 and 20.6 becomes
    // 10 and 21. A sliver thinner than the snapping slack can shrink to nothing here, which is why
    // emptiness is tested again.
    const Rect window = snapToPixels(seen, 1);
    if (window.empty()) return;

    const std::string document = documentFor(*piece.markup, toPixels, window);
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (!svg) failToDraw(error, *piece.markup);

    const bool translucent = piece.opacity < 1;
    cairo_save(canvas);
    clipTo(canvas, piece.extent, toPixels);
    // Opacity is applied once to the finished piece; applied shape by shape, overlapping shapes
    // would show through each other.
    if (translucent) cairo_push_group(canvas);
    // Must follow the clip, whose corners are given in canvas pixels, not relative to the window.
    cairo_translate(canvas, window.x, window.y);
    const RsvgRectangle viewport{0, 0, window.width, window.height};
    if (rsvg_handle_render_document(svg.get(), canvas, &viewport, &error) == FALSE)
        failToDraw(error, *piece.markup);
    if (translucent) {
        cairo_pop_group_to_source(canvas);
        cairo_paint_with_alpha(canvas, piece.opacity);
    }
    cairo_restore(canvas);
}

}  // namespace

// The bounds start inside out and close in on pixels with alpha above zero. A lone painted pixel
// at (3, 5) gives {3, 5, 1, 1}. Since it would push `right` to at least 1, a `right` of 0 means
// nothing was painted.
PixelBox Bitmap::paintedBox() const {
    int left = width;
    int right = 0;
    int top = height;
    int bottom = 0;
    auto pixel = pixels.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (*pixel++ >> 24 == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
}

// The box must lie within the bitmap, as it is not checked here.
Bitmap Bitmap::cropped(const PixelBox& box) const {
    Bitmap part{box.width, box.height, {}};
    for (std::ptrdiff_t y = box.y; y < box.y + box.height; ++y) {
        const auto row = pixels.begin() + y * width + box.x;
        part.pixels.insert(part.pixels.end(), row, row + box.width);
    }
    return part;
}

// The grid starts at zero, not at the region's corner, which is what lets separate cuts line up.
// At density 2 a span from 0.3 to 1.3 becomes pixels 0 to 3, that is 0 to 1.5 units.
Rect snapToPixels(const Rect& region, double density) {
    constexpr double slack = 1e-6;  // an edge that misses the grid only by rounding stays on it
    const double left = std::floor(region.x * density + slack);
    const double top = std::floor(region.y * density + slack);
    const double right = std::ceil(region.right() * density - slack);
    const double bottom = std::ceil(region.bottom() * density - slack);
    return {left / density, top / density, (right - left) / density, (bottom - top) / density};
}

// The size is rounded to whole pixels, so a region that is not snapped may lose or gain part of
// one at its far edges.
Bitmap render(const Drawing& drawing, const Rect& region, double density, const Drawing& light) {
    Bitmap bitmap{static_cast<int>(std::lround(region.width * density)),
                  static_cast<int>(std::lround(region.height * density)),
                  {}};
    if (bitmap.width <= 0 || bitmap.height <= 0) return {};
    // Fills the bitmap with transparent pixels, and has to happen before the surface takes their
    // address.
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);

    const Surface surface = surfaceOver(bitmap);
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    // The rightmost matrix acts first: with the region at x = 10 and density 2, unit 13 lands on
    // pixel 6.
    const Matrix camera = Matrix::scaling(density) * Matrix::translation({-region.x, -region.y});
    const Rect canvasBox{0, 0, static_cast<double>(bitmap.width), static_cast<double>(bitmap.height)};
    for (const Drawing::Piece& piece : drawing.pieces()) paintPiece(canvas.get(), piece, camera, canvasBox);
    if (!light.empty()) {
        cairo_push_group(canvas.get());
        for (const Drawing::Piece& piece : light.pieces()) paintPiece(canvas.get(), piece, camera, canvasBox);
        cairo_pop_group_to_source(canvas.get());
        // This operator keeps the alpha beneath, so light can change colours but not the drawing's
        // outline.
        cairo_set_operator(canvas.get(), CAIRO_OPERATOR_ATOP);
        cairo_paint(canvas.get());
    }
    cairo_surface_flush(surface.get());
    return bitmap;
}

Rect inkBounds(const Drawing& drawing) {
    constexpr double samplesAcross = 512;
    const Rect extent = drawing.extent();
    if (extent.empty()) return {};
    // Bounds the work: an extent 1000 units wide is sampled at 0.512 pixels a unit, so its ink is
    // known to about two units, while one of 64 units hits the cap of 4. A drawing that paints
    // nothing gives a box of no size.
    const double density = std::min(4.0, samplesAcross / std::max(extent.width, extent.height));
    const Rect region = snapToPixels(extent, density);
    const PixelBox box = render(drawing, region, density).paintedBox();
    return {region.x + box.x / density, region.y + box.y / density, box.width / density,
            box.height / density};
}

void writePng(const Drawing& drawing, const Rect& region, double density, const std::filesystem::path& file) {
    Bitmap bitmap = render(drawing, region, density);
    if (cairo_surface_write_to_png(surfaceOver(bitmap).get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace zandrel::bake
