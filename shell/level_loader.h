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
    bool loading() const { return GameUrlLoader_ != nullptr; }

private:
    void server_ref_visibletrue(bool failed);  // resets and shows the loading panel
    void onprogressLoaded(std::uint64_t loaded, std::uint64_t total);
    bool trusted(const Bytes& content) const;
    void gameoncompletedLoaded(Bytes content);  // the package has arrived
    void ioError();                             // it has not, or is of no use

    Network& network_;
    ShellView& view_;
    Connectivity& connectivity_;
    LevelContainer& container_;
    const LevelCatalogue& catalogue_;
    std::string serverAddress_;
    int level_ = 0;
    std::unique_ptr<Request> GameUrlLoader_;  // the download in progress
};

}  // namespace zandrel
