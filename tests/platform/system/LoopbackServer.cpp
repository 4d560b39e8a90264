/*
 * Implements a one-thread HTTP server on the loopback address that gives a fixed reply, or none,
 * to whoever connects. The constructor opens the listening socket and starts the thread, which
 * accepts connections one at a time, reads a request, stores it and answers. The stored request is
 * shared with the test's thread under a mutex, and an atomic flag tells the loops to stop. Waits
 * are cut into 20 ms slices so that the flag is noticed soon.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace zarn::test {

namespace {

// Binds to port 0, which lets the system choose a free port, then reads the chosen number back
// with getsockname. The caller owns the returned descriptor and must close it.
int boundSocket(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) throw std::runtime_error("bind");
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

LoopbackServer::LoopbackServer(std::string reply) : reply_(std::move(reply)) {
    listener_ = boundSocket(port_);
    listen(listener_, 8);
    // Started last: the thread reads listener_ without a lock, so it must be set by now. As the
    // socket is already listening, a client may connect before the thread first runs and will wait
    // in the queue.
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    // The order matters: the flag lets the loop end, join waits for it, and only then is the
    // listener closed, so the thread does not poll a closed descriptor.
    stopping_ = true;
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LoopbackServer::lastRequest() const {
    // The serving thread may be replacing the string, so the copy is made under the lock.
    std::lock_guard lock(mutex_);
    return lastRequest_;
}

std::string LoopbackServer::reply(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) +
           " Status\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

int LoopbackServer::closedPort() {
    int port = 0;
    const int fd = boundSocket(port);
    close(fd);  // bound, never listened on, now closed: connections to it are refused
    return port;
}

void LoopbackServer::serve() {
    std::vector<int> held;  // a silent server keeps its connections open until it stops
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        handle(connection);
        if (reply_.empty())
            held.push_back(connection);
        else
            close(connection);
    }
    for (const int connection : held) close(connection);
}

void LoopbackServer::handle(int connection) {
    // Read the headers, then as much body as Content-Length announces, for at most two seconds.
    std::string request;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    // npos means the headers are not complete yet; afterwards this holds the full size of the
    // request.
    std::size_t expected = std::string::npos;
    while (std::chrono::steady_clock::now() < deadline && !stopping_) {
        if (expected == std::string::npos) {
            const auto headersEnd = request.find("\r\n\r\n");
            if (headersEnd != std::string::npos) {
                std::size_t length = 0;
                // The field name with its colon and space is 16 characters long, so adding 16
                // lands on the digits. A match beyond the headers is body text and is ignored.
                // With headers ending at 100 and a length of 20, expected is 100 + 4 + 20 = 124.
                const auto field = request.find("Content-Length: ");
                if (field != std::string::npos && field < headersEnd)
                    length = std::strtoul(request.c_str() + field + 16, nullptr, 10);
                expected = headersEnd + 4 + length;
            }
        }
        if (expected != std::string::npos && request.size() >= expected) break;
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, 20) <= 0) continue;
        char buffer[4096];
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        // Zero means the client closed its side and a negative value is an error; what was read so
        // far is still stored.
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
    }
    {
        // Stored before the reply goes out, so a client that has its answer finds its own request
        // in lastRequest().
        std::lock_guard lock(mutex_);
        lastRequest_ = request;
    }
    // With MSG_NOSIGNAL a client that has already gone causes an error return instead of a
    // SIGPIPE, which would end the test process.
    if (!reply_.empty()) send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
}

}  // namespace zarn::test
