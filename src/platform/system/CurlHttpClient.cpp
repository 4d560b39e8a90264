/*
 * Runs HTTP requests side by side on one libcurl multi handle, driven by calls to poll. Both kinds
 * of request go through start, which records a Transfer under a new id and, if set-up works,
 * attaches its easy handle to the multi handle. poll lets libcurl move the data, turns finished
 * transfers into responses, and then runs the callbacks. A request that fails to start is stored
 * as already finished, so it takes that same last step. Cancelling and destruction release the
 * libcurl handles without a callback.
 */
#include "platform/system/CurlHttpClient.h"

#include "platform/system/FormEncoding.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <vector>

namespace zarn {

// One request from start to callback. libcurl holds raw pointers into it (reply body, error text,
// form body), so it must stay at one address until release has run; moving the unique_ptr does not
// move the object.
struct CurlHttpClient::Transfer {
    RequestId id = 0;
    const char* method = "GET";
    std::string loggedUrl;
    CURL* easy = nullptr;
    Callback done;
    std::string formBody;           // libcurl reads the POST body from here while the transfer runs
    curl_slist* headers = nullptr;  // likewise the request headers
    char errorText[CURL_ERROR_SIZE] = {};
    bool finished = false;
    HttpResponse response;
};

namespace {

void initialiseCurlOnce() {
    static const bool initialised = [] {
        const CURLcode result = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (result != CURLE_OK) spdlog::error("HTTP: libcurl failed to start: {}", curl_easy_strerror(result));
        return result == CURLE_OK;
    }();
    (void)initialised;
}

// Addresses go into the log without their query, which may carry what the player typed.
std::string withoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

// libcurl may call this many times for one reply, so it appends. Returning a count other than the
// one offered would make libcurl abort the transfer.
size_t appendBody(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    initialiseCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_) spdlog::error("HTTP: libcurl could not make a transfer set; every request will fail");
}

CurlHttpClient::~CurlHttpClient() {
    // Easy handles must leave the multi handle before it is cleaned up, so every transfer is
    // released first.
    for (auto& [id, transfer] : transfers_) release(*transfer);
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient::RequestId CurlHttpClient::get(const std::string& url, Timeout timeout, Callback done) {
    return start("GET", url, nullptr, timeout, std::move(done));
}

HttpClient::RequestId CurlHttpClient::postForm(const std::string& url, const FormFields& fields, Timeout timeout,
                                               Callback done) {
    const std::string body = encodeForm(fields);
    return start("POST", url, &body, timeout, std::move(done));
}

HttpClient::RequestId CurlHttpClient::start(const char* method, const std::string& url, const std::string* formBody,
                                            Timeout timeout, Callback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = nextId_++;
    transfer->method = method;
    transfer->loggedUrl = withoutQuery(url);
    transfer->done = std::move(done);
    const RequestId id = transfer->id;

    // A request that cannot start still completes through poll(), so callers have one path for every failure.
    auto failAtStart = [&](std::string error) {
        spdlog::warn("HTTP {} {}: {}", method, url.empty() ? "(no address)" : transfer->loggedUrl, error);
        transfer->finished = true;
        transfer->response.error = std::move(error);
        transfers_.emplace(id, std::move(transfer));
        return id;
    };
    if (url.empty()) return failAtStart("no address given");
    if (!multi_) return failAtStart("HTTP is not available");

    CURL* easy = curl_easy_init();
    if (!easy) return failAtStart("could not make a transfer");
    transfer->easy = easy;
    if (formBody) transfer->formBody = *formBody;

    // libcurl takes 0 as no time limit for the whole request, so a zero or negative timeout
    // becomes 1 ms; 2500 ms passes through unchanged.
    const long timeoutMs = timeout.count() > 0 ? static_cast<long>(timeout.count()) : 1L;
    CURLcode set = CURLE_OK;
    // Once one option fails the rest are skipped, so `set` keeps the first error for the check
    // below.
    auto option = [&](auto name, auto value) {
        if (set == CURLE_OK) set = curl_easy_setopt(easy, name, value);
    };
    option(CURLOPT_URL, url.c_str());
    option(CURLOPT_PROTOCOLS_STR, "http,https");
    option(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    option(CURLOPT_FOLLOWLOCATION, 1L);
    option(CURLOPT_MAXREDIRS, 5L);
    option(CURLOPT_TIMEOUT_MS, timeoutMs);
    option(CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    option(CURLOPT_NOSIGNAL, 1L);  // no alarm signals: name look-ups must not interrupt the game
    option(CURLOPT_SSL_VERIFYPEER, 1L);
    option(CURLOPT_SSL_VERIFYHOST, 2L);
    option(CURLOPT_WRITEFUNCTION, &appendBody);
    option(CURLOPT_WRITEDATA, &transfer->response.body);
    option(CURLOPT_ERRORBUFFER, transfer->errorText);
    // Lets poll get from the easy handle back to this Transfer.
    option(CURLOPT_PRIVATE, transfer.get());
    if (formBody) {
        // libcurl would send POSTFIELDS with this content type anyway; saying it keeps the request right whatever
        // libcurl's default becomes.
        transfer->headers = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
        option(CURLOPT_HTTPHEADER, transfer->headers);
        // libcurl does not copy POSTFIELDS, so it points at the Transfer's own string, not at the
        // caller's. Setting it also makes the request a POST.
        option(CURLOPT_POSTFIELDS, transfer->formBody.c_str());
        option(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->formBody.size()));
    }
    if (set != CURLE_OK) {
        release(*transfer);
        return failAtStart(curl_easy_strerror(set));
    }
    const CURLMcode added = curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    if (added != CURLM_OK) {
        release(*transfer);
        return failAtStart(curl_multi_strerror(added));
    }
    transfers_.emplace(id, std::move(transfer));
    return id;
}

// Can be run twice on one Transfer: both pointers are nulled, and freeing a null header list does
// nothing. The easy handle leaves the multi handle before its clean-up, the order libcurl asks
// for; the headers go last because the handle refers to them.
void CurlHttpClient::release(Transfer& transfer) {
    if (transfer.easy) {
        if (multi_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), transfer.easy);
        curl_easy_cleanup(transfer.easy);
        transfer.easy = nullptr;
    }
    curl_slist_free_all(transfer.headers);
    transfer.headers = nullptr;
}

void CurlHttpClient::cancel(RequestId id) {
    const auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    release(*found->second);
    transfers_.erase(found);
}

void CurlHttpClient::finishTransfer(Transfer& transfer, int curlResult) {
    transfer.finished = true;
    const auto result = static_cast<CURLcode>(curlResult);
    if (result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        transfer.response.status = static_cast<int>(status);
        // A 404 keeps its status and body and also gets the error text "HTTP status 404".
        if (status >= 400) transfer.response.error = "HTTP status " + std::to_string(status);
    } else {
        // A reply cut short counts as no reply: its status and partial body are not to be trusted.
        transfer.response.status = 0;
        transfer.response.body.clear();
        transfer.response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
    }
    if (!transfer.response.succeeded())
        spdlog::warn("HTTP {} {} failed: {}", transfer.method, transfer.loggedUrl, transfer.response.error);
    release(transfer);
}

void CurlHttpClient::poll() {
    if (transfers_.empty()) return;
    if (multi_) {
        auto* multi = static_cast<CURLM*>(multi_);
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is read before finishTransfer releases the easy handle, since the message
            // is no longer valid after that.
            if (transfer) finishTransfer(*transfer, message->data.result);
        }
    }
    // Callbacks may start or cancel requests: take the finished ids first, and deliver only those still there.
    std::vector<RequestId> finished;
    // The map is ordered and ids count upwards, so callbacks within one poll run in the order the
    // requests were started, not in the order they finished.
    for (const auto& [id, transfer] : transfers_)
        if (transfer->finished) finished.push_back(id);
    for (const RequestId id : finished) {
        const auto found = transfers_.find(id);
        if (found == transfers_.end()) continue;
        // Taken out of the map before the callback, so the response stays alive whatever the
        // callback cancels, and pending no longer counts this request.
        std::unique_ptr<Transfer> transfer = std::move(found->second);
        transfers_.erase(found);
        if (transfer->done) transfer->done(transfer->response);
    }
}

}  // namespace zarn
