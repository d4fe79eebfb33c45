/*
 * Keeps the coin balance in the profile: credits and debits both go through setBalance, which
 * stores and saves the result, then refreshes the readouts.
 */
#include "shell/wallet.h"

#include <algorithm>
#include <limits>

namespace zandrel {

int Wallet::tcoin() const {
    return std::max(0, profile_.get(PlayerProfile::tcoin));
}

void Wallet::earncoin_Fun(int coins) {
    // Cut before adding, so that the sum cannot overflow: at 5 below the largest int, 20 coins add
    // 5.
    setBalance(tcoin() + std::min(coins, std::numeric_limits<int>::max() - tcoin()));
}

void Wallet::pay(int price) {
    setBalance(tcoin() - price);
}

void Wallet::UpdateCointxtfun() {
    for (const auto* readout : {"coin_mc1.txt", "buystoremc.coin_mc.txt", "gift_boxmc.coin_mc.txt",
                                "coin_level.coin_mc1.txt", "coin_puzzle_skip.coin_mc1.txt"}) {
        view_.write(readout, std::to_string(tcoin()));
    }
    if (Level* level = container_.level()) level->updateCoins();
}

void Wallet::setBalance(int coins) {
    profile_.set(PlayerProfile::tcoin, coins);
    profile_.saveMainData();
    UpdateCointxtfun();
}

}  // namespace zandrel
