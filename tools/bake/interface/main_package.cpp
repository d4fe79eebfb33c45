#include "tools/bake/interface/main_package.h"

namespace zandrel::bake {

void addMainPackage(PackageBuilder& package, Sources&, const std::filesystem::path&) {
    package.setRoot(package.clip({}));
}

}  // namespace zandrel::bake
