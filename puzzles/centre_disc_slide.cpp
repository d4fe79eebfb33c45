#include "puzzles/centre_disc_slide.h"

#include <algorithm>

namespace zandrel {
namespace {

using Puzzle = CentreDiscSlidePuzzle;

class DiscMachine final : public Machine {
public:
    DiscMachine(Puzzle puzzle, MachineHost& host)
        : puzzle_(std::move(puzzle)), host_(host), tiles_(host.timers()), buttons_(host) {}

    void deal(Clip& board) override {
        disc_ = board.child("rotmc");
        hub_ = board.child(Puzzle::pathOf(Puzzle::centre));
        host_.timers().cancel(std::exchange(turning_, 0));
        host_.timers().cancel(std::exchange(righting_, 0));
        steps_ = 0;
        for (Clip* clip : {disc_.get(), hub_.get()}) {
            Pose upright = clip->pose();
            upright.rotation = 0;
            clip->setPose(upright);
        }

        std::vector<Clip*> clips = Tiles::of(board, Puzzle::centre - 1);
        clips.push_back(hub_.get());
        tiles_.deal(clips, puzzle_.start);
        tiles_.onClick([this](int tile) { puzz61fun2(tile); });
        showWay();
        buttons_.arm(board, 2, [this](int button) {
            puzz61centerrottweenfun(button == Puzzle::clockwiseButton ? 1 : -1);
        });
    }

    bool showsGoal() const override { return tiles_.faces() == puzzle_.goal; }

private:
    // Turns the disc. Whole steps are counted, so a turn tapped during a turn still ends on a spoke. The
    // hub's token turns back as much, so that it stays upright while the disc turns about it.
    void puzz61centerrottweenfun(int by) {
        steps_ += by;
        const double degrees = steps_ * Puzzle::turnDegrees;
        turning_ = host_.timers().tween(*disc_, {.duration = tileMoveTime, .rotation = degrees});
        righting_ = host_.timers().tween(*hub_, {.duration = tileMoveTime, .rotation = -degrees});
    }

    // The pointer's chevron points the way its token would go: into an empty hub, or out of a full one.
    void showWay() {
        if (Clip* chevron = disc_->find("chevron"))
            chevron->gotoAndStop(tiles_.face(Puzzle::centre) == puzzle_.blank ? 1 : 2);
    }

    // Whether the disc lets this move through.
    bool puzz61centermovcheck(int from, int to) const {
        if (from != Puzzle::centre && to != Puzzle::centre) return true;
        return disc_->child("hit").hitTestObject(*tiles_.clip(std::min(from, to)));
    }

    // A tap on a tile.
    void puzz61fun2(int tile) {
        if (tiles_.face(tile) == puzzle_.blank) return;
        host_.playsound("click");
        int target = 0;
        for (const int neighbour : neighbours_.at(tile - 1))
            if (tiles_.face(neighbour) == puzzle_.blank && puzz61centermovcheck(tile, neighbour))
                target = neighbour;
        if (target == 0) return;

        host_.enablefalse();
        if (tile == Puzzle::centre || target == Puzzle::centre) {
            tweenEndFun2(tile, target);
            return;
        }
        tiles_.glow(tile);
        tiles_.slide({tile, target}, tileMoveTime);
        host_.timers().after(tileMoveTime, [this, tile, target] { tweenEndFun2(tile, target); });
    }

    // The end of a move.
    void tweenEndFun2(int tile, int target) {
        tiles_.shift({tile, target});
        tiles_.clearGlows();
        showWay();
        host_.enabletrue();
        if (!showsGoal()) return;
        tiles_.disarm();
        buttons_.disarm();
        host_.solved();
    }

    Puzzle puzzle_;
    Neighbours neighbours_ = Puzzle::neighbours();
    MachineHost& host_;
    Tiles tiles_;
    TurnButtons buttons_;
    Handle<Clip> disc_;
    Handle<Clip> hub_;  // the centre's tile, which rides on the disc
    int steps_ = 0;     // clockwise from the deal
    Timers::Id turning_ = 0;
    Timers::Id righting_ = 0;
};

}  // namespace

Neighbours CentreDiscSlidePuzzle::neighbours() {
    Neighbours all(centre);
    const auto link = [&all](int a, int b) {
        all[a - 1].push_back(b);
        all[b - 1].push_back(a);
    };
    for (int tile = 1; tile < centre; ++tile) {
        link(tile, tile % rings == 0 ? centre : tile + 1);
        link(tile, (tile + rings - 1) % (spokes * rings) + 1);
    }
    return all;
}

std::string CentreDiscSlidePuzzle::pathOf(int tile) {
    return numbered(tile == centre ? "rotmc.i" : "i", tile);
}

std::unique_ptr<Machine> CentreDiscSlidePuzzle::makeMachine(MachineHost& host) const {
    return std::make_unique<DiscMachine>(*this, host);
}

}  // namespace zandrel
