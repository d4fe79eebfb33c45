// The thing that a close-up or examine view is about: its props, one inside the other, their mechanisms,
// and the clues and rewards they hold.
#pragma once

#include <optional>
#include <vector>

#include "tools/bake/level/clues.h"
#include "tools/bake/level/guards.h"
#include "tools/bake/level/mechanism.h"

namespace zandrel::bake {

// A view's table and the `then` tables within it.
std::vector<Table> stageTables(const Table& view);

// Where a lock waits on the prop that the view's stage `first` brings: at a stage of its part up to which
// the clip asks for more than a tap, or than what is done elsewhere.
LockedAt lockedAt(const std::vector<Table>& tables, std::size_t first, const ClipPlan* clip);

class Subject {
public:
    struct Target {
        std::string name;
        Rect box;
        bool large = false;  // a part of a prop still to be seen: it may run off the stage, and a panel may
                             // lie over its edge
        std::string when;    // of a moving part: before it moves, or where it stops
        // Of a moving part where it stops: its corners, as it may be turned, and what the prop that bears it
        // paints while shut, which a panel may already lie over, as over the top of a door taller than the
        // view.
        std::vector<Point> outline;
        Rect bearer;
    };

    // `place` puts the outermost prop into the room. `looseItems` lie on it without being part of a clip.
    Subject(std::string view, const Table& table, const Prop& prop, const Matrix& place, const ClipPlan* clip,
            const std::vector<int>& looseItems, const Palette& palette, Workshop& workshop);

    Rect body() const { return nests_.front().place(nests_.front().prop.body); }
    // The body and where its moving parts stop: what a close-up frames, so that a lid rises below the top
    // bar and a plate falls above the back arrow.
    Rect reach() const;
    std::vector<Demand> demands() const;

    // Sizes what must suit a finger or an eye for the view's camera. The rest is asked afterwards.
    void settle(const Matrix& camera, const Rect& safe);
    Figures figures() const;
    Figures looseItems() const;
    Rect area() const;  // where a tap or a drop counts
    std::vector<Target> targets() const;
    // What the settled view gives or tells, on the stage, while locked and once open.
    Guards shown() const;
    // Complains if `cover`, painted over the settled view, lies over what the view gives or tells.
    void keepsOff(const std::string& cover, const Drawing& drawing) const;

private:
    struct Clue {
        ClueArt art;
        Rect box;
        bool onCard = false;
        bool always = false;
        bool echo = false;  // not read here, even up close
        int answer = 0;     // what its marks tell, as Answers numbers it
    };
    struct Reward {
        int item = 0;
        int stage = -1;
        bool loose = false;
        Rect box;
    };
    // One prop, with the stages that are played on it.
    struct Nest {
        Table table;
        Prop prop;
        Palette palette;
        Matrix place;
        int firstStage = 0;
        int lastStage = 0;
        int opensAt = 0;
        Rect shelf;  // the part of its inside that is left for cards and rewards
        std::vector<Clue> clues;
        std::vector<Reward> rewards;
        int answer = 0;        // what the prop itself paints of an answer, as Answers numbers it
        bool ownLock = false;  // the prop names where its lock goes; else the middle of its body serves
    };

    void addNests(const std::vector<Table>& tables, const Prop& prop, const Matrix& place,
                  const Palette& palette);
    void addRewards(const std::vector<int>& looseItems);
    void placeNests();
    void addMechanisms(const std::vector<Table>& tables);
    void refuseVanishingParts() const;
    void refuseHiddenLeaves() const;
    void addClues(Nest& nest);
    void addEmblem();
    static Figures marked(Figures members, int answer, bool echo);
    void arrangeShelf(Nest& nest, double zoom, const Rect& visible);
    // What a badge or string keeps off, on the stage: all of it once opened, or what shows while locked.
    // Beside `own`, the mechanisms that take turns in its place are never seen with its badge.
    Guards guarded(bool opened, const Mechanism* own = nullptr) const;
    void placeBadges();
    // Where the part that bears an anchor takes it once open; nothing if it goes out of sight.
    static std::optional<Matrix> openedMove(const Nest& nest, const std::string& anchor);

    static bool outgrowsInside(const Nest& nest);
    static std::optional<int> stageMoving(const Nest& nest, const std::string& anchor);
    Rect dropPlace(const Nest& nest, int stage) const;
    void refuseDropsBeside(const Nest& nest, const Matrix& camera) const;
    // What carries an anchor, in the room, and how a complaint names it: the moving part that bears it, as
    // it stands shut, or else the prop's body.
    static std::pair<Rect, std::string> carrierOf(const Nest& nest, const std::string& anchor);
    void refusePadsOverhanging(const Nest& nest) const;
    Figures figuresOf(std::size_t index) const;
    // Badges go apart, to be painted over all of the prop that they ride on.
    Figures falling(int stage, Motion motion, const Prop::Part& part, const Nest& nest,
                    Figures members) const;
    Figures onAnchor(std::size_t index, const std::string& anchor, Window reveal, Figures& badges) const;
    Figures mechanismFigures(const Nest& nest, int stage, Figures figures) const;
    Figure rewardFigure(const Reward& reward) const;
    Figures during(int stage, Motion motion, Figures members) const;
    Window openingWindow(int stage) const;

    std::string view_;
    const ClipPlan* clip_;
    Workshop& workshop_;
    std::vector<Nest> nests_;
    std::vector<Mechanism> mechanisms_;  // one for each stage
    Matrix camera_;
};

}  // namespace zandrel::bake
