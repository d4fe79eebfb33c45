#include "platform/desktop/sdl.h"

#include <string_view>

namespace zandrel {

Sdl::Sdl() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Zandrel");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    // Fingers are handled as fingers, so that a second one can be told from the first.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window back may be meant for the pause popup.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw SdlError("cannot open the display");

    // SDL falls back on a display that nobody can see, where the game would seem to hang.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_Quit();
        throw std::runtime_error("there is no display; zandrel-play plays without one");
    }
}

Sdl::~Sdl() {
    SDL_Quit();
}

}  // namespace zandrel
