// The shell's side of the advertising service: consent first, then two kinds of advert kept loaded.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/adverts/adverts.h"
#include "shell/configuration.h"

namespace zandrel {

class RewardedAdverts {
public:
    RewardedAdverts(Advertising advertising, const Configuration& configuration,
                    std::function<void()> onReward);

    // Starts the service, the tracking prompt and the consent flow.
    void app_maininit();
    // The player asks for an advert, to afford something of this price (0: nothing in particular).
    void rewardadviewcallbackfunshow(int price);
    // The price of the last request.
    int NoNeedcoinchecksee() const { return price_; }
    bool IsCoinCheck() const { return price_ != 0; }  // a coin dialog may be waiting for the reward

private:
    struct Slot {
        AdvertKind kind;
        std::string unit;
        std::unique_ptr<RewardedAdvert> advert;  // absent until consent settles, or if unsupported
    };

    void app_advertsinit();         // starts the service
    void IDFAInit() const;          // the tracking prompt, where the system has one
    void consentInformationInit();  // the consent flow; every outcome settles it
    void onFormLoaded(bool succeeded);
    void settleConsent();
    void createAdverts();
    void load(Slot& slot);
    bool showOneThatIsLoaded();
    void onEvent(Slot& slot, AdvertEvent event);

    Advertising advertising_;
    std::function<void()> onReward_;
    std::array<Slot, 2> slots_;                // in order of preference
    bool IsUserConsentSetupCompleted = false;  // consent has settled
    bool IWantToSeeVideoNow = false;           // show the next advert that loads
    bool created_ = false;
    int price_ = 0;
};

}  // namespace zandrel
