#pragma once

#include <map>

#include "platform/system/HttpClient.h"

namespace zarn::playtest {

/// The driver's network: none. Every request fails at the next poll as if no server answered (status 0), and
/// each is logged, so a script's output never depends on the world outside.
class OfflineHttpClient final : public HttpClient {
public:
    RequestId get(const std::string& url, Timeout timeout, Callback done) override;
    RequestId postForm(const std::string& url, const FormFields& fields, Timeout timeout, Callback done) override;
    void cancel(RequestId id) override { waiting_.erase(id); }
    void poll() override;
    std::size_t pending() const override { return waiting_.size(); }

private:
    RequestId refuse(const char* method, const std::string& url, Callback done);

    std::map<RequestId, Callback> waiting_;
    RequestId next_ = 1;
};

}  // namespace zarn::playtest
