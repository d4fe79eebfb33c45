// Ownership of SDL itself and of what it makes.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace zandrel {

template <class T>
using SdlOwned = std::unique_ptr<T, void (*)(T*)>;

class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

// Keeps SDL running. Throws SdlError when there is no display.
class Sdl {
public:
    Sdl();
    ~Sdl();
    Sdl(const Sdl&) = delete;
    Sdl& operator=(const Sdl&) = delete;
};

}  // namespace zandrel
