/*
 * Runs a board where one tap selects a piece and a tap on a linked free place moves it there. Taps
 * lead to select or move, and both keep selected_ and the glow in step. A move slides the clips
 * first and changes the faces only when the slide time is over, which is when the goal is checked.
 */
#include "puzzles/colour_sort.h"

namespace zandrel {
namespace {

class SortMachine final : public Machine {
public:
    SortMachine(ColourSortPuzzle puzzle, MachineHost& host)
        : puzzle_(std::move(puzzle)), host_(host), tiles_(host.timers()) {}

    void deal(Clip& board) override {
        selected_ = 0;
        tiles_.deal(Tiles::of(board, puzzle_.start.size()), puzzle_.start);
        tiles_.onClick([this](int tile) { puzz61fun3(tile); });
    }

    bool showsGoal() const override { return tiles_.faces() == puzzle_.goal; }

private:
    // A tap on a place.
    void puzz61fun3(int tile) {
        // A tap on another piece moves the selection to it; a tap on a free place that the
        // selected piece cannot reach clears the selection.
        host_.playsound("click");
        if (tiles_.face(tile) != puzzle_.blank)
            select(tile);
        else if (selected_ != 0 && lists(puzzle_.neighbours, selected_, tile))
            move(selected_, tile);
        else
            select(0);
    }

    void select(int tile) {
        selected_ = tile;
        tiles_.clearGlows();
        if (tile != 0) tiles_.glow(tile, {.inner = true});
    }

    void move(int from, int to) {
        host_.enablefalse();
        tiles_.slide({from, to}, tileMoveTime);
        host_.timers().after(tileMoveTime, [this, from, to] {
            // The shift must come before showsGoal, which compares the faces. The piece stays
            // selected at its new place, so the next tap can walk it on.
            tiles_.shift({from, to});
            select(to);
            host_.enabletrue();
            if (!showsGoal()) return;
            tiles_.disarm();
            host_.solved();
        });
    }

    ColourSortPuzzle puzzle_;
    MachineHost& host_;
    Tiles tiles_;
    int selected_ = 0;
};

}  // namespace

std::unique_ptr<Machine> ColourSortPuzzle::makeMachine(MachineHost& host) const {
    return std::make_unique<SortMachine>(*this, host);
}

}  // namespace zandrel
