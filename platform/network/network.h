// Fetches and probes addresses without blocking. Answers arrive as later events, never inside the call.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/bytes.h"

namespace zandrel {

// Dropping a request cancels it, also from inside one of its own callbacks.
class Request {
public:
    virtual ~Request() = default;
};

struct DownloadEvents {
    std::function<void(std::uint64_t loaded, std::uint64_t total)> onProgress;  // total 0: unknown
    std::function<void(Bytes content)> onComplete;
    std::function<void()> onError;
};

class Network {
public:
    virtual ~Network() = default;

    // `address` is an http, https or file address. Nothing is cached.
    [[nodiscard]] virtual std::unique_ptr<Request> download(const std::string& address,
                                                            DownloadEvents events) = 0;
    [[nodiscard]] virtual std::unique_ptr<Request> probe(const std::string& address,
                                                         std::function<void(bool available)> onAnswer) = 0;
};

}  // namespace zandrel
