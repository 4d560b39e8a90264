#pragma once

#include "platform/system/HttpClient.h"

#include <map>
#include <memory>

namespace zarn {

/// The real HTTP client, on libcurl's multi interface: no threads of ours, every transfer moves on only inside
/// `poll()`, which never waits (name look-ups run in libcurl's own resolver).
/// Only http and https addresses are followed (redirects included, at most five); certificates and host names of
/// https servers are checked. An empty address, or one libcurl refuses, fails on the next `poll()` like any other
/// failed request, and is logged. Destroying the client drops every pending request without running its callback.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    RequestId get(const std::string& url, Timeout timeout, Callback done) override;
    RequestId postForm(const std::string& url, const FormFields& fields, Timeout timeout, Callback done) override;
    void cancel(RequestId id) override;
    void poll() override;
    std::size_t pending() const override { return transfers_.size(); }

private:
    struct Transfer;

    RequestId start(const char* method, const std::string& url, const std::string* formBody, Timeout timeout,
                    Callback done);
    void finishTransfer(Transfer& transfer, int curlResult);
    void release(Transfer& transfer);

    void* multi_ = nullptr;  // CURLM*, kept out of this header
    std::map<RequestId, std::unique_ptr<Transfer>> transfers_;
    RequestId nextId_ = 1;
};

}  // namespace zarn
