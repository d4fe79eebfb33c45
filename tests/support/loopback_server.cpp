#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <stdexcept>

namespace zandrel {

LoopbackServer::LoopbackServer(const std::filesystem::path& folder)
    : LoopbackServer([&](httplib::Server& server) {
          if (!server.set_mount_point("/", folder)) throw std::runtime_error("no folder " + folder.string());
      }) {}

LoopbackServer::LoopbackServer(const std::function<void(httplib::Server&)>& route)
    : server_(std::make_unique<httplib::Server>()) {
    // A proxy named in the environment could not reach this server.
    ::setenv("no_proxy", "127.0.0.1", 1);
    route(*server_);
    // An idle connection would hold up the shutdown.
    server_->set_keep_alive_max_count(1);
    server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        ++requests_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ < 0) throw std::runtime_error("no free port on the loopback interface");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Stopping a server that has not begun to listen does nothing.
    while (!server_->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::address() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

}  // namespace zandrel
