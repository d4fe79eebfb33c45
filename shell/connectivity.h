// The connectivity probe and its no-internet notice.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "shell/shell_view.h"

namespace zandrel {

class Connectivity {
public:
    Connectivity(Network& network, ShellView& view, std::string address)
        : network_(network), view_(view), address_(std::move(address)) {}

    // Starts a probe, which shows the notice if it fails. Earlier probes run on.
    void app_monitorcheck();

private:
    void showNotice();

    Network& network_;
    ShellView& view_;
    std::string address_;
    std::list<std::unique_ptr<Request>> probes_;
};

}  // namespace zandrel
