// A dialog that sells one thing for coins: it asks for confirmation, or says how to get what is short.
#pragma once

#include <functional>
#include <string>

#include "shell/advert_offer.h"
#include "shell/store.h"
#include "shell/wallet.h"

namespace zandrel {

class CoinDialog {
public:
    CoinDialog(std::string name, int price, ShellView& view, Wallet& wallet, AdvertOffer& offer,
               Store& store);

    int price() const { return price_; }

    // `onConfirm` runs only if the balance covers the price at the confirming tap. It takes the payment
    // itself, so that the payment and what it buys can reach the profile in one write.
    void open(std::function<void()> onConfirm);
    void close();
    // After a credit: turns to the confirm face if this dialog is open, the player's last advert was
    // watched for its price, and the balance now covers that.
    void app_coinrestatuscheck(int rememberedPrice);

private:
    void showFaceForBalance();
    void confirm();

    std::string name_;
    int price_;
    ShellView& view_;
    Wallet& wallet_;
    AdvertOffer& offer_;
    Store& store_;
    std::function<void()> onConfirm_;
};

}  // namespace zandrel
