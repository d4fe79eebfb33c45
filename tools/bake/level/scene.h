// A level's scene file, read against its rules: every place with the things that stand in it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/bake/level/subject.h"

namespace zandrel::bake {

struct Thing {
    Table table;
    Prop::Stands stands = Prop::Stands::floor;
    Point foot;
    double depth = 0;
    Rect body;
    Rect hotspot;  // where a room takes its tap; the body, unless the prop names a smaller part
    Rect top;      // where other things may stand on it
    Drawing light;
    Figures figures;

    // Only for the subject of a view.
    const ViewDef* view = nullptr;
    const ClipPlan* clip = nullptr;
    Matrix camera;
    Rect area;  // of its clip
    Figures looseItems;
    Guards shown;  // what no decor in front of it may hide in its view: rewards, sockets, dials, clues
};

// A room, a nook that only a close-up sees, or the cloth on which an item is examined.
struct Place {
    Table table;
    Drawing shell;
    Drawing light;
    std::vector<Thing> things;  // back to front
};

class Scene {
public:
    Scene(const Table& file, Workshop& workshop);

    const Table& file() const { return file_; }
    const ClipPlan& clip(const std::string& name) const { return clips_.at(name); }
    // The place that a room, close-up or examine view shows.
    const Place& placeOf(const std::string& view) const { return places_.at(placeNames_.at(view)); }

private:
    // A view's table, or that of a further clip in the same view.
    struct Entry {
        const ViewDef* view;
        const ClipPlan* clip;
        Table table;
    };

    std::vector<Entry> entries() const;
    Palette paletteOf(const Entry& entry) const;
    void addPlace(const std::string& name);
    void refuseMarks(const Prop& prop, const Table& table, const std::string& place);
    void addExaminingCloth(const Entry& entry);
    void addLocks(const std::vector<Entry>& entries);
    void expectClue(const Table& clue, const std::string& view);
    void addGateEmblems(const std::vector<Entry>& entries);
    void addSubject(const Entry& entry);
    std::string leadsInto(const ClipPlan& clip) const;
    bool endsLevel(const ClipPlan& clip) const;
    Drawing vistaOf(const std::string& view, const Rect& window) const;
    void addVistas();
    void refuseDecorInFront() const;
    void refuseWhatPanelsHide() const;
    void refuseTwins(const std::vector<Entry>& entries) const;

    struct Decor {
        Table table;
        std::string place;
    };

    Table file_;
    Workshop& workshop_;
    std::map<std::string, ClipPlan> clips_;
    std::map<std::string, std::string> placeNames_;  // by view
    std::map<std::string, Place> places_;
    std::vector<Decor> decor_;
};

}  // namespace zandrel::bake
