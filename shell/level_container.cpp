#include "shell/level_container.h"

#include <utility>

namespace zandrel {

LevelContainer::LevelContainer(Platform& platform, ShellView& view, LevelHost& host)
    : platform_(platform), view_(view), host_(host) {}

LevelContainer::~LevelContainer() {
    if (level_) level_->release();
}

bool LevelContainer::enter(int number, std::shared_ptr<const Package> package,
                           const LevelFactory& makeLevel) {
    if (package->description().root.empty()) return false;
    const auto root = platform_.stage.make(std::move(package));
    Clip* gameMc = root->find("gamecontainer.gameMc");
    if (gameMc == nullptr) return false;

    root->gotoAndStop(1);
    gameMc->gotoAndStop(1);
    view_.child("game").addChild(root);
    coverScreen();

    number_ = number;
    std::shared_ptr<Level> level = makeLevel(platform_);
    level->init(*gameMc, host_);
    // Only now, so that the shell never calls a level that is still setting itself up.
    level_ = std::move(level);
    gameMc_ = *gameMc;
    return true;
}

void LevelContainer::leave() {
    setPaused(false);
    save();
    if (level_) {
        level_->release();
        platform_.stage.releaseLater(std::exchange(level_, nullptr));
    }
    gameMc_ = {};
    number_ = 0;
    platform_.sound.stopAll();
    view_.child("game").removeChildren();
    uncoverScreen();
}

void LevelContainer::save() {
    if (pausePanelFrame() == 1) level_->saveData();
}

void LevelContainer::setPaused(bool paused) {
    if (level_) level_->setPausevar(paused);
}

void LevelContainer::soundreset() {
    const int frame = pausePanelFrame();
    if (frame == 0 || !level_->sount()) return;
    level_->setPausevar(frame != 1);
    if (frame == 1) level_->soundreset();
}

int LevelContainer::pausePanelFrame() const {
    const Clip* panel = gameMc_ ? gameMc_->find("pauseMc") : nullptr;
    return panel != nullptr ? panel->currentFrame() : 0;
}

// A level whose input is off lets taps fall through, so there must be nothing beneath it to hit. That
// also spares drawing a screen that nobody sees.
void LevelContainer::coverScreen() {
    const Clip& game = view_.child("game");
    for (Element* element : view_.root().children()) {
        if (element == &game) break;
        if (!element->visible()) continue;
        element->setVisible(false);
        covered_.emplace_back(*element);
    }
}

void LevelContainer::uncoverScreen() {
    for (const auto& element : std::exchange(covered_, {})) {
        if (element) element->setVisible(true);
    }
}

}  // namespace zandrel
