/*
 * Carries one game from view to view until it is stopped or completed. The constructor lends enter
 * and endgame to the other parts through the play context, and start sets the clock going and
 * enters the first view. enter leaves the old machine, moves the timeline, records the view, runs
 * its entry steps and then binds its pick-ups and clips. stop sets the stopped flag first, and
 * from then on enter returns at once.
 */
#include "runtime/playthrough.h"

#include <utility>

#include "runtime/echoes.h"
#include "runtime/elements.h"
#include "runtime/play_clock.h"
#include "runtime/rules_lookup.h"

namespace zandrel {
namespace {

constexpr std::chrono::milliseconds endDelay{1000};

}  // namespace

Playthrough::Playthrough(const PlaySetting& setting, Hooks hooks) : hooks_(std::move(hooks)), play_(setting) {
    play_.enter = [this](const std::string& label) { enter(label); };
    play_.endgame = [this] { endgame(); };
}

void Playthrough::start() {
    startClock(play_, hooks_.paused);
    inventory_.inerwindowfun();
    // An examine view is never recorded, and could not be closed again.
    const ViewDef* saved = findView(play_.rules, play_.state.labelname());
    enter(saved && saved->kind != ViewDef::Kind::examine ? saved->label : "main1");
}

void Playthrough::stop() {
    play_.stopped = true;
    machines_.leave();
    navigation_.stop();
    dragging_.stop();
    play_.timers.cancelAll();
    play_.input.open();
}

void Playthrough::enter(const std::string& label) {
    const ViewDef* view = findView(play_.rules, label);
    if (!view || play_.stopped || play_.shows(label)) return;
    // Comes before gotoAndStop, so the machine leaves while the timeline still shows its view.
    machines_.leave();
    // Whatever animation held the input goes with its view, and will never give it back.
    play_.input.enabletrue();
    play_.gameMc.gotoAndStop(label);
    hooks_.viewEntered();

    if (view->kind != ViewDef::Kind::examine) play_.state.recordView(label);
    if (view->kind == ViewDef::Kind::room) hints_.enterRoom();
    if (const SpecialPuzzle* special = findSpecialPuzzle(play_.rules, label))
        machines_.enterSpecialView(*special);
    scripts_.runEntry(*view);
    // An entry step may have gone on to another view. The nested enter has then set that view up,
    // and binding this one's elements would act on the wrong view.
    if (!play_.shows(label)) return;

    for (const ViewPickUp& pickUp : view->pickUps)
        pickUps_.object_takenfun(pickUp.offer, play_.gameMc.find(pickUp.element));
    for (const std::string& name : view->clips) {
        if (const PuzzleClip* row = findClip(play_.rules, name)) scripts_.bind(*row, *view);
    }
    hideSpentHotspots(*view);
    settleEchoes(play_);
}

void Playthrough::hideSpentHotspots(const ViewDef& view) {
    for (const HotspotRule& rule : view.hotspotRules) {
        if (!play_.holds(rule.condition)) continue;
        for (const std::string& path : rule.hidden) setVisible(play_.gameMc.findElement(path), false);
    }
}

void Playthrough::endgame() {
    // Only the first call counts; another during the delay would report completion twice.
    if (std::exchange(ending_, true)) return;
    play_.input.enablefalse(InputLock::Reason::ending);
    play_.timers.after(endDelay, hooks_.completed);
}

}  // namespace zandrel
