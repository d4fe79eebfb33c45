/*
 * Runs one sale from opening to confirmation. The balance picks the face: enough coins offer
 * confirm and cancel, too few offer an advert or the store. The pending action is held in
 * `onConfirm_` from opening until the dialog closes or confirms, and is dropped on closing.
 */
#include "shell/coin_dialog.h"

#include <utility>

namespace zandrel {
namespace {

constexpr int confirmFace = 1;
constexpr int shortFace = 2;

}  // namespace

CoinDialog::CoinDialog(std::string name, int price, ShellView& view, Wallet& wallet, AdvertOffer& offer,
                       Store& store)
    : name_(std::move(name)), price_(price), view_(view), wallet_(wallet), offer_(offer), store_(store) {}

void CoinDialog::open(std::function<void()> onConfirm) {
    onConfirm_ = std::move(onConfirm);
    showFaceForBalance();
}

void CoinDialog::close() {
    view_.hide(name_);
    onConfirm_ = nullptr;
}

// All three tests must pass, so a credit earned for another price leaves this dialog as it is.
// Redrawing keeps the pending `onConfirm_`.
void CoinDialog::app_coinrestatuscheck(int rememberedPrice) {
    if (view_.shows(name_) && rememberedPrice == price_ && wallet_.covers(price_)) showFaceForBalance();
}

void CoinDialog::showFaceForBalance() {
    const bool affordable = wallet_.covers(price_);
    view_.child(name_).gotoAndStop(affordable ? confirmFace : shortFace);
    const Clip& dialog = view_.open(name_);
    view_.bindWithClick(dialog.child("close_btn"), [this] { close(); });
    if (affordable) {
        view_.bindWithClick(dialog.child("btn1"), [this] { confirm(); });
        view_.bindWithClick(dialog.child("btn2"), [this] { close(); });
    } else {
        offer_.bind(dialog.child("watchad_btn"), price_);
        ShellView::bind(dialog.child("earncoin_btn"), [this] {
            // Going to the store abandons the purchase, since closing clears the pending action.
            close();
            store_.app_storebtn_fun();
        });
    }
    wallet_.UpdateCointxtfun();
}

void CoinDialog::confirm() {
    // Taken out before close(), which would clear it. The member is then null, so a second confirm
    // finds nothing to run.
    const auto onConfirm = std::exchange(onConfirm_, nullptr);
    close();
    // The balance is tested again because it may have changed since the face was drawn.
    if (onConfirm && wallet_.covers(price_)) onConfirm();
}

}  // namespace zandrel
