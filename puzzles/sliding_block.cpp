/*
 * A press on a block selects it, and a press on a direction button binds per-frame work that moves
 * it step by step until the next position is blocked or the goal is touched. Boxes in tray pixels
 * decide the collisions, while the clips merely follow by the same offsets. sliding_ is non-zero
 * only during a move, and selections and new moves are refused meanwhile.
 */
#include "puzzles/sliding_block.h"

#include <algorithm>

#include "puzzles/tiles.h"

namespace zandrel {
namespace {

using Puzzle = SlidingBlockPuzzle;

constexpr Glow selectionGlow{.colour = 0x2EDAF7, .blur = 5};

bool touchesAny(const Rect& box, const std::vector<Cells>& obstacles) {
    return std::ranges::any_of(obstacles, [&](const Cells& c) { return box.overlaps(Puzzle::boxOf(c)); });
}

class BlockMachine final : public Machine {
public:
    BlockMachine(Puzzle puzzle, MachineHost& host) : puzzle_(std::move(puzzle)), host_(host) {}

    void deal(Clip& board) override {
        // step() indexes blocks_, so a running slide must be cancelled before the list is emptied.
        leave();
        blocks_.clear();
        buttons_.clear();
        for (const Cells& cells : puzzle_.blocks) {
            const std::size_t index = blocks_.size();
            Clip& clip = board.child(numbered("i", static_cast<int>(index) + 1));
            blocks_.push_back({clip, clip.position(), Puzzle::boxOf(cells)});
            armButton(
                clip, [this, index] { select(index); }, Pointer::press);
        }
        for (int direction = 0; direction < std::ssize(Puzzle::directions); ++direction) {
            Clip& button = board.child(numbered("n", direction + 1));
            buttons_.emplace_back(button);
            armButton(
                button, [this, direction] { startMove(direction); }, Pointer::press);
        }
        select(std::nullopt);
    }

    // deal() records each clip's present position as its home, so displaced clips must go back
    // first; otherwise the picture and the boxes would disagree.
    void reset(Clip& board) override {
        for (const Block& block : blocks_)
            if (block.clip) block.clip->moveTo(block.home);
        deal(board);
    }

    void leave() override { host_.timers().cancel(std::exchange(sliding_, 0)); }

    bool showsGoal() const override {
        // Before the first deal there is no last block to ask.
        return !blocks_.empty() && blocks_.back().box.overlaps(puzzle_.goalBox());
    }

private:
    struct Block {
        Handle<Clip> clip;
        Point home;
        Rect box;  // where it now is in the tray
    };

    void select(std::optional<std::size_t> index) {
        if (sliding_ != 0) return;
        selected_ = index;
        for (const Block& block : blocks_) block.clip->setGlow(std::nullopt);
        if (index) blocks_[*index].clip->setGlow(selectionGlow);
    }

    void startMove(int direction) {
        if (!selected_ || sliding_ != 0) return;
        host_.playsound("click");
        host_.enablefalse();
        sliding_ =
            host_.timers().eachFrame([this, index = *selected_, direction] { step(index, direction); });
    }

    void step(std::size_t index, int direction) {
        Block& block = blocks_[index];
        const Point by = Puzzle::directions.at(direction) * Puzzle::step;
        // The next box is tested before anything moves, so a block rests at the last free
        // position. A cell is 54 pixels, so crossing one takes 18 frames.
        const Rect next{block.box.x + by.x, block.box.y + by.y, block.box.width, block.box.height};
        if (!block.clip || stops(block, next, direction)) {
            endMove();
            return;
        }
        block.box = next;
        block.clip->moveTo(block.clip->position() + by);
        // Checked after each step: the win comes as soon as the last block touches the goal box,
        // even in mid-slide.
        if (showsGoal()) win();
    }

    bool stops(const Block& moving, const Rect& next, int direction) const {
        const auto inTheWay = [&](const Block& other) {
            // Compared by address, for the moving block's old box would overlap its next one.
            return &other != &moving && other.box.overlaps(next);
        };
        return !Puzzle::boxOf({0, 0, puzzle_.columns, puzzle_.rows}).contains(next) ||
               touchesAny(next, puzzle_.walls) ||
               (direction == Puzzle::leftward && touchesAny(next, puzzle_.ratchets)) ||
               std::ranges::any_of(blocks_, inTheWay);
    }

    void endMove() {
        leave();
        host_.enabletrue();
    }

    void win() {
        // The slide ends first, so that no further step runs on a solved board.
        endMove();
        for (const Block& block : blocks_) disarmButton(*block.clip, Pointer::press);
        for (const auto& button : buttons_) disarmButton(*button, Pointer::press);
        host_.solved();
    }

    Puzzle puzzle_;
    MachineHost& host_;
    std::vector<Block> blocks_;
    std::vector<Handle<Clip>> buttons_;
    std::optional<std::size_t> selected_;
    Timers::Id sliding_ = 0;  // the per-frame work, bound only during a move
};

}  // namespace

// Cells {1, 0, 2, 1} cover x from 54 to 162 and y from 0 to 54 before the clearance is taken off.
Rect SlidingBlockPuzzle::boxOf(const Cells& cells) {
    const double size = pitch;
    return Rect{cells.column * size, cells.row * size, cells.width * size, cells.height * size}.grown(
        -clearance);
}

std::unique_ptr<Machine> SlidingBlockPuzzle::makeMachine(MachineHost& host) const {
    return std::make_unique<BlockMachine>(*this, host);
}

}  // namespace zandrel
