/*
 * Lights two buttons at a time and keeps them lit if they belong to the same pair. A pick is
 * stored in picks_, and the second one leads to the check, at once or after a delay. The check
 * empties picks_, counts a match or darkens both buttons, and reports the puzzle solved when all
 * pairs are matched.
 */
#include "puzzles/pair_match.h"

#include "puzzles/tiles.h"

namespace zandrel {
namespace {

constexpr std::chrono::milliseconds checkDelay{1000};
constexpr int darkFrame = 1;
constexpr int litFrame = 2;

class PairMachine final : public Machine {
public:
    PairMachine(PairMatchPuzzle puzzle, MachineHost& host) : puzzle_(puzzle), host_(host) {}

    void deal(Clip& board) override {
        // A check left from the last deal would otherwise judge the picks of the new one.
        host_.timers().cancel(std::exchange(pendingCheck_, 0));
        picks_.clear();
        buttons_.clear();
        matched_ = 0;
        for (int pair = 1; pair <= puzzle_.pairs; ++pair) {
            for (const char* set : {"N", "S"}) {
                Clip& button = board.child(numbered(set, pair));
                button.gotoAndStop(darkFrame);
                armButton(button, [this, &button, pair] { puzz61matchfun(button, pair); });
                buttons_.emplace_back(button);
            }
        }
    }

    // A matching couple that still waits for its check counts already: with 3 pairs, 2 matched and
    // the last two lit, the goal shows before matched_ reaches 3.
    bool showsGoal() const override { return matched_ + (holdsMatch() ? 1 : 0) >= puzzle_.pairs; }

private:
    struct Pick {
        Handle<Clip> button;
        int pair = 0;
    };

    bool holdsMatch() const { return picks_.size() == 2 && picks_[0].pair == picks_[1].pair; }

    // A pick.
    void puzz61matchfun(Clip& button, int pair) {
        // Matched buttons stay lit, so this also keeps them from being picked again. A third pick
        // is ignored while two await their check.
        if (button.currentFrame() != darkFrame || picks_.size() == 2) return;
        host_.playsound("click");
        button.gotoAndStop(litFrame);
        picks_.push_back({button, pair});
        if (picks_.size() < 2) return;

        if (puzzle_.check == PairMatchPuzzle::Check::afterASecond) {
            pendingCheck_ = host_.timers().after(checkDelay, [this] { puzz61checkfun(); });
            return;
        }
        host_.enablefalse();
        puzz61checkfun();
        host_.enabletrue();
    }

    // Compares the two picks.
    void puzz61checkfun() {
        pendingCheck_ = 0;
        // Must be read before the loop below empties picks_, or it would be false.
        const bool match = holdsMatch();
        host_.playsound(match ? "dopen" : "cup");
        for (const Pick& picked : std::exchange(picks_, {}))
            if (!match && picked.button) picked.button->gotoAndStop(darkFrame);
        // The count rises only on a match, since a mismatch returns before the increment is
        // reached.
        if (!match || ++matched_ < puzzle_.pairs) return;

        for (const auto& button : buttons_)
            if (button) disarmButton(*button);
        host_.solved();
    }

    PairMatchPuzzle puzzle_;
    MachineHost& host_;
    std::vector<Handle<Clip>> buttons_;
    std::vector<Pick> picks_;
    int matched_ = 0;
    Timers::Id pendingCheck_ = 0;
};

}  // namespace

std::unique_ptr<Machine> PairMatchPuzzle::makeMachine(MachineHost& host) const {
    return std::make_unique<PairMachine>(*this, host);
}

}  // namespace zandrel
