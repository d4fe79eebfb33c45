// The puzzle machines of one game, and the view around a special puzzle: its deal, reset and paid skip.
#pragma once

#include <map>
#include <memory>

#include "runtime/hints.h"
#include "runtime/machine.h"

namespace zandrel {

class Machines {
public:
    Machines(PlayContext& play, Hints& hints);
    ~Machines();

    void enterSpecialView(const SpecialPuzzle& special);
    void arm(const ClipMachine& step, Clip& clip);
    void leave();  // the view is being left
    const Machine* live() const { return live_; }

private:
    class Socket;

    std::shared_ptr<Socket> plugIn(const MachineRules& rules, const SpecialPuzzle* special);
    void skipfun(const SpecialPuzzle& special);  // the skip button of either special view

    PlayContext& play_;
    Hints& hints_;
    std::map<const MachineRules*, std::shared_ptr<Socket>> sockets_;
    Machine* live_ = nullptr;
};

}  // namespace zandrel
