// One entry of a layout file together with the templates that it uses.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/timeline/description.h"
#include "tools/bake/core/source.h"

namespace zandrel::bake {

class LayoutNode {
public:
    using Templates = std::map<std::string, Table>;

    // `number` is what "#" stands for in a name, label or art.
    LayoutNode(const Table& table, const Templates& templates, int number);

    // The nearest table that gives the key; the entry's own if none does.
    const Table& owner(std::string_view key) const;
    bool has(std::string_view key) const { return owner(key).has(key); }
    std::string text(std::string_view key, std::string fallback = {}) const;
    double number(std::string_view key, double fallback) const { return owner(key).number(key, fallback); }
    bool flag(std::string_view key) const { return owner(key).flag(key, false); }
    Rect rect(std::string_view key, const Rect& fallback) const;

    int ownNumber() const { return number_; }
    Rect box() const;  // `size` about the origin; empty without one
    Align align() const;
    // Where it stands and on which frames, with its name but as yet no content.
    Placement placement() const;
    // The templates' children first; an entry with `each` comes once for every number.
    std::vector<LayoutNode> children() const;

private:
    void repeatInto(std::vector<LayoutNode>& nodes) const;

    std::vector<Table> tables_;  // the entry's own first
    const Templates* templates_;
    int number_;
    Point shift_;
};

}  // namespace zandrel::bake
