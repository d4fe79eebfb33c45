// The window, over which the stage is stretched.
#pragma once

#include "platform/desktop/sdl.h"
#include "platform/drawing/painter.h"

namespace zandrel {

class Window {
public:
    explicit Window(bool fullScreen);

    // After the window was resized or uncovered it must be drawn, even if the stage has not changed.
    void invalidate() { invalid_ = true; }
    bool needsDrawing(const Stage& stage) const;
    void draw(Stage& stage);

    Point toStage(int x, int y) const;
    void showHand(bool hand);
    void toggleFullScreen();
    void setIcon(Image icon);

private:
    // Returns the part of the painting that the window does not show yet.
    SDL_Rect paint(Stage& stage, int width, int height);
    void drawDirectly(Stage& stage);
    void drawStretched(Stage& stage);
    void fillScreenIfUnmanaged();

    SdlOwned<SDL_Window> window_;
    SdlOwned<SDL_Renderer> renderer_;  // none where the painting goes straight into the window
    SdlOwned<SDL_Texture> texture_{nullptr, SDL_DestroyTexture};
    SdlOwned<SDL_Cursor> hand_;
    SDL_Rect windowed_;  // where the window goes back to from full screen
    Painter painter_;
    bool invalid_ = true;
};

}  // namespace zandrel
