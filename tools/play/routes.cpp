/*
 * Finds the first tap of a route to a view by a breadth-first search over the level's views,
 * reading the device without changing it. The ways out of the view on show seed a queue, and each
 * view taken from it is rehearsed: its entry scripts run on paper to learn whether it passes the
 * player on and which hotspots it hides. Every rehearsal starts from the device's present state,
 * so keys set on entering one view of a route are not carried into the next.
 */
#include "tools/play/routes.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "platform/timeline/keyframes.h"
#include "runtime/rules_lookup.h"
#include "runtime/state_keys.h"

namespace zandrel::play {
namespace {

// Follows on paper what entering a view would run, as far as it bears on where the player ends up.
class Rehearsal {
public:
    // The view's own entry steps run before its clips, and the clips in their listed order,
    // because keys set by one decide conditions in the next. Both references are kept, so device
    // and view must outlive the rehearsal.
    Rehearsal(const Device& device, const ViewDef& view) : device_(device), view_(view) {
        run(view.onEntry, nullptr);
        for (const std::string& name : view.clips) {
            if (const PuzzleClip* clip = findClip(device.rules(), name)) reach(*clip, 1);
        }
    }

    const std::string& forwardsTo() const { return forwardsTo_; }  // empty if the view stays

    bool hides(const std::string& element) const {
        return std::ranges::any_of(view_.hotspotRules, [&](const HotspotRule& rule) {
            return std::ranges::count(rule.hidden, element) > 0 && holds(rule.condition);
        });
    }

private:
    int value(const Key& key) const {
        // A value set during the rehearsal hides the device's own. A key known to neither counts
        // as 0.
        const auto found = changed_.find(key.name);
        return found != changed_.end() ? found->second : device_.valueOf(key.name).value_or(0);
    }

    bool holds(const Condition& condition) const {
        // All terms must hold, so a condition without terms is true. A label is compared with the
        // view being rehearsed, not with the one on show.
        return std::ranges::all_of(condition.terms, [&](const auto& term) {
            const auto* test = std::get_if<KeyTerm>(&term);
            if (test == nullptr) return std::get<LabelTerm>(term).label == view_.label;
            return test->test == KeyTerm::Test::equals ? value(test->key) == test->value
                                                       : value(test->key) >= test->value;
        });
    }

    // Runs the script at which a clip that plays from this frame comes to a stop.
    void playFrom(const PuzzleClip& clip, int frame) {
        // Takes the earliest script at or after the frame: with scripts on 5, 12 and 20, playing
        // from 8 stops at 12. Without one the clip runs through to lastFrame.
        int stop = lastFrame;
        for (const FrameScript& script : clip.scripts) {
            if (script.frame >= frame && (stop == lastFrame || script.frame < stop)) stop = script.frame;
        }
        reach(clip, stop);
    }

    void reach(const PuzzleClip& clip, int frame) {
        const auto script = std::ranges::find(clip.scripts, frame, &FrameScript::frame);
        // Each script runs at most once per rehearsal. Without this, two frames that send the clip
        // to each other would recurse without end.
        if (script != clip.scripts.end() && done_.insert(&*script).second) run(script->steps, &clip);
    }

    void run(const Steps& steps, const PuzzleClip* clip) {
        for (const Step& step : steps) {
            std::visit([&](const auto& action) { run(action, clip); }, step.action);
        }
    }
    void run(const Branch& branch, const PuzzleClip* clip) {
        const auto chosen =
            std::ranges::find_if(branch.cases, [&](const Branch::Case& one) { return holds(one.condition); });
        if (chosen != branch.cases.end()) run(chosen->steps, clip);
    }
    void run(const GoTo& step, const PuzzleClip* clip) {
        // Steps from the view's entry have no clip to move, so frame jumps among them do nothing.
        if (clip != nullptr) reach(*clip, step.frame);
    }
    void run(const PlayFrom& step, const PuzzleClip* clip) {
        if (clip != nullptr) playFrom(*clip, step.frame);
    }
    void run(const SpecialPuzzleGate& gate, const PuzzleClip* clip) {
        if (clip == nullptr || value(gate.entry) < 1) return;
        // A solved puzzle lets the clip go on to its last frame, whose script may have further
        // effects. An unsolved one sends the player to the special view, but only from a clip that
        // belongs to the rehearsed view.
        if (value(SpecialNames(gate.specialView).solved) >= 1) {
            reach(*clip, lastFrame);
        } else if (clip->view == view_.label) {
            forwardsTo_ = gate.specialView;
        }
    }
    void run(const SetKey& step, const PuzzleClip* /*clip*/) { changed_[step.key.name] = step.value; }
    void run(const ViewChain& step, const PuzzleClip* /*clip*/) {
        // A chain to the view itself is no forwarding. If several steps forward, the last one run
        // wins.
        if (step.label != view_.label) forwardsTo_ = step.label;
    }
    // Takes the kinds of step without an overload of their own. A new kind that moves the player
    // or sets a key needs one above, as it would otherwise compile and be ignored here.
    void run(const auto& /*otherStep*/, const PuzzleClip* /*clip*/) {}

