/*
 * Opens the store dialog as one click and binds its buttons on every opening, after the
 * translation.
 */
#include "shell/store.h"

namespace zandrel {

void Store::app_storebtn_fun() {
    view_.withClick([this] {
        Clip& store = view_.open("buystoremc");
        view_.bindClose(store);
        offer_.bind(store.child("s1"), 0);
        ShellView::bind(store.child("gifttimerbtn"), [this] { gift_.giftboxanimfun(); });
    });
}

}  // namespace zandrel
