/*
 * Makes the symbol `shell` the package's root, then asks the same layout for each name in
 * library.toml and drops the results, since the asking itself is what counts.
 */
#include "tools/bake/interface/main_package.h"

#include "tools/bake/interface/layout.h"

namespace zandrel::bake {

void addMainPackage(PackageBuilder& package, Sources& sources, const std::filesystem::path& artFolder) {
    Layout layout(package, sources, artFolder,
                  {"styles.toml", "screens.toml", "dialogs.toml", "library.toml"});
    package.setRoot(layout.symbol("shell"));
    // The game makes these by name.
    for (const std::string& name : Table(sources.table(artFolder / "interface" / "library.toml")).keys())
        layout.symbol(name);
}

}  // namespace zandrel::bake
