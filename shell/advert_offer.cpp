/*
 * Wires a button so that one click starts the busy animation, the connectivity probe and the
 * advert request, in that order. The request does not depend on the probe's answer.
 */
#include "shell/advert_offer.h"

namespace zandrel {

using namespace std::chrono_literals;

void AdvertOffer::bind(Clip& button, int price) {
    view_.bindWithClick(button, [this, price] {
        app_loadinganimfun();
        connectivity_.app_monitorcheck();
        adverts_.rewardadviewcallbackfunshow(price);
    });
}

void AdvertOffer::app_loadinganimfun() {
    view_.open("LoaderAnim").child("mcanim").gotoAndPlay(2);
    // The animation ends on this timer alone, whatever becomes of the request.
    timers_.after(5s, [this] {
        view_.child("LoaderAnim.mcanim").gotoAndStop(1);
        view_.hide("LoaderAnim");
    });
}

}  // namespace zandrel
