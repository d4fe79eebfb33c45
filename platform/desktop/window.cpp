#include "platform/desktop/window.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "platform/desktop/unmanaged_window.h"

namespace zandrel {
namespace {

// The pictures hold no more detail than this; a graphics driver stretches it over a larger window.
constexpr SDL_Point largestPainting{1920, 1200};

// Whole quarters of the stage's size, as many as leave some room around the window.
SDL_Rect windowedBox() {
    SDL_Rect screen{0, 0, 800, 480};
    SDL_GetDisplayUsableBounds(0, &screen);
    const double room = 0.9 * std::min(screen.w / stageBounds.width, screen.h / stageBounds.height);
    const double scale = std::clamp(std::floor(room * 4) / 4, 1.0, 2.0);
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(stageBounds.width * scale),
            static_cast<int>(stageBounds.height * scale)};
}

SDL_Window* openWindow(const SDL_Rect& box, bool fullScreen) {
    SDL_Window* window = SDL_CreateWindow(
        "Zandrel", box.x, box.y, box.w, box.h,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window) throw SdlError("cannot open a window");
    SDL_SetWindowMinimumSize(window, 400, 240);
    return window;
}

// X11 takes the painting as it is, and leaving the graphics driver unloaded saves as much memory as the
// whole game needs.
bool canDoWithoutGraphicsDriver() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
}

int pitchOf(const Image& image) {
    return image.width * int{sizeof(std::uint32_t)};
}

}  // namespace

Window::Window(bool fullScreen)
    : window_(nullptr, SDL_DestroyWindow),
      renderer_(nullptr, SDL_DestroyRenderer),
      hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND), SDL_FreeCursor),
      windowed_(windowedBox()) {
    const bool stretches = !canDoWithoutGraphicsDriver();
    if (!stretches) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_.reset(openWindow(windowed_, fullScreen));
    if (fullScreen) fillScreenIfUnmanaged();
    if (stretches) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_ && !SDL_GetWindowSurface(window_.get())) throw SdlError("cannot draw in the window");
    // Nothing is typed, and an input method would swallow Escape.
    SDL_StopTextInput();
}

bool Window::needsDrawing(const Stage& stage) const {
    const bool minimised = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
    return !minimised && (invalid_ || stage.needsDrawing());
}

void Window::draw(Stage& stage) {
    if (renderer_) {
        drawStretched(stage);
    } else {
        drawDirectly(stage);
    }
}

SDL_Rect Window::paint(Stage& stage, int width, int height) {
    const Image& image = painter_.image();
    const bool afresh = std::exchange(invalid_, false) || width != image.width || height != image.height;
    const PixelBox changed = painter_.paint(stage, width, height);
    if (afresh) return {0, 0, width, height};
    return {changed.x, changed.y, changed.width, changed.height};
}

void Window::drawDirectly(Stage& stage) {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface) throw SdlError("cannot draw in the window");
    const SDL_Rect box = paint(stage, surface->w, surface->h);
    if (SDL_RectEmpty(&box)) return;

    const Image& image = painter_.image();
    const int corner = box.y * surface->pitch + box.x * surface->format->BytesPerPixel;
    SDL_ConvertPixels(box.w, box.h, SDL_PIXELFORMAT_XRGB8888, &image.at(box.x, box.y), pitchOf(image),
                      surface->format->format, static_cast<std::uint8_t*>(surface->pixels) + corner,
                      surface->pitch);
    SDL_UpdateWindowSurfaceRects(window_.get(), &box, 1);
}

void Window::drawStretched(Stage& stage) {
    SDL_Point size{};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    size = {std::clamp(size.x, 1, largestPainting.x), std::clamp(size.y, 1, largestPainting.y)};
    const Image& image = painter_.image();
    if (invalid_ || size.x != image.width || size.y != image.height) {
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
    }
    const SDL_Rect box = paint(stage, size.x, size.y);
    if (SDL_RectEmpty(&box)) return;

    SDL_UpdateTexture(texture_.get(), &box, &image.at(box.x, box.y), pitchOf(image));
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

Point Window::toStage(int x, int y) const {
    SDL_Point size{1, 1};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return {(x + 0.5) * stageBounds.width / size.x, (y + 0.5) * stageBounds.height / size.y};
}

void Window::showHand(bool hand) {
    SDL_Cursor* wanted = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
    if (wanted != SDL_GetCursor()) SDL_SetCursor(wanted);
}

void Window::setIcon(Image icon) {
    const SdlOwned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                           icon.width * int{sizeof(std::uint32_t)}, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (surface && !icon.pixels.empty()) SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::toggleFullScreen() {
    SDL_Window* window = window_.get();
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0) {
        SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        fillScreenIfUnmanaged();
    } else {
        SDL_SetWindowFullscreen(window, 0);
        // A window manager puts the window back as it was; with none SDL would keep the screen's size.
        if (!isUnmanaged(window)) return;
        SDL_SetWindowSize(window, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
    }
}

// SDL takes the window to be as large as the screen from the moment it asks for it, and lays out and maps
// the pointer for that size; without a window manager to grant it, the window stays as it was.
void Window::fillScreenIfUnmanaged() {
    SDL_Window* window = window_.get();
    SDL_Rect screen{};
    if (!isUnmanaged(window) || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0) return;
    placeOnTop(window, screen);
}

}  // namespace zandrel
