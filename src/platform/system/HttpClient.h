#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zarn {

/// What came back from one HTTP request.
struct HttpResponse {
    /// The HTTP status code, or 0 when no reply arrived (network failure, time-out, refused or malformed address).
    int status = 0;
    /// The reply body as received (for text replies, UTF-8 as sent).
    std::string body;
    /// Empty on a reply with a status below 400; otherwise what went wrong, in words, for the log.
    std::string error;

    /// No reply at all: the request never reached a server, or the server did not answer in time.
    bool networkError() const { return status == 0; }
    /// A reply whose status says the request failed (400 and above).
    bool httpError() const { return status >= 400; }
    bool succeeded() const { return !networkError() && !httpError(); }
};

/// Form fields in the order they are sent.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Asynchronous HTTP for the frame loop: a request is started now and completes during a later `poll()`, which
/// the frame loop calls once a frame. Callbacks run inside `poll()` on the frame thread, never inside `get` or
/// `post`, and may start new requests. A request's callback runs exactly once unless the request is cancelled
/// first. Secure addresses have their certificates checked.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using RequestId = std::uint64_t;
    using Timeout = std::chrono::milliseconds;

    virtual ~HttpClient() = default;

    /// Starts a GET of `url`. The whole request, connection included, must finish within `timeout`.
    virtual RequestId get(const std::string& url, Timeout timeout, Callback done) = 0;
    /// Starts a POST of `fields` as "application/x-www-form-urlencoded", each name and value percent-encoded.
    virtual RequestId postForm(const std::string& url, const FormFields& fields, Timeout timeout, Callback done) = 0;
    /// Drops a request that has not completed yet: its callback will not run. Unknown ids are ignored.
    virtual void cancel(RequestId id) = 0;
    /// Moves every request on without blocking and runs the callbacks of those that have completed.
    virtual void poll() = 0;
    /// Requests started and neither completed nor cancelled.
    virtual std::size_t pending() const = 0;
};

}  // namespace zarn
