#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace zarn::test {

/// A tiny HTTP server on 127.0.0.1 for tests: it answers every request with one canned reply, or, when silent,
/// accepts connections and never answers. It serves until destroyed.
class LoopbackServer {
public:
    /// `reply` is sent as it is (status line, headers and body); an empty reply makes the server silent.
    explicit LoopbackServer(std::string reply);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const;
    /// The last request received, headers and body, as sent.
    std::string lastRequest() const;

    /// A full reply with `status` and `body`.
    static std::string reply(int status, const std::string& body);
    /// A port on 127.0.0.1 on which nothing listens.
    static int closedPort();

private:
    void serve();
    void handle(int connection);

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::string lastRequest_;
    std::thread thread_;
};

}  // namespace zarn::test
