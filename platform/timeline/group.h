// An element that holds others, and makes, moves and discards them as a clip's frames go by.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/timeline/element.h"

namespace zandrel {

class Group : public Element {
public:
    Group(Stage& stage, std::shared_ptr<const Package> package, const std::vector<Placement>& placements);
    ~Group() override;

protected:
    enum class Arrival { jumped, played };
    static constexpr int noFrame = 0;  // where a new group comes from

    void changeFrame(int from, int to, Arrival arrival);

    // These look into the groups among the members, but not into clips.
    Element* member(std::string_view name) const;
    void listMembers(std::vector<Element*>& list) const;

    void adopt(std::shared_ptr<Element> element);
    void discardMembers();
    static void discard(Element& element);
    static void raise(Element& element);

    Rect boundsUnder(const Matrix& map) const override;
    bool covers(Point local) const override { return membersCover(local, true); }
    Clip* targetAt(Point local, Clip* owner) override;
    bool membersCover(Point local, bool sceneryCounts) const;

private:
    void drawContent(Canvas& canvas, const Brush& brush) const override;
    void setDiscarded(bool discarded) override;
    Group* asGroup() override { return asClip() == nullptr ? this : nullptr; }

    void place(const Placement& placement, int frame, Arrival arrival);
    std::shared_ptr<Element> make(const Placement& placement) const;
    void animate(Element& element, int from, int to, Arrival arrival);
    std::shared_ptr<Element> takeOut(Element& element);

    const std::vector<Placement>& placements_;
    std::vector<std::shared_ptr<Element>> members_;  // back to front
};

}  // namespace zandrel
