/*
 * Tests how the start-up settles consent: from a stored answer, from the server's reply or by
 * asking the player. Requests go over real HTTP to a loopback server, so waiting is measured in
 * real time while frames are stepped by hand. afterInit_ counts the action that follows start-up
 * and must reach exactly 1 once consent is settled, whichever way that happens.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "AdsFixture.h"

namespace zarn::test {
namespace {

class Consent : public AdsFixture {
protected:
    /// Starts the layer as the splash does; counts the runs of the after-init action.
    void startUp() {
        AdsManager& layer = ads();
        layer.LoadAdsDisabledFlag(true, false);
        layer.SplashScreenInit([this] { ++afterInit_; }, 0.5f, false, 45.0f, false);
    }
    /// Steps until the after-init action ran or the popup is up; false after `seconds` of real time.
    bool settle(double seconds = 5.0) {
        // Frame time is simulated, but the reply arrives in real time, so the limit uses the
        // steady clock. The short sleep gives the server time to answer between polls.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < limit) {
            step();
            if (afterInit_ > 0 || popup()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    int afterInit_ = 0;
};

TEST_F(Consent, AKeptAnswerInitialisesAtOnceWithoutAsking) {
    LoopbackServer server(LoopbackServer::reply(200, "true"));
    consentAddress(server.url("/consent"));
    // A separate package on the same store writes the answer before the layer exists. It is a
    // refusal, which counts as an answer just as much as a yes.
    HouseAdPackage(store(), AdvertsMode::Rewarded).storeConsent(false);
    startUp();
    EXPECT_EQ(afterInit_, 1);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(curl_.pending(), 0u) << "no request";
    EXPECT_TRUE(server.lastRequest().empty());
}

struct ReplyCase {
    int status;
    std::string body;
    bool asked;
};

class ConsentReplies : public Consent, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ConsentReplies, DecideWhetherThePlayerIsAsked) {
    const ReplyCase& c = GetParam();
    LoopbackServer server(LoopbackServer::reply(c.status, c.body));
    consentAddress(server.url("/consent"));
    startUp();
    ASSERT_TRUE(settle());
    EXPECT_NE(server.lastRequest().find("GET /consent"), std::string::npos);
    EXPECT_EQ(popup() != nullptr, c.asked);
    if (c.asked) {
        EXPECT_EQ(afterInit_, 0) << "the start-up waits for the answer";
        popup()->OnYesClick();
    }
    // Without a popup the action ran during settle(); with one, it runs inside OnYesClick().
    EXPECT_EQ(afterInit_, 1);
    // An answer is stored even when the server says that no question is needed.
    EXPECT_TRUE(AdsManager::live()->package().hasConsentAnswer());
    EXPECT_TRUE(AdsManager::live()->IsRewardAdLoaded()) << "initialised";
    if (c.status >= 400) {
        EXPECT_EQ(countLogged(spdlog::level::warn, "CheckConsentNeeded Error: "), 1);
    }
}

// A reply of false skips the question, while true and a failed request both lead to it.
INSTANTIATE_TEST_SUITE_P(Cases, ConsentReplies,
                         ::testing::Values(ReplyCase{200, R"({"is_request_in_eea_or_unknown":false})", false},
                                           ReplyCase{200, R"({"is_request_in_eea_or_unknown":true})", true},
                                           ReplyCase{500, "oops", true}));

TEST_F(Consent, AnEmptyAddressAsksWithoutAWarningAndTheRefusalIsKept) {
    consentAddress("");
    startUp();
    EXPECT_EQ(popup(), nullptr) << "the splash is shown first";
    step();
    ASSERT_NE(popup(), nullptr) << "and the question a frame later";
    EXPECT_EQ(countLogged(spdlog::level::warn, "CheckConsentNeeded"), 0) << "the game as it ships";
    EXPECT_EQ(curl_.pending(), 0u);
    popup()->OnNoClick();
    EXPECT_EQ(afterInit_, 1);
    openStore();
    // A refusal is stored as 0, so the default of -1 tells it apart from no answer at all.
    EXPECT_EQ(store().getInt(HouseAdPackage::consentKey, -1), 0) << "saved at once";
}

TEST_F(Consent, ASilentServerCountsAsAFailureAfterThreeSeconds) {
    LoopbackServer server("");
    consentAddress(server.url("/consent"));
    const auto began = std::chrono::steady_clock::now();
    startUp();
    // The limit is raised from 5 to 8 s so that a late timeout is caught by the time checks below
    // rather than by settle() giving up.
    ASSERT_TRUE(settle(8.0));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    EXPECT_NE(popup(), nullptr);
    // The bounds leave room around the three seconds for timer precision and a slow machine.
    EXPECT_GT(waited, 2.8);
    EXPECT_LT(waited, 5.0);
    EXPECT_EQ(countLogged(spdlog::level::warn, "CheckConsentNeeded Error: "), 1);
}

}  // namespace
}  // namespace zarn::test
