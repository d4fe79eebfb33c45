/*
 * A tap finds the empty neighbour, slides the two tiles past each other and, when the slide's time
 * is up, swaps their faces and checks the goal. Taps that cannot move anything end before input is
 * switched off, so nothing has to switch it on again.
 */
#include "puzzles/slide_into_blank.h"

namespace zandrel {
namespace {

constexpr std::chrono::milliseconds gentleMoveTime{500};

class SlideMachine final : public Machine {
public:
    SlideMachine(SlideIntoBlankPuzzle puzzle, MachineHost& host)
        : puzzle_(std::move(puzzle)), host_(host), tiles_(host.timers()) {}

    void deal(Clip& board) override {
        tiles_.deal(Tiles::of(board, puzzle_.start.size()), puzzle_.start);
        tiles_.onClick([this](int tile) { puzz61fun2(tile); });
    }

    bool showsGoal() const override { return tiles_.faces() == puzzle_.goal; }

private:
    // A tap on a tile.
    void puzz61fun2(int tile) {
        if (tiles_.face(tile) == puzzle_.blank) return;
        const bool brisk = puzzle_.pace == SlideIntoBlankPuzzle::Pace::brisk;
        // The click comes before the target is sought, so on a brisk board a blocked tile clicks
        // too.
        if (brisk) host_.playsound("click");
        const int target = puzzle_.targetOf(tile, tiles_.faces());
        if (target == 0) return;

        const auto duration = brisk ? tileMoveTime : gentleMoveTime;
        host_.enablefalse();
        tiles_.glow(tile);
        tiles_.slide({tile, target}, duration);
        host_.timers().after(duration, [this, tile, target] { tweenEndFun2(tile, target); });
    }

    // The end of a move.
    void tweenEndFun2(int tile, int target) {
        // If tile 5 showed 3 and tile 6 the blank, 5 now shows the blank and 6 shows 3.
        tiles_.shift({tile, target});
        tiles_.clearGlows();
        host_.enabletrue();
        if (!showsGoal()) return;
        tiles_.disarm();
        host_.solved();
    }

    SlideIntoBlankPuzzle puzzle_;
    MachineHost& host_;
    Tiles tiles_;
};

}  // namespace

int SlideIntoBlankPuzzle::targetOf(int tile, const Faces& faces) const {
    if (faces.at(tile - 1) == blank) return 0;
    int target = 0;
    // The loop runs on after a match: with tiles 2 and 4 both empty in the list {2, 4}, the result
    // is 4.
    for (const int neighbour : neighbours.at(tile - 1))
        if (faces.at(neighbour - 1) == blank) target = neighbour;
    return target;
}

std::unique_ptr<Machine> SlideIntoBlankPuzzle::makeMachine(MachineHost& host) const {
    return std::make_unique<SlideMachine>(*this, host);
}

}  // namespace zandrel
