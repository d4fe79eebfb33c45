/*
 * Assembles the main timeline of a level: the opening screens on the first frames, then one frame
 * for each view, and the completion screen last. Things are added from back to front, so the order
 * of the calls decides what covers what. The layout files supply the shared screens and controls,
 * the level its scenery, hotspots, items and hints, and both are tied together by frame numbers
 * that follow from the number of views.
 */
#include "tools/bake/interface/level_timeline.h"

#include "runtime/inventory.h"
#include "tools/bake/interface/layout.h"
#include "tools/bake/stage_plan.h"

namespace zandrel::bake {
namespace {

// Frames count from 1, and the views follow gameFrame: three views take 5, 6 and 7, and the
// completion screen takes 8.
constexpr int addFrame = 1;
constexpr int startFrame = 2;
constexpr int instFrame = 3;
constexpr int gameFrame = 4;

constexpr double slotCentre = 28;  // from the strip's left edge

// A flying item lands at half its size.
constexpr double flightScale = 2;

Pose at(Point position) {
    return {position.x, position.y};
}

// Good for one build, which moves the timeline out and is therefore callable on an rvalue only.
class LevelTimeline {
public:
    LevelTimeline(PackageBuilder& package, const LevelArt& level, Layout& layout)
        : package_(package),
          level_(level),
          layout_(layout),
          lastViewFrame_(gameFrame + static_cast<int>(level.views.size())),
          congFrame_(lastViewFrame_ + 1) {}

    // Layer by layer, back to front.
    ClipSymbol build() && {
        timeline_.frames = congFrame_;
        timeline_.labels = {{"add", addFrame},
                            {"start", startFrame},
                            {"inst", instFrame},
                            {"game", gameFrame},
                            {"cong", congFrame_}};
        addScreens();
        // The views are gone through three times, because the play frame, top bar and inventory
        // that they share lie between their own layers.
        forEachView(&LevelTimeline::addView);
        addEntry("play-frame", gameFrame, lastViewFrame_);
        addEntry("top-bar", startFrame, lastViewFrame_);
        forEachView(&LevelTimeline::addControls);
        addInventory();
        forEachView(&LevelTimeline::addHintPanel);
        add({.name = "pauseMc", .symbol = package_.clip({.frames = 2}), .inert = true}, addFrame, congFrame_);
        return std::move(timeline_);
    }

private:
    void forEachView(void (LevelTimeline::*step)(const ViewArt&, int)) {
        int frame = gameFrame;
        // Raised before the call, so the first view gets the frame after gameFrame.
        for (const ViewArt& view : level_.views) (this->*step)(view, ++frame);
    }

    void add(Placement placement, int firstFrame, int lastFrame) {
        showOn(placement, firstFrame, lastFrame);
        timeline_.children.push_back(std::move(placement));
    }

    // Members of a group carry frames of their own, so they must be set too. This overwrites an
    // `on` from the layout file, and also the language frames of a text, unless that text sits in
    // a clip of its own.
    static void showOn(Placement& placement, int firstFrame, int lastFrame) {
        placement.firstFrame = firstFrame;
        placement.lastFrame = lastFrame;
        for (Placement& member : placement.members) showOn(member, firstFrame, lastFrame);
    }

    // Lays the children straight into the timeline instead of nesting the entry's clip. They are
    // copied, because several views may share the entry, which is baked once.
    void addEntry(const std::string& entry, int firstFrame, int lastFrame) {
        for (const Placement& child : entryClip(entry).children) add(child, firstFrame, lastFrame);
    }

    const ClipSymbol& entryClip(const std::string& entry) {
        return std::get<ClipSymbol>(package_.description().symbols.at(layout_.symbol(entry)));
    }

    void addButton(const std::string& name, const std::string& entry, const Rect& place, int frame) {
        // An empty name means that the view has no such button.
        if (!name.empty())
            add({.name = name, .symbol = layout_.symbol(entry), .pose = at(place.centre())}, frame, frame);
    }

    void addScreens() {
        // These screens have no inventory, so what stands behind them grows to fill its place.
        const double growth = stageBounds.width / plan::scene.width;
        // Held at the left edge, so that the growth goes to the right: a scene 500 wide on a stage
        // of 600 would grow 1.2 times.
        const Placement backdrop{.symbol = level_.titleBackdrop,
                                 .pose = {.scaleX = growth, .scaleY = growth},
                                 .pivot = {0, plan::scene.centre().y}};
        add(backdrop, addFrame, gameFrame);
        // Built here and not through symbol, which would not put the level's number in for "#".
        for (Placement& part : layout_.build("level-title", level_.number).children)
            add(std::move(part), startFrame, startFrame);
        addEntry("instructions", instFrame, instFrame);
        // The game puts a still of the view in which the level ended in here, grown alike.
        add({.name = "congScene",
             .symbol = package_.clip({}),
             .pose = backdrop.pose,
             .pivot = backdrop.pivot},
            congFrame_, congFrame_);
        addEntry("completion", congFrame_, congFrame_);
    }

