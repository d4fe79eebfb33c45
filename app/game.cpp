/*
 * Puts the game together from a folder and a configuration, then hands on events and questions to
 * its parts. The constructor settles the addresses, opens the main package and makes the adverts
 * before the shell, which is built from all three. The back key is offered to the adverts first;
 * other events go straight to the shell.
 */
#include "app/game.h"

#include <utility>

#include "app/installation.h"
#include "levels/levels.h"
#include "platform/adverts/house_adverts.h"
#include "platform/packages/package.h"
#include "shell/shell.h"

namespace zandrel {

Game::Game(Platform& platform, Configuration configuration, const std::filesystem::path& folder) {
    const Installation installation(folder);
    std::string& server = configuration.Gameserverurl;
    if (server.empty()) server = installation.packagesAddress();
    if (!server.ends_with('/')) server += '/';
    // Must follow the lines above: the probe defaults to the finished server address, slash
    // included.
    if (configuration.probeAddress.empty()) configuration.probeAddress = server;

    const auto mainPackage = installation.mainPackage();
    adverts_ = std::make_unique<HouseAdverts>(platform.stage, platform.storage, mainPackage);
    shell_ = std::make_unique<Shell>(
        platform, ShellSetup{
                      .configuration = std::move(configuration),
                      .mainPackage = mainPackage,
                      .levels = {levelTable(), installation.digests(), installation.assetAddress()},
                      .advertising = adverts_->advertising(),
                      .onLanguageChosen = [this](const std::string& name) { adverts_->setLanguage(name); },
                  });
}

// Defined here because unique_ptr needs the complete HouseAdverts and Shell, which the header only
// declares. The shell is destroyed before the adverts that its callback uses.
Game::~Game() = default;

void Game::onLifecycle(LifecycleEvent event) {
    // The exit dialog would open unseen, beneath the advert.
    if (event == LifecycleEvent::backKey && adverts_->takeBackKey()) return;
    shell_->onLifecycle(event);
}

// Follows "windowIcon" to a clip, and that clip's first child to a picture. A wrong kind of
// symbol, a clip without children or an unreadable file gives empty bytes.
Bytes Game::icon() const {
    const auto package = shell_->sndAD();
    const auto& symbols = package->description().symbols;
    const auto entry = symbols.find("windowIcon");
    const auto* clip = entry != symbols.end() ? std::get_if<ClipSymbol>(&entry->second) : nullptr;
    if (clip == nullptr || clip->children.empty()) return {};
    const auto* picture = std::get_if<PictureSymbol>(&symbols.at(clip->children.front().symbol));
    return picture != nullptr ? package->read(picture->file).value_or(Bytes{}) : Bytes{};
}

Clip& Game::shellRoot() const {
    return shell_->root();
}

Clip* Game::advertOverlay() const {
    return adverts_->showing();
}

Level* Game::level() const {
    return shell_->container().level();
}

Clip* Game::levelTimeline() const {
    return shell_->container().currentLevelGameMc();
}

int Game::levelNumber() const {
    return shell_->container().GameLevelnumber();
}

bool Game::loading() const {
    return shell_->loading();
}

const LevelHost& Game::host() const {
    return *shell_;
}

}  // namespace zandrel
