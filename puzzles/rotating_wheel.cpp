/*
 * A button press starts a slide of its wheel's tiles, and a timer set for the same duration then
 * moves the faces themselves and compares them with the goal. Until that timer fires, tiles_ still
 * holds the old faces. Reaching the goal disarms the buttons before the host is told.
 */
#include "puzzles/rotating_wheel.h"

namespace zandrel {
namespace {

class WheelMachine final : public Machine {
public:
    WheelMachine(RotatingWheelPuzzle puzzle, MachineHost& host)
        : puzzle_(std::move(puzzle)), host_(host), tiles_(host.timers()), buttons_(host) {}

    void deal(Clip& board) override {
        tiles_.deal(Tiles::of(board, puzzle_.start.size()), puzzle_.start);
        // Buttons count from 1 and wheels from 0, so button 1 turns wheels[0].
        buttons_.arm(board, static_cast<int>(puzzle_.wheels.size()),
                     [this](int button) { rotateFun(puzzle_.wheels.at(button - 1)); });
    }

    bool showsGoal() const override { return tiles_.faces() == puzzle_.goal; }

private:
    // Turns a wheel by one tile.
    void rotateFun(const std::vector<int>& wheel) {
        host_.enablefalse();
        tiles_.slide(wheel, tileMoveTime);
        host_.timers().after(tileMoveTime, [this, wheel] {
            tiles_.shift(wheel);
            host_.enabletrue();
            if (!showsGoal()) return;
            buttons_.disarm();
            host_.solved();
        });
    }

    RotatingWheelPuzzle puzzle_;
    MachineHost& host_;
    Tiles tiles_;
    TurnButtons buttons_;
};

}  // namespace

std::unique_ptr<Machine> RotatingWheelPuzzle::makeMachine(MachineHost& host) const {
    return std::make_unique<WheelMachine>(*this, host);
}

}  // namespace zandrel
