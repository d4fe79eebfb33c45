/*
 * Holds each running probe in a list until its answer comes, and opens the notice if that answer
 * is no.
 */
#include "shell/connectivity.h"

namespace zandrel {

void Connectivity::app_monitorcheck() {
    // List iterators survive other insertions and erasures, so each callback can remove its own
    // entry.
    const auto probe = probes_.emplace(probes_.end());
    *probe = network_.probe(address_, [this, probe](bool available) {
        if (!available) showNotice();
        probes_.erase(probe);
    });
}

void Connectivity::showNotice() {
    Clip& notice = view_.open("internetmc");
    view_.bindClose(notice);
    view_.bindClose(notice, "btn1");
}

}  // namespace zandrel
