// A level's own screens: the title, the panels around the game, and the completion screen.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "runtime/level_host.h"

namespace zandrel {

int starsFor(int seconds);

class Screens {
public:
    // The buttons that the level answers; all the others go straight to the shell.
    struct Actions {
        std::function<void()> play, resume, playAgain, home, pause;
    };

    Screens(Stage& stage, Clip& gameMc, LevelHost& host, int level, Actions actions);

    void startHandler(bool canContinue);  // shows the title screen
    Clip& gameHandler();                  // shows the game screen, and gives the in-game panel
    void congHandler(int seconds);        // shows the completion screen

    void dress();  // Home, the earn button, coins and language, on whatever the timeline has just made
    void updateCoins();
    void applyLanguage();
    TextField* rewardcointxt() const;

private:
    Clip& addPanel(std::string_view holder, std::string_view symbol, Point at);
    void addHiddenPanel(const std::string& name, std::string_view symbol, Point at);
    void showPromotion();

    Stage& stage_;
    Clip& gameMc_;
    LevelHost& host_;
    int level_;
    Actions actions_;
    Handle<Clip> completion_;
};

}  // namespace zandrel
