// A real HTTP server on a free port of the loopback interface, for as long as a test needs it.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace zandrel {

class LoopbackServer {
public:
    // Serves the files of a folder.
    explicit LoopbackServer(const std::filesystem::path& folder);
    // Serves what `route` sets up. The handlers run on the server's threads.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& route);
    ~LoopbackServer();

    std::string address() const;  // ends with a slash
    int requests() const { return requests_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::atomic<int> requests_ = 0;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace zandrel
