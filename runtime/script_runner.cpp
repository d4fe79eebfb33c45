/*
 * Turns rule steps into actions on the running level. runEntry runs a view's entry steps against
 * the level timeline, and bind attaches a clip's frame scripts, whose steps run when the timeline
 * reaches their frames. Both go through run(Steps), which picks an overload by the type of each
 * step, and a Branch leads back into it. The Scope passed along says which clip and view the steps
 * act on and whether the clip is a copy, which must not arm puzzles or touch input.
 */
#include "runtime/script_runner.h"

#include "runtime/elements.h"
#include "runtime/locks.h"
#include "runtime/state_keys.h"

namespace zandrel {
namespace {

// The gate itself is told on frame 3, so this is the frame after it.
constexpr int gateRewardFrame = 4;

}  // namespace

void ScriptRunner::runEntry(const ViewDef& view) {
    run(view.onEntry, {play_.gameMc, view});
}

// Does nothing if the timeline has no clip of that name at present. A clip shown outside its own
// view is made inert.
void ScriptRunner::bind(const PuzzleClip& row, const ViewDef& view) {
    Clip* clip = play_.gameMc.find(row.name);
    if (!clip) return;
    const Scope scope{*clip, view, row.view != view.label};
    if (scope.isCopy) makeInert(clip);
    for (const FrameScript& script : row.scripts) {
        // lastFrame is a marker, not a real frame number, and is resolved against this clip's
        // length.
        const int frame = script.frame == lastFrame ? clip->totalFrames() : script.frame;
        // The script row is captured by reference, and the scope holds references too, so rules
        // and clip must outlive the handler. The clip stops first so that a step may set it
        // playing again; once the level is stopped, the steps are skipped.
        clip->addFrameScript(frame, [this, &script, scope] {
            scope.clip.stop();
            if (!play_.stopped) run(script.steps, scope);
        });
    }
}

void ScriptRunner::run(const Steps& steps, const Scope& scope) {
    for (const Step& step : steps) {
        std::visit([&](const auto& action) { this->run(action, scope); }, step.action);
    }
}

// Only the first case whose condition holds is run, so the order of cases matters. If none holds,
// nothing happens.
void ScriptRunner::run(const Branch& branch, const Scope& scope) {
    for (const Branch::Case& option : branch.cases) {
        if (!play_.holds(option.condition)) continue;
        run(option.steps, scope);
        return;
    }
}

void ScriptRunner::run(const GoTo& step, const Scope& scope) {
    showFrame(&scope.clip, step.frame);
}
void ScriptRunner::run(const PlayFrom& step, const Scope& scope) {
    scope.clip.gotoAndPlay(step.frame);
}

void ScriptRunner::run(const SetInput& step, const Scope& scope) {
    if (scope.isCopy) return;
    if (step.on) {
        play_.input.enabletrue();
    } else {
        play_.input.enablefalse();
    }
}

void ScriptRunner::run(const SetVisible& step, const Scope& scope) {
    setVisible(findBeside(scope.clip, play_.gameMc, step.element), step.visible);
}

// A view's entry steps find a lock's badge in the clip that it rides in.
void ScriptRunner::run(const ShowFrame& step, const Scope& scope) {
    Clip* element = clipBeside(scope.clip, play_.gameMc, step.element);
    // The search ends at the first of the view's clips that contains the element.
    for (auto clip = scope.view.clips.begin(); !element && clip != scope.view.clips.end(); ++clip)
        if (const Clip* holder = play_.gameMc.find(*clip)) element = holder->find(step.element);
    showFrame(element, step.frame);
}

void ScriptRunner::run(const SetKey& step, const Scope& /*scope*/) {
    play_.state.set(step.key, step.value);
}

void ScriptRunner::run(const ClickMover& mover, const Scope& scope) {
    if (!scope.isCopy) Click_Movefun(play_, scope.clip, mover);
}

void ScriptRunner::run(const DialLock& lock, const Scope& scope) {
    if (!scope.isCopy) openLock(play_, scope.clip, lock);
}

void ScriptRunner::run(const ButtonSequence& sequence, const Scope& scope) {
    if (!scope.isCopy) armSequence(play_, scope.clip, sequence);
}

void ScriptRunner::run(const ClipMachine& step, const Scope& scope) {
    if (!scope.isCopy) machines_.arm(step, scope.clip);
}

// A copy's reward is hidden once taken like any other; until then no pointer can reach it.
void ScriptRunner::run(const Offer& offer, const Scope& scope) {
    pickUps_.object_takenfun(offer, scope.clip.find(numbered("obj", offer.item)));
}

void ScriptRunner::run(const RemoveItem& step, const Scope& /*scope*/) {
    inventory_.visiblefalse(step.item);
}
void ScriptRunner::run(const ShowItem& step, const Scope& /*scope*/) {
    inventory_.visibletrue(step.item);
}

void ScriptRunner::run(const OfferHint& step, const Scope& scope) {
    // After a move to another view the button is no longer this script's.
    const bool ownsButton =
        !scope.isCopy && scope.view.kind != ViewDef::Kind::room && play_.shows(scope.view.label);
    if (ownsButton) hints_.offer(step.offered);
}

void ScriptRunner::run(const ViewChain& chain, const Scope& /*scope*/) {
    play_.enter(chain.label);
}
void ScriptRunner::run(const EndGame& /*step*/, const Scope& /*scope*/) {
    play_.endgame();
}

// A gate has three outcomes. With the marker set, the clip goes straight to its end; entered and
// solved, it plays the reward; entered but unsolved, the special view opens, though never from a
// copy. Otherwise the clip just stays stopped.
void ScriptRunner::run(const SpecialPuzzleGate& gate, const Scope& scope) {
    const SpecialNames names(gate.specialView);
    const bool entered = play_.state.value(gate.entry) >= 1;
    if (play_.state.value(names.marker) >= 1) {
        showFrame(&scope.clip, lastFrame);
    } else if (entered && play_.state.value(names.solved) >= 1) {
        // Setting the marker before playing makes the reward animation run once; the next pass
        // takes the first branch.
        play_.state.set(names.marker, 1);

        scope.clip.gotoAndPlay(gateRewardFrame);
    } else if (entered && !scope.isCopy) {
        play_.enter(gate.specialView);
    }
}

}  // namespace zandrel
