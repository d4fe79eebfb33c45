// The store dialog, where coins are to be had: an advert to watch, and the daily gift.
#pragma once

#include "shell/advert_offer.h"
#include "shell/daily_gift.h"
#include "shell/shell_view.h"

namespace zandrel {

class Store {
public:
    Store(ShellView& view, AdvertOffer& offer, DailyGift& gift) : view_(view), offer_(offer), gift_(gift) {}

    void app_storebtn_fun();  // opens it

private:
    ShellView& view_;
    AdvertOffer& offer_;
    DailyGift& gift_;
};

}  // namespace zandrel
