/*
 * Follows one rewarded advert from the frame that draws its card to the result handed to the game.
 * SetUp() leaves the advert already showing, and the first step() in a test draws it and then
 * suspends the game. From there the tests move the advert's time with house().advance() or end it
 * directly, and run one more frame to collect the result.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "platform/render/TextRenderer.h"
#include "progression/adverts/AdvertCard.h"

namespace zarn::test {
namespace {

/// A rewarded advert of the game's own package, started through the layer.
class AdvertCardTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        layer_ = &ads();
        // With consent stored first, the start-up below doesn't stop at the popup.
        layer_->package().storeConsent(true);
        layer_->SplashScreenInit(nullptr, 0.5f, false, 45.0f, false);
        step();  // the scene's first frame, where every component hears the first "resumed"
        // Clearing the list leaves only the pauses caused by the advert itself.
        probe().pauses.clear();
        layer_->ShowRewardAd([this](bool watched) { results_.push_back(watched); }, nullptr);
    }
    // Null once the card is gone, so countdown() may be called only while the advert is up.
    Object* card() { return world().findPath("AdvertCard(Clone)"); }
    std::string countdown() { return card()->child("Countdown")->get<TextRenderer>()->text; }

    AdsManager* layer_ = nullptr;
    std::vector<bool> results_;
};

TEST_F(AdvertCardTest, IsDrawnOnceThenSuspendsTheGameUntilItEnds) {
    ASSERT_NE(card(), nullptr);
    EXPECT_FALSE(world().applicationPaused());
    step();
    EXPECT_TRUE(world().applicationPaused()) << "after the frame that drew it";
    EXPECT_EQ(probe().pauses, std::vector<bool>{true});
    const int framesBefore = probe().frames;
    step(30);
    EXPECT_EQ(probe().frames, framesBefore) << "no frame of the game runs behind the advert";
    EXPECT_FALSE(layer_->IsRewardAdLoaded()) << "one at a time";
    house().answer(false);
    EXPECT_FALSE(world().applicationPaused());
    EXPECT_EQ(probe().pauses, (std::vector<bool>{true, false}));
    // The game resumes inside answer(), but the card itself is checked for removal a frame later.
    step();
    EXPECT_EQ(card(), nullptr);
    EXPECT_TRUE(layer_->IsRewardAdLoaded());
}

TEST_F(AdvertCardTest, ARewardedOneRunsFiveSecondsAndCountsDown) {
    step();
    EXPECT_EQ(countdown(), "Reward in 5 s");
    house().advance(0.5f);
    EXPECT_EQ(countdown(), "Reward in 5 s");
    // The label rounds the remaining time up: 0.5 + 2.0 s have passed, 2.5 s remain, and it reads
    // 3.
    house().advance(2.0f);
    EXPECT_EQ(countdown(), "Reward in 3 s");
    house().advance(2.45f);
    EXPECT_TRUE(house().showing()) << "4.95 s";
    house().advance(0.05f);
    EXPECT_FALSE(house().showing()) << "5 s: watched to the end";
    EXPECT_FALSE(world().applicationPaused());
    step();
    EXPECT_EQ(results_, std::vector<bool>{true});
}

TEST_F(AdvertCardTest, SkippingItsButtonGivesNoReward) {
    step();
    house().advance(4.0f);
    ASSERT_TRUE(card()->get<AdvertCard>()->call("Skip")) << "the button's method";
    EXPECT_FALSE(house().showing());
    step();
    EXPECT_EQ(results_, std::vector<bool>{false});
}

}  // namespace
}  // namespace zarn::test
