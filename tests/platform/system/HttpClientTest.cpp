/*
 * Runs the curl-based HTTP client against a small server on the loopback address, with no outside
 * network. A request is started with get or postForm, and its result reaches the callback only
 * inside poll(), which the fixture calls repeatedly in place of a frame loop. The server keeps the
 * last request it received, so tests can check the bytes sent as well as the answer. Log lines
 * above info level are collected to check how failures are reported. Form encoding is tested
 * directly, without a client.
 */
#include "platform/system/CurlHttpClient.h"
#include "platform/system/FormEncoding.h"
#include "platform/system/LogHook.h"

#include "LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace zarn {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;

class HttpClientTest : public ::testing::Test {
protected:
    /// Polls as the frame loop would, until `done` holds or `limit` passes.
    template <class Done>
    void pollUntil(Done done, std::chrono::milliseconds limit = 5000ms) {
        // The steady clock is used because an adjustment of the wall clock would stretch or cut
        // the limit.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // Running out of time is not reported here, so callers check the outcome themselves
        // afterwards.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            client.poll();
            std::this_thread::sleep_for(2ms);
        }
    }

    /// Starts `start`, checks that nothing is delivered inside the call, and polls until the one answer comes.
    template <class Start>
    HttpResponse answer(Start start) {
        std::optional<HttpResponse> response;
        int calls = 0;
        start([&](const HttpResponse& r) {
            response = r;
            ++calls;
        });
        EXPECT_EQ(calls, 0) << "callbacks run only inside poll()";
        pollUntil([&] { return calls > 0; });
        // One more poll after the answer gives a wrongly repeated callback the chance to run,
        // which the count of 1 would then reveal.
        client.poll();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(client.pending(), 0u);
        // If no callback came, status -1 and its error text make the caller's own checks fail with
        // a readable message instead of throwing on an empty optional.
        return response.value_or(HttpResponse{-1, "", "no answer"});
    }

    CurlHttpClient client;
    std::vector<std::string> warnings;
    LogHook::Subscription logged = LogHook::subscribe([this](LogLevel level, std::string_view message) {
        if (level != LogLevel::Info) warnings.emplace_back(message);
    });
};

TEST_F(HttpClientTest, GetDeliversStatusAndBodyOnALaterPoll) {
    LoopbackServer server(LoopbackServer::reply(200, "is_request_in_eea_or_unknown: false"));
    const HttpResponse response = answer([&](auto done) { client.get(server.url("/consent?id=1"), 3000ms, done); });
    EXPECT_TRUE(response.succeeded()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "is_request_in_eea_or_unknown: false");
    EXPECT_EQ(response.error, "");
    // rfind with position 0 can match only at the very start, so this is a starts-with test.
    EXPECT_EQ(server.lastRequest().rfind("GET /consent?id=1 HTTP/1.1\r\n", 0), 0u) << server.lastRequest();
}

TEST_F(HttpClientTest, PostSendsOneUrlEncodedValuePerField) {
    LoopbackServer server(LoopbackServer::reply(200, "signed"));
    // The values hold characters with a meaning of their own in a form body: a bare & would start
    // a new field, = would split name from value, and + would be read back as a space.
    const FormFields fields{{"email", "a+b@example.com"}, {"name", "Zo\xC3\xAB & co=1"}};
    const HttpResponse response =
        answer([&](auto done) { client.postForm(server.url("/newsletter/facebook-sign"), fields, 3000ms, done); });
    EXPECT_TRUE(response.succeeded()) << response.error;
    EXPECT_EQ(response.body, "signed");
    const std::string request = server.lastRequest();
    EXPECT_EQ(request.rfind("POST /newsletter/facebook-sign HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos) << request;
    // A space becomes %20 rather than +, and the two UTF-8 bytes of the accented letter are
    // encoded one by one as %C3%AB.
    const std::string body = "email=a%2Bb%40example.com&name=Zo%C3%AB%20%26%20co%3D1";
    EXPECT_NE(request.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"), std::string::npos);
    // The 4 skips the blank line \r\n\r\n that ends the headers, leaving the body alone.
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), body);
}

TEST_F(HttpClientTest, ErrorStatusIsAnHttpErrorWithItsBody) {
    LoopbackServer server(LoopbackServer::reply(404, "no such page"));
    const HttpResponse response = answer([&](auto done) { client.get(server.url("/missing"), 3000ms, done); });
    // A 404 is a complete answer, so it counts as an HTTP error and keeps its status and body; a
    // network error means no usable answer came and has status 0, as the timeout test shows.
    EXPECT_TRUE(response.httpError());
    EXPECT_FALSE(response.networkError());
    EXPECT_FALSE(response.succeeded());
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.body, "no such page");
    EXPECT_NE(response.error.find("404"), std::string::npos);
}

