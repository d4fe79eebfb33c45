// The shapes that close-ups come in. A level is a list of places, each told in the order it is played;
// `level` turns the list into the plain rows of rules.h. levels/README.md is the guide.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/vocabulary.h"

namespace zandrel::rules {

// One view and its clip. "zoom7" owns the clip `zm7_mc` and the counter `puzzle7`, "iner2" owns `in2_mc`
// and `puzzlein2`. Whatever raises a counter takes its next value, in the order told.
class Place {
public:
    // ---- Stages. The first waits on frame 1, each later one on the frame named by `then`.
    Place& opensOnTap();
    Place& opensOnDrop(Item dropped);  // its flag is hit(item)
    Place& opensOnDrop(Item dropped, Key flag);
    Place& severalDrops(const std::vector<Item>& items);  // a slot each, with the flag hit(item)
    Place& severalSlots(std::vector<MultiDropRule::Slot> slots);
    Place& dialLock(std::vector<int> answer, const Key& clue);
    Place& buttonSequence(int buttons, std::vector<int> order, const Key& clue);
    Place& buttonSequence(int buttons, std::vector<int> order, const Condition& listen);
    Place& solvedBy(std::shared_ptr<const MachineRules> keyboard, Condition solved);
    Place& opensItself(Condition cause);  // plays once, when first seen after the cause
    Place& follows(Condition cause);      // is simply found further on, after something done elsewhere
    Place& then(int frame);
    // A stage on frame 3 that leads into the special view, which returns here.
    Place& gate(std::shared_ptr<const MachineRules> board, const std::string& specialView = "zoom61");

    // ---- About the stage just told
    Place& keepsTool();  // the dropped item comes back until every drop that takes it is made
    Place& keepsToolUntil(Condition spent);
    Place& onlyWhen(Condition ready);          // it is not armed before
    Place& clueKnownWhen(Condition known);     // sets its clue key, which nothing else does
    Place& hintWhile(Condition offered);       // instead of "while its clue key is 1"
    Place& first(const Steps& steps);          // more steps, ahead of the stage's own
    Place& specialBackView(std::string room);  // of a gate, when it is not this close-up's room

    // ---- The clip's last frame
    Place& gives(Item reward);
    Place& gives(Item reward, const Key& counter);
    Place& usesUp(Item held);
    Place& leadsTo(std::string label, const Condition& provided = {});
    Place& endsLevel();
    Place& atEnd(const Steps& steps);

    // ---- The view
    Place& seen();  // entering sets its counter to 1
    Place& holds(Item loose);
    Place& holds(Item loose, const Key& counter);
    Place& onEntry(const Steps& steps);
    // The hotspot goes when the last reward is taken, and stays if there is none, unless told here.
    Place& until(Condition gone);
    Place& stays();
    Place& roomHides(std::string element, Condition gone);
    Place& usedUpOnceEmptied();  // of an examined item: it leaves with its last reward
    Place& usedUpAt(Key counter, int threshold);

    // ---- Odd cases
    Place& counting(Key counter, int reached = 0);  // what follows counts on this key instead
    Place& clipNamed(std::string name);
    Place& copiedIn(std::vector<std::string> views);  // who binds the clip's copy, instead of the room
    Place& script(int frame, Steps steps);            // in place of whatever the stages put there
    Place& drop(DropRule rule);

private:
    friend Place room(std::string label);
    friend Place closeUp(const std::string& label, std::string room);
    friend Place examine(const std::string& label, Item examined);
    friend LevelRules level(int number, const std::vector<Place>& places);

    struct Stage {
        int frame = 1;
        Steps first;
        std::optional<Condition> done;  // a gate has none: it moves on by itself
        std::optional<Condition> ready;
        Steps waiting;
        std::optional<Key> clue;
        std::optional<Condition> hint;
        std::optional<int> tool;
        std::optional<Condition> toolSpent;
    };

    Place() = default;
    int raise(const Key& counter);
    Stage& addStage(std::optional<Condition> done, Steps waiting);
    Stage& lastStage();
    void require(bool sound, const std::string& complaint) const;
    std::vector<FrameScript> scripts(const std::vector<DropRule>& allDrops) const;
    static Steps arrivalAfter(const Stage& stage, const std::vector<DropRule>& allDrops);

    ViewDef view_;
    std::string clip_;
    Key counter_;
    std::map<std::string, int> reached_;
    std::vector<Stage> stages_;
    std::optional<int> nextFrame_ = 1;
    Steps ending_;
    bool endsLevel_ = false;
    std::vector<FrameScript> spelledOut_;
    std::vector<Offer> rewards_;
    std::optional<Condition> gone_;
    bool stays_ = false;
    std::vector<HotspotRule> roomRules_;
    std::vector<std::string> copiedIn_;
    int examined_ = 0;
    LevelRules rows_;  // its share of the level's drop, examine and special-puzzle tables
};

Place closeUp(const std::string& label, std::string room);
Place examine(const std::string& label, Item examined);
Place room(std::string label);  // only for a room that no close-up names

LevelRules level(int number, const std::vector<Place>& places);

}  // namespace zandrel::rules
