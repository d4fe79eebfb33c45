// Fetches a level's package behind the loading panel, checks it, and hands it to the level container.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shell/connectivity.h"
#include "shell/level_catalogue.h"
#include "shell/level_container.h"

namespace zandrel {

class LevelLoader {
public:
    LevelLoader(Network& network, ShellView& view, Connectivity& connectivity, LevelContainer& container,
                const LevelCatalogue& catalogue, std::string serverAddress);

    // Starts loading a level of the catalogue, in place of any load in progress.
    void app_addgameload_Handler(int level);
    void cancel();
    bool loading() const { return download_ != nullptr; }

private:
    void showPanel(bool failed);
    void showProgress(std::uint64_t loaded, std::uint64_t total);
    bool trusted(const Bytes& content) const;
    void complete(Bytes content);
    void fail();

    Network& network_;
    ShellView& view_;
    Connectivity& connectivity_;
    LevelContainer& container_;
    const LevelCatalogue& catalogue_;
    std::string serverAddress_;
    int level_ = 0;
    std::unique_ptr<Request> download_;
};

}  // namespace zandrel
