/*
 * Downloads a level's package, checks it and enters it, with one panel serving both as progress
 * display and as error screen. A request stores its number in level_, which the later steps and
 * the refresh button read. Success closes the panel; a failed download, check or entry ends in
 * ioError(), which leaves the panel open with its refresh button showing.
 */
#include "shell/level_loader.h"

#include <algorithm>
#include <utility>

namespace zandrel {

LevelLoader::LevelLoader(Network& network, ShellView& view, Connectivity& connectivity,
                         LevelContainer& container, const LevelCatalogue& catalogue,
                         std::string serverAddress)
    : network_(network),
      view_(view),
      connectivity_(connectivity),
      container_(container),
      catalogue_(catalogue),
      serverAddress_(std::move(serverAddress)) {}

void LevelLoader::app_addgameload_Handler(int level) {
    level_ = level;
    server_ref_visibletrue(/*failed=*/false);
    const bool local = level <= localLevels;
    if (!local) connectivity_.app_monitorcheck();
    GameUrlLoader_ = network_.download(
        (local ? catalogue_.assetFolder : serverAddress_) + packageName(level),
        {.onProgress = [this](std::uint64_t loaded, std::uint64_t total) { onprogressLoaded(loaded, total); },
         .onComplete = [this](Bytes content) { gameoncompletedLoaded(std::move(content)); },
         .onError = [this] { ioError(); }});
}

void LevelLoader::cancel() {
    GameUrlLoader_.reset();
    view_.hide("server_load");
}

void LevelLoader::server_ref_visibletrue(bool failed) {
    const Clip& panel = view_.open("server_load");
    onprogressLoaded(0, 0);
    Clip& refresh = panel.child("Refresh_btn");
    refresh.setVisible(failed);
    ShellView::bind(refresh, [this] { app_addgameload_Handler(level_); });
    view_.bindWithClick(panel.child("Homebtn"), [this] { cancel(); });
}

void LevelLoader::onprogressLoaded(std::uint64_t loaded, std::uint64_t total) {
    // Rounds to the nearest percent: 2 of 3 bytes give (200 + 1) / 3 = 67. A total of 0 gives 0
    // instead of a division by zero, and capping loaded at total keeps the result within 100.
    const int percent =
        total == 0 ? 0 : static_cast<int>((std::min(loaded, total) * 100 + total / 2) / total);
    view_.write("server_load.Progess_txt", std::to_string(percent) + "%");
    // Frames count from 1, so 0 percent and 1 percent share the first one.
    view_.child("server_load.Progess_bar").gotoAndStop(std::max(percent, 1));
}

bool LevelLoader::trusted(const Bytes& content) const {
    if (level_ <= localLevels) return true;
    // A remote package whose name has no digest is refused, just like one whose digest differs.
    const auto expected = catalogue_.digests.find(packageName(level_));
    return expected != catalogue_.digests.end() && expected->second == digestOf(content);
}

void LevelLoader::gameoncompletedLoaded(Bytes content) {
    auto package = trusted(content) ? Package::open(std::move(content)) : nullptr;
    // at() throws for a level outside the catalogue, so callers must check first, as LevelSelect
    // does with exists().
    if (!package || !container_.enter(level_, std::move(package), catalogue_.gameMcsrcArr.at(level_))) {
        ioError();
        return;
    }
    cancel();
    connectivity_.app_monitorcheck();
}

void LevelLoader::ioError() {
    GameUrlLoader_.reset();
    server_ref_visibletrue(/*failed=*/true);
    view_.enabletrue();
    connectivity_.app_monitorcheck();
}

}  // namespace zandrel
