/*
 * Queues each request under a fresh id and answers it with an error when poll() runs.
 */
#include "OfflineHttpClient.h"

#include <spdlog/spdlog.h>

namespace zarn::playtest {

HttpClient::RequestId OfflineHttpClient::refuse(const char* method, const std::string& url, Callback done) {
    spdlog::info("offline: {} {} fails", method, url);
    const RequestId id = next_++;
    // Held instead of called here, so the caller has its id before the callback runs.
    waiting_.emplace(id, std::move(done));
    return id;
}

HttpClient::RequestId OfflineHttpClient::get(const std::string& url, Timeout, Callback done) {
    return refuse("GET", url, std::move(done));
}

HttpClient::RequestId OfflineHttpClient::postForm(const std::string& url, const FormFields&, Timeout, Callback done) {
    return refuse("POST", url, std::move(done));
}

void OfflineHttpClient::poll() {
    // Callbacks may start new requests; those fail at the next poll.
    auto due = std::move(waiting_);
    // A moved-from map has unspecified contents, so it is emptied before callbacks can add to it.
    waiting_.clear();
    HttpResponse response;
    response.error = "no network in the playtest driver";
    for (auto& [id, done] : due)
        if (done) done(response);
}

}  // namespace zarn::playtest
