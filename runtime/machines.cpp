#include "runtime/machines.h"

#include <utility>

#include "runtime/elements.h"
#include "runtime/state_keys.h"

namespace zandrel {

// One machine, and the level as that machine sees it.
class Machines::Socket final : public MachineHost {
public:
    Socket(PlayContext& play, const MachineRules& rules, const SpecialPuzzle* special)
        : play_(play), special_(special), machine_(rules.makeMachine(*this)) {}

    Machine& machine() { return *machine_; }

    Clip& gameMc() override { return play_.gameMc; }
    Timers& timers() override { return play_.timers; }
    int value(const Key& key) const override { return play_.state.value(key); }
    void set(const Key& key, int value) override { play_.state.set(key, value); }
    void playsound(std::string_view name) override { play_.sound.playsound(name); }
    void enablefalse() override { play_.input.enablefalse(); }
    void enabletrue() override { play_.input.enabletrue(); }

    void solved() override {
        if (!special_) return;
        set(SpecialNames(special_->view).solved, 1);
        if (!special_->returnsOnlyFromItsView) {
            play_.enter(special_->returnView);
        } else if (play_.shows(special_->view)) {
            play_.enter(special_->returnView);
            enablefalse();  // until the gate there has played its reward
        }
    }

    // Completes a skip. The payment reaches the file first: if the app ends now, the next skip is free.
    void puzzle1Solved() {
        if (play_.stopped) return;
        const Key paid = SpecialNames(special_->view).skipPaid;
        if (!play_.state.flag(paid)) {
            play_.state.setFlag(paid);
            play_.state.saveData();
        }
        solved();
    }

private:
    PlayContext& play_;
    const SpecialPuzzle* special_;  // null for a machine on a clip
    std::unique_ptr<Machine> machine_;
};

Machines::Machines(PlayContext& play, Hints& hints) : play_(play), hints_(hints) {}
Machines::~Machines() = default;

std::shared_ptr<Machines::Socket> Machines::plugIn(const MachineRules& rules, const SpecialPuzzle* special) {
    auto& socket = sockets_[&rules];
    if (!socket) socket = std::make_shared<Socket>(play_, rules, special);
    live_ = &socket->machine();
    return socket;
}

void Machines::enterSpecialView(const SpecialPuzzle& special) {
    const SpecialNames names(special.view);
    const bool unsolved = play_.state.value(names.solved) == 0;
    Clip* skipButton = play_.gameMc.find("skip_btn");
    Clip* resetButton = play_.gameMc.find("reset_btn");
    setVisible(skipButton, unsolved);
    setVisible(resetButton, unsolved);
    hints_.offer(unsolved);
    if (!unsolved) return;

    Clip& board = play_.gameMc.child(names.board);
    Machine& machine = plugIn(*special.machine, &special)->machine();
    bindButton(skipButton, Pointer::click, [this, &special] { skipfun(special); });
    bindButton(resetButton, Pointer::click, [&machine, &board] { machine.reset(board); });
    machine.deal(board);
}

void Machines::skipfun(const SpecialPuzzle& special) {
    const auto socket = sockets_.at(special.machine.get());
    if (play_.state.flag(SpecialNames(special.view).skipPaid)) {
        socket->puzzle1Solved();
        return;
    }
    // A solve under way would make the coins paid for nothing; a free skip only gets there sooner.
    if (socket->machine().showsGoal()) return;
    // The shell may keep the callback for longer than this game lasts.
    play_.host.skipPuzzle([waiting = std::weak_ptr(socket)](bool done) {
        if (const auto alive = waiting.lock(); alive && done) alive->puzzle1Solved();
    });
}

void Machines::arm(const ClipMachine& step, Clip& clip) {
    plugIn(*step.rules, nullptr)->machine().deal(clip);
}

void Machines::leave() {
    if (live_) std::exchange(live_, nullptr)->leave();
}

}  // namespace zandrel
