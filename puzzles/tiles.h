// The numbered tiles that most boards are made of. A tile never changes place: faces move from tile to
// tile, and the slide is only the animation of that.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/elements.h"
#include "runtime/machine.h"

namespace zandrel {

// Both hold one entry for each tile, tile 1 first. Tile numbers and faces (frames) count from 1.
using Faces = std::vector<int>;
using Neighbours = std::vector<std::vector<int>>;

inline constexpr std::chrono::milliseconds tileMoveTime{200};
inline constexpr std::chrono::milliseconds buttonPressTime{100};

// 1, 2, ... count: the goal of a board on which tile k shows face k.
Faces inOrder(int count);
// Each tile lists every other one.
Neighbours allLinked(int count);
// Each tile lists those beside, above and below it on a grid numbered row by row.
Neighbours gridLinked(int columns, int rows);
bool lists(const Neighbours& neighbours, int tile, int other);

// Makes the clip a button of a machine. Arming it again replaces the action.
void armButton(Clip& button, std::function<void()> action, Pointer kind = Pointer::click);
void disarmButton(Clip& button, Pointer kind = Pointer::click);

// Keeps the faces itself, so that a check which falls due after the view has gone still has them.
class Tiles {
public:
    explicit Tiles(Timers& timers) : timers_(timers) {}

    // The clips `i1`, `i2`, ... of a board.
    static std::vector<Clip*> of(Clip& board, std::size_t count);

    void deal(const std::vector<Clip*>& clips, const Faces& faces);
    void onClick(const std::function<void(int tile)>& action);
    void disarm();

    int face(int tile) const { return faces_.at(tile - 1); }
    const Faces& faces() const { return faces_; }
    Clip* clip(int tile) const { return places_.at(tile - 1).clip.get(); }  // null once the view is left

    void glow(int tile, Glow glow = {});
    void clearGlows();

    // Each tile of the ring glides to the home of the next, the last to that of the first.
    void slide(const std::vector<int>& ring, std::chrono::milliseconds duration);
    // Puts the ring's tiles back home, each showing the face of the one before it.
    void shift(const std::vector<int>& ring);
    void rescale(const std::vector<int>& tiles);

private:
    struct Place {
        Handle<Clip> clip;
        Point home;
    };

    Timers& timers_;
    std::vector<Place> places_;
    Faces faces_;
    std::vector<Timers::Id> slides_;
};

// The buttons `n1`, `n2`, ... that turn something. A pressed one looks so for a moment.
class TurnButtons {
public:
    explicit TurnButtons(MachineHost& host) : host_(host) {}

    void arm(Clip& board, int count, const std::function<void(int button)>& action);
    void disarm();

private:
    void rest();

    MachineHost& host_;
    std::vector<Handle<Clip>> buttons_;
};

}  // namespace zandrel
