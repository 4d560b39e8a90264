/*
 * Signs a player up over real sockets against a loopback server with a canned reply, and checks
 * both the bytes sent and the answer handed back. A test first calls serverAt, so that the
 * services know the address, then signUp, which sends the request and polls the curl client until
 * the callback has run. The response stays in reply_ for the test to look into.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "AdsFixture.h"
#include "progression/adverts/Newsletter.h"

namespace zarn::test {
namespace {

class NewsletterSignUp : public AdsFixture {
protected:
    /// Points the newsletter at `server` (the services are made anew on the same store file).
    void serverAt(const std::string& server) {
        addresses_ = Addresses::parse(
            "<Addresses><Address key=\"NewsletterServer\" url=\"" + server + "\"/></Addresses>", "test addresses");
        system_ = std::make_unique<SystemServices>(
            SystemServices{clock_, random_, particles_, curl_, links_, analytics_, addresses_, reachability_, app_});
        openStore();
    }
    /// Signs up and polls as the frame loop does until the answer comes.
    bool signUp(const std::string& email, const std::string& name) {
        // Empty until the callback runs, so that no answer yet can be told from an answer of
        // false.
        std::optional<bool> answer;
        Newsletter::sendRequest(email, name, [&](bool read, const HttpResponse& reply) {
            answer = read;
            reply_ = reply;
        });
        EXPECT_FALSE(answer) << "the answer comes in a later frame";
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!answer && std::chrono::steady_clock::now() < limit) {
            curl_.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return answer.value_or(false);
    }
    HttpResponse reply_;
};

TEST_F(NewsletterSignUp, PostsEmailAndNameAsOneFormValueEachAndLogsTheReply) {
    LoopbackServer server(LoopbackServer::reply(200, "welcome"));
    serverAt(server.url(""));
    ASSERT_TRUE(signUp("zarn+news@example.com", "Tom & Jerry=1 \xC5\x81ucja"));
    const std::string request = server.lastRequest();
    EXPECT_EQ(request.rfind("POST /newsletter/facebook-sign HTTP/1.1\r\n", 0), 0u) << request;
    EXPECT_NE(request.find("\r\nContent-Type: application/x-www-form-urlencoded\r\n"), std::string::npos) << request;
    // The + is sent as %2B because a form reader takes a bare + for a space, and the & and = of
    // the name are escaped so that they don't split it into further fields.
    const std::string body = "email=zarn%2Bnews%40example.com&name=Tom%20%26%20Jerry%3D1%20%C5%81ucja";
    EXPECT_NE(request.find("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"), std::string::npos);
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), body);
    EXPECT_EQ(countLogged(spdlog::level::info, "Newsletter: welcome"), 1);
}

TEST_F(NewsletterSignUp, AFailureReachesTheCallerAsTheClientsError) {
    {
        LoopbackServer server(LoopbackServer::reply(500, "down"));
        serverAt(server.url(""));
        EXPECT_FALSE(signUp("a@b.c", "A"));
        EXPECT_EQ(reply_.status, 500);
    }
    // Nothing listens on this port, so the connection itself fails and there is no HTTP status,
    // unlike the 500 above.
    serverAt("http://127.0.0.1:" + std::to_string(LoopbackServer::closedPort()));
    EXPECT_FALSE(signUp("a@b.c", "A"));
    EXPECT_TRUE(reply_.networkError());
    EXPECT_EQ(countLogged(spdlog::level::info, "Newsletter:"), 0);
}

}  // namespace
}  // namespace zarn::test
