// The coin balance and every readout that shows it.
#pragma once

#include "shell/level_container.h"
#include "shell/profile.h"
#include "shell/shell_view.h"

namespace zandrel {

class Wallet {
public:
    Wallet(PlayerProfile& profile, ShellView& view, LevelContainer& container)
        : profile_(profile), view_(view), container_(container) {}

    int tcoin() const;  // the balance
    bool covers(int price) const { return tcoin() >= price; }

    // Credits coins and saves the profile. The balance stops at the largest int.
    void earncoin_Fun(int coins);
    // Debits a price that the balance covers, and saves the profile.
    void pay(int price);
    // Refreshes the readouts, the level's too.
    void UpdateCointxtfun();

private:
    void setBalance(int coins);

    PlayerProfile& profile_;
    ShellView& view_;
    LevelContainer& container_;
};

}  // namespace zandrel
