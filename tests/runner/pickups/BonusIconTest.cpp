/*
 * Drives a bonus icon through its two ways of working: a count-down that drains a bar when
 * StartWorking gets a duration, and a blinking bar when it gets none. A test builds an icon,
 * starts it, lets time pass with run() and reads back whether it is shown, its symbol, and the
 * bar's height and colour. PatternTrigger ends the blinking at its next beat and a count-down at
 * once.
 */
#include "PickupsFixture.h"
#include "runner/pickups/BonusIconScript.h"

namespace zarn::test {
namespace {

using Bonuses = BonusCollectScript::Bonuses;

class BonusIconTest : public PickupsFixture {
protected:
    // The list holds four pictures for five kinds of bonus, so LifePoint, the fifth, has none
    // here. Frame carries no renderer: it is there to show that plain children are switched on and
    // off with the rest.
    BonusIconScript& icon() {
        Object& o = build(R"(<object name="BonusIcon">
              <BonusIconScript sprites="Test/icon, Test/icon2, Test/icon, Test/icon2"/>
              <object name="BackgroundLayer"><SpriteRenderer sprite="Test/bar"/></object>
              <object name="Symbol"><SpriteRenderer/></object>
              <object name="Frame"/></object>)");
        return *o.get<BonusIconScript>();
    }
    // A missing bar gives -1, which no check can mistake for a drained bar of height 0.
    static float barHeight(BonusIconScript& i) { return i.shownBar() ? i.shownBar()->rect().height : -1.0f; }
};

TEST_F(BonusIconTest, StartsHiddenWithTheBarStandingOnTheFullPicturesBottomEdge) {
    BonusIconScript& i = icon();
    EXPECT_FALSE(i.shown());
    for (const auto& child : i.object().children()) EXPECT_FALSE(child->activeSelf()) << child->name();
    EXPECT_NEAR(i.object().child("BackgroundLayer")->transform().localPosition().y, -1.0f, 1e-5f);
}

TEST_F(BonusIconTest, ACountDownDrainsTheBarAndHidesTheIconATenthAfterItsTime) {
    struct Case {
        Bonuses bonus;
        float duration;
        const char* symbol;
    };
    const Case cases[] = {{Bonuses::ScoreBooster, 6.0f, "Test/icon2"}, {Bonuses::Magnet, 9.0f, "Test/icon"}};
    for (const Case& c : cases) {
        BonusIconScript& i = icon();
        const float begun = gameTime();
        i.StartWorking(c.bonus, c.duration);
        EXPECT_TRUE(i.shown());
        for (const auto& child : i.object().children()) EXPECT_TRUE(child->activeSelf()) << "decoration too";
        EXPECT_EQ(i.shownSymbol()->name(), c.symbol);
        EXPECT_FLOAT_EQ(barHeight(i), 200.0f);
        run(c.duration / 2.0f);
        // The tolerance is what the bar loses in a tenth of a second plus one: 200 * 0.1 / 6 + 1 =
        // 4.3 for the 6 s case.
        EXPECT_NEAR(barHeight(i), 100.0f, 200.0f * 0.1f / c.duration + 1.0f) << "half the time, half the bar";
        // runUntil counts from the half-way point, so the half already run is added to get the
        // time since StartWorking, 6.1 s for a duration of 6.
        const float hiddenAt = runUntil([&] { return !i.shown(); }, c.duration) + c.duration / 2.0f;
        EXPECT_FALSE(i.shown());
        EXPECT_NEAR(hiddenAt, c.duration + 0.1f, 0.07f) << c.duration;
        EXPECT_NEAR(gameTime() - begun, hiddenAt, 0.02f);
        EXPECT_FLOAT_EQ(barHeight(i), 0.0f);
    }
}

TEST_F(BonusIconTest, ABlinkingIconAlternatesItsBarUntilTheHeroEntersThePattern) {
    BonusIconScript& i = icon();
    i.StartWorking(Bonuses::FearlessKiller);
    EXPECT_TRUE(i.shown());
    EXPECT_TRUE(i.blinking);
    EXPECT_FLOAT_EQ(barHeight(i), 200.0f) << "a full bar";
    EXPECT_EQ(i.barColour(), Color::white());
    std::vector<float> alphas;
    for (int beat = 0; beat < 4; ++beat) {
        run(0.33f);
        alphas.push_back(i.barColour().a);
    }
    EXPECT_EQ(alphas, (std::vector<float>{0.5f, 1.0f, 0.5f, 1.0f})) << "half clear first";
    // By the alternation above, this fifth beat leaves the bar half clear, so the white checked at
    // the end shows that hiding restores the colour.
    run(0.33f);
    i.PatternTrigger(true);
    EXPECT_TRUE(i.shown()) << "it goes at its next beat";
    run(0.35f);
    EXPECT_FALSE(i.shown());
    EXPECT_EQ(i.barColour(), Color::white());
}

TEST_F(BonusIconTest, AMagnetPickedWhileTheIconBlinksReplacesTheBlinkingWithItsCountDown) {
    BonusIconScript& i = icon();
    i.StartWorking(Bonuses::UnbeatableSprinter);
    run(0.4f);
    ASSERT_FLOAT_EQ(i.barColour().a, 0.5f);
    i.StartWorking(Bonuses::Magnet, 7.0f);
    EXPECT_EQ(i.shownSymbol()->name(), "Test/icon");
    EXPECT_EQ(i.barColour(), Color::white()) << "no half-clear beat is left behind";
    run(2.0f);
    EXPECT_EQ(i.barColour(), Color::white()) << "the blinking is over";
    EXPECT_TRUE(i.shown());
    // After 2 of 7 seconds 5/7 of the bar is left, about 142.9 of 200.
    EXPECT_NEAR(barHeight(i), 200.0f * 5.0f / 7.0f, 4.0f);
}

TEST_F(BonusIconTest, TheEndOfACollectPatternHidesTheIconWhileItsCountDownRuns) {
    BonusIconScript& i = icon();
    i.StartWorking(Bonuses::ScoreBooster, 8.0f);
    run(1.0f);
    i.PatternTrigger(false);
    EXPECT_FALSE(i.shown());
    EXPECT_EQ(i.shownSymbol(), nullptr);
    EXPECT_FALSE(i.blinking);
    // In all 9 s have passed since the start, beyond the 8.1 s at which the count-down would have
    // ended by itself.
    run(8.0f);
    EXPECT_FALSE(i.shown()) << "the stopped count-down shows nothing again";
}

TEST_F(BonusIconTest, AKindWithoutAPictureShowsNoneRatherThanAnotherOne) {
    BonusIconScript& i = icon();
    i.StartWorking(Bonuses::LifePoint, 3.0f);
    EXPECT_TRUE(i.shown());
    EXPECT_EQ(i.shownSymbol(), nullptr);
}

}  // namespace
}  // namespace zarn::test
