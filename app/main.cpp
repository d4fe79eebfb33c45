// zandrel: the game in a window.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "app/configuration_file.h"
#include "app/game.h"
#include "platform/desktop/desktop.h"

namespace zandrel {
namespace {

// The art lies beside the program in a build folder, and under share/ once it is installed.
std::filesystem::path dataFolder() {
    const auto beside = programFolder();
    return std::filesystem::exists(beside / "Asset") ? beside
                                                     : (beside / ZANDREL_DATA_FROM_BIN).lexically_normal();
}

int run(int argc, char** argv) {
    std::filesystem::path configurationFile;
    DesktopOptions options;

    CLI::App command{"Zandrel, a room-escape game. Escape goes back; F11 switches to full screen.",
                     "zandrel"};
    command.set_version_flag("--version", "Zandrel " + Configuration{}.app_versionstr);
    command
        .add_option("--config", configurationFile,
                    "Addresses and identifiers (default: the game's zandrel.toml)")
        ->type_name("FILE");
    command
        .add_option("--storage", options.storage, "Where games are saved (default: ~/.local/share/zandrel)")
        ->type_name("DIR");
    command.add_flag("--fullscreen", options.fullScreen, "Fill the screen");
    CLI11_PARSE(command, argc, argv);

    const auto folder = dataFolder();
    if (configurationFile.empty()) configurationFile = folder / "zandrel.toml";
    if (options.storage.empty()) options.storage = defaultStorageFolder();
    const Configuration configuration = readConfiguration(configurationFile);

    // A connection that breaks, or a save beyond a file size limit, must fail without ending the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    Desktop desktop(options);
    std::optional<Game> game;
    desktop.platform().stage.run([&] { game.emplace(desktop.platform(), configuration, folder); });
    desktop.setIcon(game->icon());
    desktop.run(*game);
    return 0;
}

}  // namespace
}  // namespace zandrel

int main(int argc, char** argv) {
    try {
        return zandrel::run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "zandrel: " << error.what() << '\n';
        return 1;
    }
}
