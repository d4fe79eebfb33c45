/*
 * The first pick is only remembered; the second locks the board and is either exchanged or
 * refused. An exchange, animated or instant, ends by shifting the faces, and after a short pause
 * the selection is freed and the goal checked. Timers chain these steps, and busy_ turns picks
 * away until the last of them, unless a new deal clears it sooner.
 */
#include "puzzles/select_two_swap.h"

namespace zandrel {
namespace {

constexpr std::chrono::milliseconds pauseAfterPair{100};
constexpr std::chrono::milliseconds lingerTime{500};

// No timed step is ever cancelled: each acts on the board as it then finds it.
class SwapMachine final : public Machine {
public:
    SwapMachine(SelectTwoSwapPuzzle puzzle, MachineHost& host)
        : puzzle_(std::move(puzzle)), host_(host), tiles_(host.timers()) {}

    void deal(Clip& board) override {
        // A pick half made before the deal must not pair with one made after it.
        dropSelection();
        tiles_.deal(Tiles::of(board, puzzle_.start.size()), puzzle_.start);
        tiles_.onClick([this](int tile) { puzz61m_fun(tile); });
    }

    bool showsGoal() const override { return won_ || tiles_.faces() == puzzle_.goal; }

private:
    // A pick.
    void puzz61m_fun(int tile) {
        if (busy_) return;
        tiles_.glow(tile, {.colour = puzzle_.glow});
        host_.playsound("click");
        // Tiles count from 1, so 0 can stand for no pick.
        if (first_ == 0) {
            first_ = tile;
            return;
        }
        host_.enablefalse();
        busy_ = true;
        // The order of the picks counts, since links may be one-way. Picking the same tile twice
        // comes here too and is refused, which undoes the pick.
        if (puzzle_.allows(first_, tile, tiles_.faces()))
            exchange({first_, tile});
        else
            refuse({first_, tile});
    }

    void refuse(const std::vector<int>& pair) {
        tiles_.clearGlows();
        if (puzzle_.rescale) tiles_.rescale(pair);
        host_.timers().after(pauseAfterPair, [this] {
            dropSelection();
            host_.enabletrue();
        });
    }

    void exchange(const std::vector<int>& pair) {
        if (puzzle_.instant) {
            puzz61tweenEndFun2(pair);
            return;
        }
        tiles_.slide(pair, tileMoveTime);
        if (puzzle_.settle) host_.timers().after(tileMoveTime, [this, pair] { tiles_.rescale(pair); });
        // With settling, the slide takes 200 ms and the easing another 200, so the end falls at
        // 400 ms; without it, at 200.
        host_.timers().after(tileMoveTime * (puzzle_.settle ? 2 : 1),
                             [this, pair] { puzz61tweenEndFun2(pair); });
    }

    // The end of an exchange.
    void puzz61tweenEndFun2(const std::vector<int>& pair) {
        tiles_.clearGlows();
        tiles_.shift(pair);
        // Input returns here, yet busy_ still blocks picks for the 100 ms until the goal is
        // checked.
        host_.enabletrue();
        host_.timers().after(pauseAfterPair, [this] {
            dropSelection();
            tiles_.clearGlows();  // of a pick made on a fresh deal meanwhile
            checkfun();
        });
    }

    // The goal check.
    void checkfun() {
        if (tiles_.faces() != puzzle_.goal) return;
        won_ = true;
        tiles_.disarm();
        if (puzzle_.lingers)
            host_.timers().after(lingerTime, [this] { host_.solved(); });
        else
            host_.solved();
    }

    void dropSelection() {
        first_ = 0;
        busy_ = false;
    }

    SelectTwoSwapPuzzle puzzle_;
    MachineHost& host_;
    Tiles tiles_;
    int first_ = 0;
    bool busy_ = false;
    bool won_ = false;  // survives a reset during the lingering
};

}  // namespace

bool SelectTwoSwapPuzzle::allows(int first, int second, const Faces& faces) const {
    // With neighbours {{2}, {}}, picking 1 then 2 passes this test but 2 then 1 does not.
    return first != second && lists(neighbours, first, second) &&
           (blank == 0 || faces.at(second - 1) == blank);
}

std::unique_ptr<Machine> SelectTwoSwapPuzzle::makeMachine(MachineHost& host) const {
    return std::make_unique<SwapMachine>(*this, host);
}

}  // namespace zandrel
