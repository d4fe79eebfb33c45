// What one stage of a clip shows the player: a fastening, sockets, dials, buttons or a keyboard.
#pragma once

#include <optional>

#include "tools/bake/level/badges.h"
#include "tools/bake/level/camera.h"
#include "tools/bake/level/figure.h"
#include "tools/bake/level/legibility.h"
#include "tools/bake/level/workshop.h"

namespace zandrel::bake {

// The shares of a stage's time in which its mechanism comes undone, and in which the prop then opens.
inline constexpr Window undoing{0, 0.5};
inline constexpr Window openingAfterwards{0.45, 1};

// A socket's plate with a recess in the shape of each item, in the pad's cells, as it stands empty.
Drawing emptySockets(const Pad& pad, const std::vector<const ItemArt*>& items, const Palette& palette,
                     Library& library, const Table& table);

// What a dropped item undoes, unless the view's `lock` names another: the fastening it fits, or a socket in
// its shape.
std::string usualFastening(const ItemArt& item);
// The anchor of `bearer` that a fastening goes into: `cover` for one that spans the opening, if there is one.
std::string fasteningAnchor(const Prop& fastening, const Prop& bearer);

class Mechanism {
public:
    // `bearer` is the prop it sits on; `opensBearer` says whether this stage is the one that opens it.
    Mechanism(const ClipPlan& clip, int stage, Table table, const Prop& bearer, bool opensBearer,
              const Palette& palette, Workshop& workshop);

    bool shows() const { return fastening_ || sockets_ || lock_; }
    bool takesTimeToUndo() const { return fastening_ || stage_.is<DropRule>(); }
    bool takesDrops() const { return stage_.is<DropRule>() || stage_.is<MultiDropRule>(); }
    const std::string& anchor() const { return anchor_; }
    const Table& table() const { return table_; }
    // Sockets whose items stay where they are set, for the rest of the clip.
    bool keepsWhatIsSet() const;

    // Settles it on its anchor; `scale` is how large the bearer is drawn.
    void fit(const Rect& anchorBox, double scale);
    Demand demand() const;
    // Grows or shrinks it to suit a finger under this enlargement.
    void suit(double zoom);
    Rect box() const { return place_(natural_); }
    std::vector<Rect> targets() const;    // what is tapped on it
    std::string targetsName() const;      // what a player calls them
    std::vector<Rect> readAreas() const;  // what of it is read or tapped: of a keyboard, not its casing
    bool holdsSockets() const { return sockets_.has_value(); }
    // Dials, buttons or a socket plate: a pad whose cells `suit` grows for a finger about its anchor.
    bool growsForAFinger() const;
    std::string padName() const;  // as a complaint names it
    // Where the lamps that count a sequence's presses lie, if it has them.
    std::optional<Rect> lamps() const;
    std::optional<Rect> badge() const;  // where its badge lies, if it has one
    // What a player must tell apart on it, in the room's units: its faces, its emblem and its badge.
    SignSizes signs() const;
    // Where its badge may lie, the usual place first: above the emblem, else beside it.
    std::vector<Rect> badgePlaces() const;
    void placeBadge(std::size_t choice) { badgePlace_ = choice; }

    Figures figures() const;
    Figures badgeFigures() const;  // seen only in its own view
    Figures toolAtWork() const;

private:
    void chooseFastening(const Prop& bearer, bool opensBearer);
    SignSizes padSigns() const;  // in the pad's units
    std::vector<int> socketItems() const;
    Figure moving(Motion motion, Window window, Figures members) const;
    Figures fasteningFigures() const;
    Figures socketFigures() const;
    Figures lockFigures() const;

    ClipStage stage_;
    Table table_;
    Palette palette_;
    Workshop& workshop_;
    std::optional<Prop> fastening_;
    std::optional<Pad> sockets_;
    const Lock* lock_ = nullptr;
    std::optional<Badge> badge_;
    std::size_t badgePlace_ = 0;
    std::string anchor_ = "lock";
    Rect natural_{-50, -50, 100, 100};
    Matrix place_;
    double zoom_ = 1;
};

}  // namespace zandrel::bake
