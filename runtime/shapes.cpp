/*
 * Builds a level's rule rows from places described through chained calls. Each Place gathers
 * stages, rewards, entry steps and rows, and raise() hands out the next value of a counter, so the
 * order of calls fixes the numbers that mark progress. scripts() turns the stages into frame
 * scripts that either skip a finished stage or wait at an unfinished one. level() joins the places
 * in passes: rooms first, then views and rows, and last the clips and hotspots, which need the
 * earlier passes complete. Contradictory descriptions throw std::logic_error.
 */
#include "runtime/shapes.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace zandrel::rules {
namespace {

// Since then() demands a later frame, the stage before a gate must sit on frame 1 or 2.
constexpr int gateFrame = 3;

template <class T>
void append(std::vector<T>& to, const std::vector<T>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Reads from the first digit on, so "zoom61" gives 61. A label without digits makes substr throw
// std::out_of_range.
int numberOf(const std::string& label) {
    return std::stoi(label.substr(label.find_first_of("0123456789")));
}

// The reference points into rules.views and dies when a view is added, so don't hold it across a
// push_back.
ViewDef& viewOf(LevelRules& rules, const std::string& label) {
    const auto found = std::ranges::find(rules.views, label, &ViewDef::label);
    if (found == rules.views.end()) throw std::logic_error("no view " + label);
    return *found;
}

}  // namespace

Place room(std::string label) {
    Place place;
    place.view_ = {.label = std::move(label), .kind = ViewDef::Kind::room};
    return place;
}

// The digits in the label name both clip and counter: a label numbered 12 gives "zm12_mc" and
// puzzle(12). The room shows a copy of the clip unless copiedIn() replaces that list.
Place closeUp(const std::string& label, std::string room) {
    Place place;
    // Copied here because the next statement moves room away.
    place.copiedIn_ = {room};
    place.view_ = {.label = label, .kind = ViewDef::Kind::closeUp, .backView = std::move(room)};
    place.clip_ = "zm" + std::to_string(numberOf(label)) + "_mc";
    place.counter_ = puzzle(numberOf(label));
    return place;
}

// An examined item has no back view and gives no room hotspot. Its number is kept so that
// usedUpAt() can name the item.
Place examine(const std::string& label, Item examined) {
    Place place;
    place.view_ = {.label = label, .kind = ViewDef::Kind::examine};
    place.clip_ = "in" + std::to_string(numberOf(label)) + "_mc";
    place.counter_ = puzzlein(numberOf(label));
    place.examined_ = examined.number;
    place.rows_.examineItems.push_back({examined.number, label});
    return place;
}

void Place::require(bool sound, const std::string& complaint) const {
    if (!sound) throw std::logic_error(view_.label + ": " + complaint);
}

// The map starts a new counter at 0, so the first call gives 1, the next 2. Values are tracked per
// place; counters shared between places need counting().
int Place::raise(const Key& counter) {
    return ++reached_[counter.name];
}

// The returned reference lasts only until the next stage is added.
Place::Stage& Place::addStage(std::optional<Condition> done, Steps waiting) {
    require(nextFrame_.has_value(), "a further stage needs then(frame)");
    stages_.push_back(
        {.frame = nextFrame_.value_or(1), .done = std::move(done), .waiting = std::move(waiting)});
    // Using up the frame forces a then() before another stage can follow.
    nextFrame_.reset();
    return stages_.back();
}

Place::Stage& Place::lastStage() {
    require(!stages_.empty(), "no stage has been told yet");
    return stages_.back();
}

// ---- Stages

Place& Place::opensOnTap() {
    // "a1" belongs to the first run that starts from a label.
    const bool taken = std::ranges::any_of(stages_, [](const Stage& stage) {
        return !stage.waiting.empty() && (std::holds_alternative<ClickMover>(stage.waiting[0].action) ||
                                          std::holds_alternative<DialLock>(stage.waiting[0].action));
    });
    // The first stage on this counter is done at 1, a second at 2. A later tap plays from "a2", as
    // "a1" is already in use.
    addStage(counter_ >= raise(counter_), {arm(ClickMover{counter_, taken ? "a2" : "a1"})});
    return *this;
}

Place& Place::opensOnDrop(Item dropped) {
    return opensOnDrop(dropped, hit(dropped.number));
}

// The stage has no waiting steps, because the drop rule does the work. Its frame goes into the
// rule, where keepsTool() compares it.
Place& Place::opensOnDrop(Item dropped, Key flag) {
    const int frame = addStage(flag >= 1, {}).frame;
    return drop({.clip = clip_, .item = dropped.number, .flag = std::move(flag), .frame = frame});
}

Place& Place::severalDrops(const std::vector<Item>& items) {
    std::vector<MultiDropRule::Slot> slots;
    slots.reserve(items.size());
    for (const Item dropped : items) slots.push_back({{dropped.number}, hit(dropped.number)});
    return severalSlots(std::move(slots));
}

// Ghosts "i1", "i2" and so on follow the slots in order, each shown once its flag is set.
Place& Place::severalSlots(std::vector<MultiDropRule::Slot> slots) {
    Steps ghosts;
    for (const auto& slot : slots) {
        const std::string ghost = "i" + std::to_string(ghosts.size() + 1);
        ghosts.push_back(when(slot.flag >= 1, {show(ghost)}).otherwise({hide(ghost)}));
    }
    // The row stored below carries neither frame nor counter value, so the stage is held to frame
    // 1 and value 1.
    const int frame = addStage(counter_ >= raise(counter_), std::move(ghosts)).frame;
    require(frame == 1 && reached_[counter_.name] == 1,
            "several drops come first: on frame 1, counting to 1");
    rows_.multiDrops.push_back({clip_, std::move(slots), counter_});
    return *this;
}

// Entry steps also keep the "lock1" badge in step: frame 2 once open, frame 1 before. The hint is
// offered only while the clue key is exactly 1.
Place& Place::dialLock(std::vector<int> answer, const Key& clue) {
    // A lock always plays from "a1", so a tap before it makes way.
    for (Stage& earlier : stages_) {
        for (Step& step : earlier.waiting) {
            if (auto* mover = std::get_if<ClickMover>(&step.action)) mover->playLabel = "a2";
        }
    }
    const Condition open = counter_ >= raise(counter_);
    Stage& stage = addStage(open, {arm(DialLock{std::move(answer), counter_, clue})});
    stage.clue = clue;
    stage.hint = clue == 1;
    return onEntry({when(open, {showFrame("lock1", 2)}).otherwise({showFrame("lock1", 1)})});
}

// The buttons listen from clue value 1 upwards, but the hint is narrowed to exactly 1, replacing
// the one the other overload sets.
Place& Place::buttonSequence(int buttons, std::vector<int> order, const Key& clue) {
    buttonSequence(buttons, std::move(order), clue >= 1);
    lastStage().clue = clue;
    return hintWhile(clue == 1);
}

Place& Place::buttonSequence(int buttons, std::vector<int> order, const Condition& listen) {
    // Raised once and kept, because the condition and the sequence must use the same value.
    const int doneValue = raise(counter_);
    const Condition done = counter_ >= doneValue;
    addStage(done, {arm(ButtonSequence{buttons, std::move(order), listen, counter_, doneValue})}).hint =
        listen;
    return onEntry({when(done, {showFrame("loadMc1", lastFrame)}).otherwise({showFrame("loadMc1", 1)})});
}

Place& Place::solvedBy(std::shared_ptr<const MachineRules> keyboard, Condition solved) {
    // The counters tested by the condition are taken as reached, so a later raise() goes beyond
    // them: solved at 2, the next reward gets 3.
    for (const auto& term : solved.terms) {
        if (const auto* test = std::get_if<KeyTerm>(&term)) reached_[test->key.name] = test->value;
    }
    addStage(std::move(solved), {Step{ClipMachine{std::move(keyboard)}}});
    return *this;
}

// Once the cause holds, the waiting steps record the counter and play on from the next frame, so a
// stage on frame 1 plays from 2. On a later visit the counter lets the stage be skipped, provided
// the cause still holds.
Place& Place::opensItself(Condition cause) {
    const int value = raise(counter_);
    Stage& stage = addStage(cause && counter_ >= value, {});
    stage.waiting = {set(counter_, value), playFrom(stage.frame + 1)};
    return onlyWhen(std::move(cause));
}

// No counter is raised and nothing is armed; the clip simply stands here until the cause holds.
Place& Place::follows(Condition cause) {
    addStage(std::move(cause), {});
    return *this;
}

Place& Place::then(int frame) {
    require(frame > lastStage().frame, "stages go forward");
    nextFrame_ = frame;
    return *this;
}

// A gate stage has no done condition, as the gate step itself decides where the clip goes.
Place& Place::gate(std::shared_ptr<const MachineRules> board, const std::string& specialView) {
    const Condition before = lastStage().done.value_or(Condition{});
    require(!before.terms.empty(), "a gate follows a stage that sets a key");
    // The last term of the previous stage's condition must be a key test; any other kind makes
    // std::get throw.
    const Key entry = std::get<KeyTerm>(before.terms.back()).key;
    then(gateFrame).addStage(std::nullopt, {Step{SpecialPuzzleGate{entry, specialView}}});
    rows_.views.push_back({.label = specialView, .kind = ViewDef::Kind::special, .backView = view_.backView});
    rows_.specialPuzzles.push_back({.view = specialView,
                                    .machine = std::move(board),
                                    .returnView = view_.label,
                                    .returnsOnlyFromItsView = specialView == "zoom61"});
    return *this;
}

// ---- About the stage just told

Place& Place::keepsTool() {
    // The tool belongs to the drop told last, so this must directly follow its stage.
    require(!rows_.drops.empty() && rows_.drops.back().frame == lastStage().frame, "only a drop has a tool");
    rows_.drops.back().kept = true;
    lastStage().tool = rows_.drops.back().item;
    return *this;
}

// Replaces the default rule, by which a tool is spent once all of its drops in the level are made.
Place& Place::keepsToolUntil(Condition spent) {
    lastStage().toolSpent = std::move(spent);
    return keepsTool();
}

// Until this holds an unfinished stage arms nothing, and the clip waits.
Place& Place::onlyWhen(Condition ready) {
    lastStage().ready = std::move(ready);
    return *this;
}

// Put among the first steps so that the clue key is set before the stage offers its hint or
// chooses a branch.
Place& Place::clueKnownWhen(Condition known) {
    const std::optional<Key> clue = lastStage().clue;
    require(clue.has_value(), "this stage has no clue key");
    return first({when(std::move(known), {set(clue.value_or(Key{}))})});
}

Place& Place::hintWhile(Condition offered) {
    lastStage().hint = std::move(offered);
    return *this;
}

Place& Place::first(const Steps& steps) {
    append(lastStage().first, steps);
    return *this;
}

Place& Place::specialBackView(std::string room) {
    require(!rows_.views.empty(), "only a gate has a special view");
    rows_.views.back().backView = std::move(room);
    return *this;
}

// ---- The clip's last frame

Place& Place::gives(Item reward) {
    return gives(reward, counter_);
}

// Each reward takes its own counter value. After one opensOnTap() the stage is done at 1 and the
// reward is hidden from 2, so tell rewards after the stages that lead to them.
Place& Place::gives(Item reward, const Key& counter) {
    rewards_.push_back({reward.number, counter, raise(counter)});
    return atEnd({Step{rewards_.back()}});
}

Place& Place::usesUp(Item held) {
    return atEnd({removeItem(held)});
}

// The runner does not hold back a view change in a copy, so the test on this view's label has to
// stay in the condition.
Place& Place::leadsTo(std::string label, const Condition& provided) {
    return atEnd({when(on(view_.label) && provided, {enter(std::move(label))})});
}

Place& Place::endsLevel() {
    endsLevel_ = true;
    return atEnd({endGame()});
}

Place& Place::atEnd(const Steps& steps) {
    append(ending_, steps);
    return *this;
}

// ---- The view

Place& Place::seen() {
    return onEntry({set(counter_, raise(counter_))});
}
Place& Place::holds(Item loose) {
    return holds(loose, counter_);
}

// Lies in the view rather than in a clip, so the room gets a rule hiding its element too. It
// counts as a reward when level() works out whether the place is emptied.
Place& Place::holds(Item loose, const Key& counter) {
    const std::string element = "obj" + std::to_string(loose.number);
    rewards_.push_back({loose.number, counter, raise(counter)});
    view_.pickUps.push_back({rewards_.back(), element});
    return roomHides(element, counter >= rewards_.back().hiddenFrom);
}

Place& Place::onEntry(const Steps& steps) {
    append(view_.onEntry, steps);
    return *this;
}

// Replaces the derived condition, all rewards taken, under which the room loses this hotspot.
Place& Place::until(Condition gone) {
    gone_ = std::move(gone);
    return *this;
}

// Keeps the place's own hotspot for good; rules from roomHides() still apply.
Place& Place::stays() {
    stays_ = true;
    return *this;
}

Place& Place::roomHides(std::string element, Condition gone) {
    roomRules_.push_back({std::move(gone), {std::move(element)}});
    return *this;
}

Place& Place::usedUpOnceEmptied() {
    require(rewards_.size() == 1, "with more or fewer rewards than one, say usedUpAt");
    return usedUpAt(rewards_.back().counter, rewards_.back().hiddenFrom);
}

// The threshold is the counter value of the reward whose taking spends the item.
Place& Place::usedUpAt(Key counter, int threshold) {
    require(examined_ != 0, "only an examined item is used up this way");
    rows_.consumedItems.push_back({std::move(counter), threshold, examined_});
    return *this;
}

// ---- Odd cases

Place& Place::counting(Key counter, int reached) {
    counter_ = std::move(counter);
    int& value = reached_[counter_.name];
    // Never lowers a value already handed out: with 3 reached, counting to 1 leaves 3, and the
    // next raise() gives 4.
    value = std::max(value, reached);
    return *this;
}

Place& Place::clipNamed(std::string name) {
    // Drop rows copy the clip's name when a stage is told, so a later change would leave them with
    // the old one.
    require(stages_.empty(), "name the clip before its stages");
    clip_ = std::move(name);
    return *this;
}

Place& Place::copiedIn(std::vector<std::string> views) {
    copiedIn_ = std::move(views);
    return *this;
}

// Takes the place of whatever scripts() derives for the same frame.
Place& Place::script(int frame, Steps steps) {
    spelledOut_.push_back({frame, std::move(steps)});
    return *this;
}

Place& Place::drop(DropRule rule) {
    rows_.drops.push_back(std::move(rule));
    return *this;
}

// ---- From places to rows

// What the frame on which a stage's animation ends has to tidy up.
Steps Place::arrivalAfter(const Stage& stage, const std::vector<DropRule>& allDrops) {
    Steps steps;
    if (stage.hint) steps.push_back(hideHint());
    if (stage.tool) {
        // Uses are gathered from the whole level: a tool needed in two places is removed only when
        // both flags are set, and is put back on show until then.
        std::vector<Key> uses;
        for (const DropRule& rule : allDrops) {
            if (rule.item == *stage.tool) uses.push_back(rule.flag);
        }
        const Item tool = item(*stage.tool);
        steps.push_back(
            when(stage.toolSpent.value_or(allOf(uses)), {removeItem(tool)}).otherwise({showItem(tool)}));
    }
    return steps;
}

// Each frame's steps begin with the tidying up left by the stage before. A place with neither
// stages, ending nor spelled-out scripts yields nothing, and level() then adds no clip for it.
std::vector<FrameScript> Place::scripts(const std::vector<DropRule>& allDrops) const {
    std::vector<FrameScript> result;
    Steps steps;
    for (std::size_t i = 0; i < stages_.size(); ++i) {
        const Stage& stage = stages_[i];
        if (i > 0 && stage.done) steps.push_back(inputOn());
        append(steps, stage.first);
        if (stage.hint) steps.push_back(rules::hintWhile(*stage.hint));
        if (stage.done) {
            // With stages on frames 1 and 5, a finished first stage jumps to 5 and a finished
            // second to the last frame. Reopening a view thus walks the clip to where the player
            // left it.
            Choice choice =
                when(*stage.done, {goTo(i + 1 < stages_.size() ? stages_[i + 1].frame : lastFrame)});
            if (!stage.waiting.empty())
                choice = choice.elseWhen(stage.ready.value_or(Condition{}), stage.waiting);
            steps.push_back(choice);
        } else {
            append(steps, stage.waiting);
        }
        // arrivalAfter() is evaluated before the exchange, so this frame gets the gathered steps
        // and the next one starts with this stage's tidying up.
        result.push_back({stage.frame, std::exchange(steps, arrivalAfter(stage, allDrops))});
    }
    if (!stages_.empty() || !ending_.empty()) {
        // A clip that ends the level leaves input as it is.
        if (!endsLevel_) steps.push_back(inputOn());
        append(steps, ending_);
        result.push_back({lastFrame, std::move(steps)});
    }
    for (const FrameScript& script : spelledOut_) {
        // Of two spelled-out scripts for one frame, the later stays.
        std::erase_if(result, [&](const FrameScript& derived) { return derived.frame == script.frame; });
        result.push_back(script);
    }
    // The pair puts lastFrame after every real frame, whatever number the marker has.
    std::ranges::sort(result, {}, [](const FrameScript& script) {
        return std::pair(script.frame == lastFrame, script.frame);
    });
    return result;
}

LevelRules level(int number, const std::vector<Place>& places) {
    LevelRules rules{.number = number};

    // "main1" exists even if no place describes it. The map orders rooms by label and places them
    // ahead of the other views.
    std::map<std::string, ViewDef> rooms{{"main1", room("main1").view_}};
    for (const Place& place : places) {
        const ViewDef& view = place.view_;
        if (view.kind == ViewDef::Kind::room) rooms[view.label] = view;
        // A room known only as a close-up's back view gets a bare entry; try_emplace leaves a
        // described room untouched.
        if (view.kind == ViewDef::Kind::closeUp) rooms.try_emplace(view.backView, room(view.backView).view_);
    }
    for (const auto& [label, view] : rooms) rules.views.push_back(view);

    for (const Place& place : places) {
        // A view told twice has two clips.
        if (std::ranges::count(rules.views, place.view_.label, &ViewDef::label) == 0) {
            rules.views.push_back(place.view_);
        } else if (place.view_.kind != ViewDef::Kind::room) {
            // The second telling adds its entry steps and pick-ups; kind and back view stay those
            // of the first.
            append(viewOf(rules, place.view_.label).onEntry, place.view_.onEntry);
            append(viewOf(rules, place.view_.label).pickUps, place.view_.pickUps);
        }
        append(rules.views, place.rows_.views);
        append(rules.drops, place.rows_.drops);
        append(rules.multiDrops, place.rows_.multiDrops);
        append(rules.examineItems, place.rows_.examineItems);
        append(rules.consumedItems, place.rows_.consumedItems);
        append(rules.specialPuzzles, place.rows_.specialPuzzles);
    }

    // A separate pass, because a tool's uses can be known only after the drops of all places are
    // in. No views are added from here on, so references into rules.views stay valid.
    for (const Place& place : places) {
        const ViewDef& view = place.view_;
        if (auto scripts = place.scripts(rules.drops); !scripts.empty()) {
            rules.clips.push_back({place.clip_, view.label, std::move(scripts)});
            viewOf(rules, view.label).clips.push_back(place.clip_);
            // A view named for a copy must exist by now, or viewOf() throws.
            for (const std::string& other : place.copiedIn_)
                viewOf(rules, other).clips.push_back(place.clip_);
        }
        if (view.kind == ViewDef::Kind::examine) continue;

        // A close-up's hotspot lies in its back view, while a room carries its own rules.
        auto& hotspotRules = viewOf(rules, view.backView.empty() ? view.label : view.backView).hotspotRules;
        Condition emptied;
        // Rewards hidden from 2 and 3 must both be taken before the hotspot goes. Without rewards
        // the condition has no terms, and no rule is added unless until() gave one.
        for (const Offer& reward : place.rewards_) emptied = emptied && reward.counter >= reward.hiddenFrom;
        const Condition gone = place.gone_.value_or(emptied);
        if (!place.stays_ && !gone.terms.empty()) hotspotRules.push_back({gone, {view.label}});
        append(hotspotRules, place.roomRules_);
    }
    return rules;
}

}  // namespace zandrel::rules
