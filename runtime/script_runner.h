// Runs the steps of view entries and frame scripts.
#pragma once

#include "runtime/machines.h"
#include "runtime/pick_ups.h"

namespace zandrel {

class ScriptRunner {
public:
    ScriptRunner(PlayContext& play, Inventory& inventory, PickUps& pickUps, Hints& hints, Machines& machines)
        : play_(play), inventory_(inventory), pickUps_(pickUps), hints_(hints), machines_(machines) {}

    void runEntry(const ViewDef& view);
    // Gives the view's instance of the clip its scripts. Outside the clip's own view that is a copy: it
    // follows the state like the clip itself, but arms nothing and leaves input and hints alone.
    void bind(const PuzzleClip& row, const ViewDef& view);

private:
    struct Scope {
        Clip& clip;  // the level timeline, for a view's entry steps
        const ViewDef& view;
        bool isCopy = false;
    };

    void run(const Steps& steps, const Scope& scope);
    void run(const Branch& branch, const Scope& scope);
    static void run(const GoTo& step, const Scope& scope);
    static void run(const PlayFrom& step, const Scope& scope);
    void run(const SetInput& step, const Scope& scope);
    void run(const SetVisible& step, const Scope& scope);
    void run(const ShowFrame& step, const Scope& scope);
    void run(const SetKey& step, const Scope& scope);
    void run(const ClickMover& mover, const Scope& scope);
    void run(const DialLock& lock, const Scope& scope);
    void run(const ButtonSequence& sequence, const Scope& scope);
    void run(const ClipMachine& step, const Scope& scope);
    void run(const Offer& offer, const Scope& scope);
    void run(const RemoveItem& step, const Scope& scope);
    void run(const ShowItem& step, const Scope& scope);
    void run(const OfferHint& step, const Scope& scope);
    void run(const ViewChain& chain, const Scope& scope);
    void run(const EndGame& step, const Scope& scope);
    void run(const SpecialPuzzleGate& gate, const Scope& scope);

    PlayContext& play_;
    Inventory& inventory_;
    PickUps& pickUps_;
    Hints& hints_;
    Machines& machines_;
};

}  // namespace zandrel
