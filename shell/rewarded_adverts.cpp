/*
 * Settles consent, creates the adverts and shows one when the player asks. Service start and
 * consent finish in either order, and both lead to createAdverts(), which does its work once. A
 * request shows a loaded advert at once or leaves a flag that the next loaded event answers. The
 * reward itself is passed on through onReward_.
 */
#include "shell/rewarded_adverts.h"

#include <utility>

namespace zandrel {

RewardedAdverts::RewardedAdverts(Advertising advertising, const Configuration& configuration,
                                 std::function<void()> onReward)
    : advertising_(advertising),
      onReward_(std::move(onReward)),
      slots_{Slot{AdvertKind::rewardedVideo, configuration.rewardedVideoUnit},
             Slot{AdvertKind::rewardedInterstitial, configuration.rewardedInterstitialUnit}} {}

void RewardedAdverts::app_maininit() {
    app_advertsinit();
    IDFAInit();
    consentInformationInit();
}

void RewardedAdverts::app_advertsinit() {
    AdvertService& service = advertising_.service;
    if (service.supported() && service.supportsNetwork()) service.initialise([this] { createAdverts(); });
}

void RewardedAdverts::IDFAInit() const {
    if (advertising_.tracking.available()) advertising_.tracking.requestAuthorisation();
}

void RewardedAdverts::rewardadviewcallbackfunshow(int price) {
    price_ = price;
    IWantToSeeVideoNow = false;
    if (!advertising_.service.supported() || showOneThatIsLoaded()) return;
    // The flag goes up before the loads, so that a loaded event arriving during load() already
    // finds it.
    IWantToSeeVideoNow = true;
    for (Slot& slot : slots_) load(slot);
}

void RewardedAdverts::consentInformationInit() {
    advertising_.consent.requestUpdate([this](bool updated) {
        if (updated && advertising_.consent.formAvailable()) {
            advertising_.consent.loadForm([this](bool loaded) { onFormLoaded(loaded); });
        } else {
            // A failed update or an absent form also settles consent; otherwise the adverts would
            // never be created.
            settleConsent();
        }
    });
}

void RewardedAdverts::onFormLoaded(bool succeeded) {
    if (succeeded && advertising_.consent.consentRequired()) {
        advertising_.consent.showForm([this] { settleConsent(); });
    } else {
        settleConsent();
    }
}

void RewardedAdverts::settleConsent() {
    IsUserConsentSetupCompleted = true;
    if (advertising_.service.supported()) createAdverts();
}

void RewardedAdverts::createAdverts() {
    // The order of the tests matters: created_ is set only once consent has settled, so a call
    // that comes too early does not use up the single creation.
    if (!IsUserConsentSetupCompleted || std::exchange(created_, true)) return;
    for (Slot& slot : slots_) {
        if (!advertising_.service.supports(slot.kind)) continue;
        // The callback keeps a reference to the slot and this object's address. The fixed array
        // never reallocates, but the object itself must not be moved afterwards.
        slot.advert = advertising_.service.create(slot.kind, slot.unit,
                                                  [this, &slot](AdvertEvent event) { onEvent(slot, event); });
        load(slot);
    }
}

void RewardedAdverts::load(Slot& slot) {
    const AdvertService& service = advertising_.service;
    // Does nothing for a slot without an advert, so callers may pass either slot at any time.
    if (slot.advert && service.supported() && service.supports(slot.kind)) slot.advert->load();
}

bool RewardedAdverts::showOneThatIsLoaded() {
    // Goes by the order of slots_, so the rewarded video wins when both are loaded. The advert
    // shown need not be the one whose event led here.
    for (Slot& slot : slots_) {
        if (slot.advert && slot.advert->isLoaded()) {
            slot.advert->show();
            return true;
        }
    }
    return false;
}

void RewardedAdverts::onEvent(Slot& slot, AdvertEvent event) {
    // Every event ends a pending request: a load by serving it, any other by dropping it.
    const bool wanted = std::exchange(IWantToSeeVideoNow, false);
    switch (event) {
        case AdvertEvent::loaded:
            if (wanted) showOneThatIsLoaded();
            break;
        case AdvertEvent::dismissed:
            // Loads the next advert as soon as this one closes, ready for a later request.
            load(slot);
            break;
        case AdvertEvent::reward:
            onReward_();
            break;
        // An error is not retried here; the player's next request loads again.
        case AdvertEvent::error:
        case AdvertEvent::shown:
            break;
    }
}

}  // namespace zandrel
