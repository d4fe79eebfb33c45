// Makes the stage's one pointer out of a mouse and any number of fingers: the first to go down has it.
#pragma once

#include <optional>

#include "platform/desktop/sdl.h"
#include "platform/timeline/stage.h"

namespace zandrel {

class PointerInput {
public:
    using Source = std::pair<SDL_TouchID, SDL_FingerID>;
    static constexpr Source mouse{SDL_MOUSE_TOUCHID, 0};

    explicit PointerInput(Stage& stage) : stage_(stage) {}

    void press(Source source, Point at);
    void move(Source source, Point to);
    void release(Source source, Point at);
    void cancel();

private:
    Stage& stage_;
    std::optional<Source> holder_;
};

}  // namespace zandrel