TEST_F(HttpClientTest, SilentServerTimesOut) {
    // An empty reply makes the server accept the connection and then say nothing, so connecting
    // succeeds and only the 300 ms limit can end the request.
    LoopbackServer silent("");
    const auto started = std::chrono::steady_clock::now();
    const HttpResponse response = answer([&](auto done) { client.get(silent.url("/consent"), 300ms, done); });
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_TRUE(response.networkError());
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error.find("timed out"), std::string::npos) << response.error;
    // The lower bound sits 50 ms under the limit to tolerate timer granularity. The upper one
    // stays below the 5 s polling limit, so the request must have ended by its own timeout.
    EXPECT_GE(waited, 250ms);
    EXPECT_LT(waited, 3000ms);
}

struct UnreachableCase {
    const char* name;
    // An owning string, since the refused-connection address is put together at run time from a
    // port number.
    std::string url;
    const char* logged;  // part of the warning
};

void PrintTo(const UnreachableCase& c, std::ostream* out) { *out << c.name; }

class HttpClientUnreachable : public HttpClientTest, public ::testing::WithParamInterface<UnreachableCase> {};

// Even an empty address, which needs no network to be rejected, must not call back from inside
// get(): answer() checks that the count is still 0 when the call returns.
TEST_P(HttpClientUnreachable, FailsThroughPollAsANetworkError) {
    const HttpResponse response = answer([&](auto done) { client.get(GetParam().url, 3000ms, done); });
    EXPECT_TRUE(response.networkError());
    EXPECT_FALSE(response.error.empty());
    ASSERT_FALSE(warnings.empty());
    EXPECT_NE(warnings.back().find(GetParam().logged), std::string::npos) << warnings.back();
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpClientUnreachable,
                         ::testing::Values(UnreachableCase{"EmptyAddress", "", "no address given"},
                                           UnreachableCase{"FileScheme", "file:///etc/passwd", "failed"},
                                           UnreachableCase{
                                               "RefusedConnection",
                                               "http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()) + "/",
                                               "failed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, CancelledRequestsStayQuietAndCallbacksMayStartMore) {
    LoopbackServer server(LoopbackServer::reply(200, "ok"));
    bool cancelledCalled = false;
    const auto cancelled = client.get(server.url("/a"), 3000ms, [&](const HttpResponse&) { cancelledCalled = true; });
    // This request is bound to fail, and cancelling must drop its error callback just as it drops
    // a normal answer.
    const auto failing = client.get("", 3000ms, [&](const HttpResponse&) { cancelledCalled = true; });
    client.cancel(cancelled);
    client.cancel(failing);
    EXPECT_EQ(client.pending(), 0u);

    int chained = 0;
    // The second request is started from the first one's callback, hence from within poll(), so
    // the client has to accept new requests while it is delivering results.
    client.get(server.url("/first"), 3000ms, [&](const HttpResponse& first) {
        EXPECT_TRUE(first.succeeded());
        client.get(server.url("/second"), 3000ms, [&](const HttpResponse& second) {
            EXPECT_TRUE(second.succeeded());
            ++chained;
        });
        ++chained;
    });
    // The count reaches 2 only when both callbacks have run. These polls would also have delivered
    // the cancelled requests, had they still been queued.
    pollUntil([&] { return chained == 2; });
    EXPECT_EQ(chained, 2);
    EXPECT_FALSE(cancelledCalled);
    EXPECT_EQ(server.lastRequest().rfind("GET /second", 0), 0u);
}

TEST(FormEncoding, KeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(percentEncode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(percentEncode("a b+c&d=e%f/g?h#"), "a%20b%2Bc%26d%3De%25f%2Fg%3Fh%23");
    // Encoding works byte by byte with uppercase hex digits, so a two-byte UTF-8 character becomes
    // two escapes.
    EXPECT_EQ(percentEncode("\xC5\xBC\n"), "%C5%BC%0A");
    // A field with an empty value keeps its name and equals sign instead of being left out.
    EXPECT_EQ(encodeForm({{"email", "x@y.z"}, {"name", ""}}), "email=x%40y.z&name=");
    EXPECT_EQ(encodeForm({}), "");
}

}  // namespace
}  // namespace zarn