    const Device& device_;
    const ViewDef& view_;
    std::map<std::string, int> changed_;
    std::set<const FrameScript*> done_;
    std::string forwardsTo_;
};

struct Way {
    std::string tap;
    std::string leadsTo;
};

void listNames(const std::vector<Placement>& placements, int frame, std::vector<std::string>& names) {
    for (const Placement& placement : placements) {
        // An invisible placement takes its members with it, whereas a nameless one is only left
        // out itself.
        if (!existsOn(placement, frame) || !placement.visible) continue;
        if (!placement.name.empty()) names.push_back(placement.name);
        listNames(placement.members, frame, names);
    }
}

std::vector<Way> waysOutOf(const Device& device, const ViewDef& view) {
    std::vector<std::string> names;
    listNames(device.timeline().symbol().children, device.timeline().frameOf(view.label).value_or(0), names);

    // The room on show applied its rules when it was entered, so there the screen is the better guide.
    const Rehearsal entry(device, view);
    const auto hidden = [&](const std::string& name) {
        if (view.label != device.view()) return entry.hides(name);
        const Element* element = device.timeline().findElement(name);
        return element == nullptr || !element->visible();
    };

    std::vector<Way> ways;
    for (const std::string& name : names) {
        if (hidden(name)) continue;
        if (name == "downbtn") ways.push_back({name, view.backView});
        // A zoom hotspot bears the label of the view it opens, so its name serves as both tap and
        // destination.
        if (name.starts_with("zoom")) ways.push_back({name, name});
        if (const std::string room = roomBehind(name); !room.empty()) ways.push_back({name, room});
    }
    return ways;
}

}  // namespace

std::string roomBehind(const std::string& arrow) {
    // Two arrows carry an extra first letter: "bmain1" leads to "main1" and "dmain3" to "main3".
    // With any other prefix, as in "bmain2", the result is empty.
    const std::string name = arrow == "bmain1" || arrow == "dmain3" ? arrow.substr(1) : arrow;
    return name.starts_with("main") ? name : "";
}

std::optional<std::string> firstTapTowards(const Device& device, const std::string& label) {
    const ViewDef* start = findView(device.rules(), device.view());
    if (start == nullptr) return std::nullopt;
    // An examine view is closed first, whatever the label, so the route proper can only be asked
    // for afterwards.
    if (start->kind == ViewDef::Kind::examine) return "closeBtn";

    // Each way in the queue carries the first tap of the route that found it.
    const std::vector<Way> first = waysOutOf(device, *start);
    std::deque<Way> queue(first.begin(), first.end());
    // The starting view is left out on purpose: it can then be reached again, which gives the way
    // out and back when it is itself the target.
    std::set<std::string> seen;
    for (; !queue.empty(); queue.pop_front()) {
        const Way way = queue.front();
        // Tested before the view is rehearsed, so a target counts as reached even if entering it
        // would forward the player.
        if (way.leadsTo == label) return way.tap;
        const ViewDef* view = findView(device.rules(), way.leadsTo);
        if (view == nullptr || !seen.insert(view->label).second) continue;
        if (const Rehearsal entry(device, *view); !entry.forwardsTo().empty()) {
            // The player cannot stay in a forwarding view, so its own exits are ignored and the
            // search goes on from where it sends them.
            queue.push_back({way.tap, entry.forwardsTo()});
        } else {
            // The first tap is handed on unchanged: if "main2" leads to a room with "zoom3", the
            // entry becomes {"main2", "zoom3"}, and a search for zoom3 answers "main2".
            for (const Way& next : waysOutOf(device, *view)) queue.push_back({way.tap, next.leadsTo});
        }
    }
    return std::nullopt;
}

}  // namespace zandrel::play