    void addView(const ViewArt& view, int frame) {
        timeline_.labels[view.label] = frame;
        // One group, so that the completion screen can keep what it shows; its members' names are the view's.
        add({.name = "scenery", .members = view.scenery}, frame, frame);
        for (const Hotspot& hotspot : view.hotspots)
            add({.name = hotspot.label, .symbol = package_.clip({.area = hotspot.area})}, frame, frame);
        // A second loop puts the markers above all the hotspots, whatever their order. "zoom1"
        // gets a marker named "hzoom1".
        for (const Hotspot& hotspot : view.hotspots) {
            if (!hotspot.label.starts_with("zoom")) continue;
            add({.name = "h" + hotspot.label,
                 .symbol = layout_.symbol("hint-marker"),
                 .pose = at(hotspot.area.centre()),
                 .inert = true},
                frame, frame);
        }
    }

    void addControls(const ViewArt& view, int frame) {
        switch (view.kind) {
            case ViewDef::Kind::room:
                addButton(view.leftArrow, "left-arrow", plan::leftArrow, frame);
                addButton(view.rightArrow, "right-arrow", plan::rightArrow, frame);
                addButton(view.downArrow, "down-arrow", plan::downArrow, frame);
                addButton("hint_btn", "room-hint", plan::hintButton, frame);
                break;
            case ViewDef::Kind::special:
                addEntry("special-controls", frame, frame);
                // A special view has the down arrow of a close-up too.
                [[fallthrough]];
            case ViewDef::Kind::closeUp:
                addButton("downbtn", "down-arrow", plan::downArrow, frame);
                break;
            case ViewDef::Kind::examine:
                addEntry("examine-cover", frame, frame);
                addButton("closeBtn", "close-button", plan::closeButton, frame);
                break;
        }
    }

    // An open hint is modal, so it lies over the inventory too.
    void addHintPanel(const ViewArt& view, int frame) {
        // A room already has its "hint_btn" from addControls; the other kinds use that name for
        // this panel.
        if (view.kind == ViewDef::Kind::room || view.hint.empty()) return;
        // A copy, so that this view's hint does not end up in the shared entry. The hint picture
        // comes in on frame 2; frame 1 is without it.
        ClipSymbol panel = entryClip("view-hint");
        panel.children.push_back({.symbol = package_.picture(view.hint, {.density = 1.5, .quality = 65}),
                                  .firstFrame = 2,
                                  .inert = true});
        add({.name = "hint_btn",
             .symbol = package_.clip(std::move(panel)),
             .visible = view.kind == ViewDef::Kind::special},
            frame, frame);
    }

    // Frame k shows item k.
    std::string itemClip(double scale, double density) {
        const Matrix enlarged = Matrix::scaling(scale);
        ClipSymbol clip{.area = enlarged(plan::itemBox)};
        for (const auto& [item, drawing] : level_.items) {
            // The last item decides the length, so the items must come in rising order. Items 3
            // and 7 give 7 frames, of which two show a picture.
            clip.frames = item;
            clip.children.push_back({.symbol = package_.picture(drawing.transformed(enlarged),
                                                                {.density = density, .quality = 75}),
                                     .firstFrame = item,
                                     .lastFrame = item});
        }
        return package_.clip(std::move(clip));
    }

    void addInventory() {
        // The area gives the strip its height; it is a sliver so that it takes no taps.
        ClipSymbol strip{.area =
                             Rect{0, 0, 1, unscrolledHeight + (inventorySlots - slotsShowing) * slotPitch}};
        // Slots count from 1: slot 1 is centred half a pitch down, slot 3 two and a half.
        const auto home = [](int slot) { return at({slotCentre, (slot - 0.5) * slotPitch}); };
        for (int slot = 1; slot <= inventorySlots; ++slot)
            strip.children.push_back(
                {.symbol = layout_.symbol("empty-slot"), .pose = home(slot), .inert = true});
        // One clip serves all the slots, since its frame selects the item. The items are added
        // after the empty slots, and so lie over them.
        const std::string item = itemClip(1, 2);
        for (int slot = 1; slot <= inventorySlots; ++slot)
            strip.children.push_back(
                {.name = "i" + std::to_string(slot), .symbol = item, .pose = home(slot), .visible = false});

        const ClipSymbol content{
            .children = {{.name = "mcContainer", .symbol = package_.clip(std::move(strip))}}};
        add({.name = "mcContent", .symbol = package_.clip(content), .pose = at({plan::scene.right(), 0})},
            gameFrame, lastViewFrame_);
        addEntry("scroll-buttons", gameFrame, lastViewFrame_);
        // Added after the scroll buttons, so that an item in flight passes over them.
        add({.name = "_tween1", .symbol = itemClip(flightScale, 1.25), .visible = false, .inert = true},
            gameFrame, lastViewFrame_);
    }

    PackageBuilder& package_;
    const LevelArt& level_;
    Layout& layout_;
    // Must stay ahead of congFrame_: members are initialised in the order of declaration, and
    // congFrame_ is computed from this one.
    int lastViewFrame_;
    int congFrame_;
    ClipSymbol timeline_;
};

}  // namespace

void addLevelTimeline(PackageBuilder& package, const LevelArt& level, Sources& sources,
                      const std::filesystem::path& artFolder) {
    Layout layout(package, sources, artFolder, {"styles.toml", "level.toml"});
    // Inner clips go in first, because a parent refers to its child by the symbol that
    // package.clip returns.
    const std::string timeline = package.clip(LevelTimeline(package, level, layout).build());
    const std::string container = package.clip({.children = {{.name = "gameMc", .symbol = timeline}}});
    package.setRoot(package.clip({.children = {{.name = "gamecontainer", .symbol = container}}}));
}

}  // namespace zandrel::bake
