// What every watch-an-advert button does: the busy animation, the connectivity probe and the request.
#pragma once

#include "platform/timers/timers.h"
#include "shell/connectivity.h"
#include "shell/rewarded_adverts.h"
#include "shell/shell_view.h"

namespace zandrel {

class AdvertOffer {
public:
    AdvertOffer(Stage& stage, ShellView& view, Connectivity& connectivity, RewardedAdverts& adverts)
        : view_(view), connectivity_(connectivity), adverts_(adverts), timers_(stage) {}

    // `price` is what the player is saving up for; 0 for nothing in particular.
    void bind(Clip& button, int price);

private:
    void app_loadinganimfun();  // shows the busy animation for five seconds

    ShellView& view_;
    Connectivity& connectivity_;
    RewardedAdverts& adverts_;
    Timers timers_;
};

}  // namespace zandrel
