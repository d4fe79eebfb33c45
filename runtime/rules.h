// The records in which a level's rules are stated. They are plain data: the engine runs them, and the
// bake tool reads frames, dials, answers and boards from them.
#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace zandrel {

class MachineRules;

// A counter or flag of the level's saved state, such as "puzzle3" or "i15_hit2".
struct Key {
    std::string name;
    friend bool operator==(const Key&, const Key&) = default;
};

struct KeyTerm {
    enum class Test { atLeast, equals };
    Key key;
    Test test = Test::atLeast;
    int value = 1;
};

// The level timeline shows this label.
struct LabelTerm {
    std::string label;
};

// Holds when all its terms do, so an empty condition always holds.
struct Condition {
    std::vector<std::variant<KeyTerm, LabelTerm>> terms;
};

inline constexpr int lastFrame = -1;  // stands for a clip's last frame, whatever the art makes it

// ---- What a script can arm

// A tap raises the key by one and plays the clip from the label.
struct ClickMover {
    Key key;
    std::string playLabel = "a1";
};

// Dials q1, q2, ... open the clip when they show the answer, provided the clue key is not 0.
struct DialLock {
    std::vector<int> answer;
    Key key;
    Key clue;
};

// Buttons q1, q2, ... open the clip when pressed in order. They listen only if `listen` held at arming.
struct ButtonSequence {
    int buttons = 0;
    std::vector<int> order;
    Condition listen;
    Key key;
    int doneValue = 1;
};

// A machine that lives on a puzzle clip, such as a keyboard.
struct ClipMachine {
    std::shared_ptr<const MachineRules> rules;
};

// ---- Script steps

struct Step;
using Steps = std::vector<Step>;

struct GoTo {
    int frame = lastFrame;
};
struct PlayFrom {
    int frame = 2;
};
struct SetInput {
    bool on = true;
};
// `element` is a child of the clip or, failing that, an element of the view, by dotted path.
struct SetVisible {
    std::string element;
    bool visible = true;
};
// Puts an element, such as `lock1` or `loadMc1`, on a frame: a child of the clip or, failing that, an element
// of the view.
struct ShowFrame {
    std::string element;
    int frame = 1;
};
struct SetKey {
    Key key;
    int value = 1;
};
// Hides `obj<item>` once the counter has reached hiddenFrom; until then a tap takes the item and
// raises the counter by one.
struct Offer {
    int item = 0;
    Key counter;
    int hiddenFrom = 1;
};
struct RemoveItem {
    int item = 0;
};
struct ShowItem {
    int item = 0;
};
// Shows or hides the hint button; does nothing in a room.
struct OfferHint {
    bool offered = true;
};
struct ViewChain {
    std::string label;
};
struct EndGame {};
// On frame 3: leads from the clip's own view into a special view, and plays on from frame 4 once the
// special puzzle is solved.
struct SpecialPuzzleGate {
    Key entry;
    std::string specialView = "zoom61";
};
// if, else if, else: the first case whose condition holds runs.
struct Branch {
    struct Case {
        Condition condition;
        Steps steps;
    };
    std::vector<Case> cases;
};

struct Step {
    std::variant<GoTo, PlayFrom, SetInput, SetVisible, ShowFrame, SetKey, ClickMover, DialLock,
                 ButtonSequence, ClipMachine, Offer, RemoveItem, ShowItem, OfferHint, ViewChain, EndGame,
                 SpecialPuzzleGate, Branch>
        action;
};

// ---- Tables

// Every script begins by stopping its clip.
struct FrameScript {
    int frame = 1;
    Steps steps;
};

struct PuzzleClip {
    std::string name;  // "zm3_mc", "in1_mc"
    std::string view;  // the one view in which it takes input
    std::vector<FrameScript> scripts;
};

// An item lying loose in a close-up, as `obj<item>` or as the named child of a clip.
struct ViewPickUp {
    Offer offer;
    std::string element;
};

// While the condition holds on entering the room, these of its elements are hidden.
struct HotspotRule {
    Condition condition;
    std::vector<std::string> hidden;
};

struct ViewDef {
    enum class Kind { room, closeUp, examine, special };
    std::string label;
    Kind kind = Kind::closeUp;
    std::string backView;            // of a close-up or special view
    std::vector<std::string> clips;  // whose scripts it binds, in order
    Steps onEntry;
    std::vector<ViewPickUp> pickUps;
    std::vector<HotspotRule> hotspotRules;
};

// Dropping the item on the clip while it shows `frame` sets the flag and plays from the next frame.
struct DropRule {
    std::string clip;
    int item = 0;
    Key flag;
    int frame = 1;
    bool kept = false;  // a tool: its slot is hidden but still holds it
};

// Slot j shows the ghost `i<j>`. A drop fills the first empty slot that takes its item; when all are
// filled the completion key becomes 1 and the clip plays from frame 2.
struct MultiDropRule {
    struct Slot {
        std::vector<int> items;
        Key flag;
    };
    std::string clip;
    std::vector<Slot> slots;
    Key completion;
};

struct ExamineItem {
    int item = 0;
    std::string view;
};

struct ConsumedItem {
    Key counter;
    int threshold = 1;
    int item = 0;
};

struct SpecialPuzzle {
    std::string view = "zoom61";
    std::shared_ptr<const MachineRules> machine;
    std::string returnView;
    // Otherwise a solve returns from anywhere, and input stays on while the gate plays its reward.
    bool returnsOnlyFromItsView = true;
};

struct LevelRules {
    int number = 0;
    std::vector<ViewDef> views;
    std::vector<PuzzleClip> clips;
    std::vector<DropRule> drops;
    std::vector<MultiDropRule> multiDrops;
    std::vector<ExamineItem> examineItems;
    std::vector<ConsumedItem> consumedItems;
    std::vector<SpecialPuzzle> specialPuzzles;
};

}  // namespace zandrel
