// Turns the layout files of art/interface into clips. Their format is told in the README there.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/core/package_builder.h"
#include "tools/bake/core/typeface.h"
#include "tools/bake/interface/layout_node.h"
#include "tools/bake/interface/texts.h"

namespace zandrel::bake {

class Layout {
public:
    Layout(PackageBuilder& package, Sources& sources, const std::filesystem::path& artFolder,
           std::initializer_list<std::string_view> files);

    // An entry as a clip that the caller may add to. "#" in it stands for `number`.
    ClipSymbol build(const std::string& entry, int number = 0);
    // An entry as a symbol of the package under its own name, added once however often it is asked for.
    std::string symbol(const std::string& entry);

private:
    LayoutNode node(const std::string& entry, int number) const;
    ClipSymbol clipOf(const LayoutNode& node);
    Placement place(const LayoutNode& node, ClipSymbol& holder);
    std::vector<Placement> contentOf(const LayoutNode& node, ClipSymbol& holder);
    std::string artOf(const LayoutNode& node);
    std::string fieldOf(const LayoutNode& node);
    std::string captionOf(const LayoutNode& node, const Wording& wording);
    const std::vector<Wording>& wordingsOf(const LayoutNode& node, std::string_view key) const;

    PackageBuilder& package_;
    Sources& sources_;
    std::filesystem::path folder_;
    Texts texts_;
    Typeface typeface_;
    LayoutNode::Templates entries_;
};

}  // namespace zandrel::bake
