// The network of a real machine, over libcurl. It moves only when its front end polls it.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/network/file_address.h"
#include "platform/network/network.h"

namespace zandrel {

struct NetworkLimits {
    std::uint64_t maxBytes = std::uint64_t{32} << 20;
    std::chrono::milliseconds stall{15'000};  // a request fails after so long without a byte,
    // and when a span of `span`, counted from its start, brings fewer than `leastPerSpan` bytes, so that a
    // server that trickles cannot hold the loading panel for ever: below 1 kB/s for half a minute.
    std::chrono::milliseconds span{30'000};
    std::uint64_t leastPerSpan = 30'000;
};

class CurlNetwork final : public Network {
public:
    explicit CurlNetwork(NetworkLimits limits = {});
    ~CurlNetwork() override;

    std::unique_ptr<Request> download(const std::string& address, DownloadEvents events) override;
    // A web address is available when its server answers at all; a file address when it exists.
    std::unique_ptr<Request> probe(const std::string& address,
                                   std::function<void(bool available)> onAnswer) override;

    // Whether any request is still waiting for its answer.
    bool busy() const;
    // Moves the requests on and runs their callbacks, so call it inside Stage::run. With nothing to
    // report it waits for the sockets, for at most `patience`.
    void poll(std::chrono::milliseconds patience = {});

private:
    class Transfer;
    class Handle;

    std::unique_ptr<Request> start(std::shared_ptr<Transfer> transfer);
    void perform();

    NetworkLimits limits_;
    std::shared_ptr<void> multi_;  // shared with the transfers, which may outlive the network
    std::vector<std::weak_ptr<Transfer>> transfers_;
};

}  // namespace zandrel
