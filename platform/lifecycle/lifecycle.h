// What the machine tells the game about its life, and what the game may ask of the machine.
#pragma once

#include <cstdint>

namespace zandrel {

enum class LifecycleEvent { activate, deactivate, idle, exiting, backKey };

// The game, as a front end sees it. Pointer events and time reach it through the stage.
class Application {
public:
    virtual ~Application() = default;
    virtual void onLifecycle(LifecycleEvent event) = 0;
};

class System {
public:
    virtual ~System() = default;
    virtual std::int64_t wallClockSeconds() const = 0;
    virtual void quit() = 0;
};

}  // namespace zandrel
