// A window on an X server that no window manager looks after. Such a server ignores a window's request to
// fill the screen, while SDL takes it as granted: the window must then move and size itself.
#pragma once

#include <SDL.h>

namespace zandrel {

// True when the window is shown by X11 and no window manager of the kind that handles full screen runs.
bool isUnmanaged(SDL_Window* window);
// Moves and sizes the window to the box, over any other window. Only for an unmanaged window.
void placeOnTop(SDL_Window* window, const SDL_Rect& box);

}  // namespace zandrel
