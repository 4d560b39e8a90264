// The game's own effect templates with the components they are made for: what the battle finds by name in them is
// there, and their clips raise what the battle waits for.
#include "FightersFixture.h"
#include "platform/render/TextRenderer.h"
#include "vs/combat/VSModel.h"
#include "vs/fighters/BloodController.h"
#include "vs/fighters/RandomPopup.h"
#include "vs/fighters/VSBarScript.h"
#include "vs/fighters/VSLifeBarController.h"
#include "vs/fighters/VSPowerController.h"
#include "vs/fighters/VSSignController.h"

namespace zarn::test {
namespace {

class EffectTemplates : public FightersFixture {
protected:
    std::vector<std::filesystem::path> moreRoots() const override { return {ZARN_ASSETS_DIR, ZARN_BAKED_DIR}; }
    Object& make(const std::string& path) { return place("VS/Effects/" + path); }
    // Returns the bounds by value, so a measure taken earlier can be compared with the bar after
    // it has changed.
    static Rect drawn(Object& bar) { return bar.child("BarTexture")->get<SpriteRenderer>()->bounds(); }
};

TEST_F(EffectTemplates, TheTopBarHoldsBothLifeBarsAndEachKeepsItsFillAtItsBadge) {
    // The lives have to be written before the template is made: the bars take their MaxValue from
    // them on waking.
    VSModel::LIFE_HERO = 40;
    VSModel::LIFE_ENEMY = 80;
    Object& top = make("TopBarContainer");
    Object& heroBar = *top.child("VS_heroLifeBar");
    Object& enemyBar = *top.child("VS_enemyLifeBar");
    EXPECT_TRUE(heroBar.get<VSLifeBarController>()->isHero);
    EXPECT_FALSE(enemyBar.get<VSLifeBarController>()->isHero);
    EXPECT_EQ(heroBar.get<VSBarScript>()->MaxValue, 40.0f);
    EXPECT_EQ(enemyBar.get<VSBarScript>()->MaxValue, 80.0f);

    heroBar.get<VSLifeBarController>()->setCurrentValue(40);
    enemyBar.get<VSLifeBarController>()->setCurrentValue(80);
    seconds(0.2f);
    const Rect heroFull = drawn(heroBar), enemyFull = drawn(enemyBar);
    // The outer edges of the two frames: the left one for the hero's bar, the right one for the
    // enemy's.
    const float frameLeft = heroBar.child("Frame")->get<SpriteRenderer>()->bounds().min.x;
    const float frameRight = enemyBar.child("Frame")->get<SpriteRenderer>()->bounds().max.x;
    EXPECT_GT(heroFull.min.x, frameLeft) << "the fill lies inside the bone";
    EXPECT_LT(enemyFull.max.x, frameRight);
    EXPECT_LT(heroFull.max.x, enemyFull.min.x) << "the hero's bar on the left";

    // 10 of 40 is a quarter and 40 of 80 a half. The different fractions and maxima would show a
    // bar that measured itself by the other fighter's life.
    heroBar.get<VSLifeBarController>()->setCurrentValue(10);
    enemyBar.get<VSLifeBarController>()->setCurrentValue(40);
    seconds(0.2f);
    // The hero's fill keeps its left end, the mirrored enemy's its right end: both lose life from the middle.
    EXPECT_NEAR(drawn(heroBar).min.x, heroFull.min.x, 1e-3f);
    EXPECT_NEAR(drawn(heroBar).size().x, heroFull.size().x / 4, 1e-3f);
    EXPECT_NEAR(drawn(enemyBar).max.x, enemyFull.max.x, 1e-3f);
    EXPECT_NEAR(drawn(enemyBar).size().x, enemyFull.size().x / 2, 1e-3f);
}

TEST_F(EffectTemplates, TheTopBarWaitsAboveTheViewAndDropsIntoIt) {
    Object& top = make("TopBarContainer");
    // The bar is sent to its waiting place first; Show and Hide then move it from there and back.
    // About 5.2 is taken as the top of the view: a lower edge above it means wholly hidden, an
    // upper edge below it wholly visible.
    top.send("StartPos");
    seconds(0.5f);
    EXPECT_GT(drawn(*top.child("VS_heroLifeBar")).min.y, 5.2f) << "out of the view";
    top.send("Show");
    seconds(0.7f);
    const Rect bar = drawn(*top.child("VS_heroLifeBar"));
    EXPECT_LT(bar.max.y, 5.2f);
    EXPECT_GT(bar.min.y, 3.5f) << "along the top of the view";
    top.send("Hide");
    seconds(0.7f);
    EXPECT_GT(drawn(*top.child("VS_heroLifeBar")).min.y, 5.2f);
}

// Show picks one of the looks at random, so the test counts the active ones and doesn't ask which
// it was. All must be inactive beforehand, or the count of 1 would prove nothing.
TEST_F(EffectTemplates, EveryPopupHasItsLooksAndShowsOne) {
    for (const char* name : {"CriticTextContainer", "MissTextContainer", "SuperAttackTextContainer"}) {
        SCOPED_TRACE(name);
        Object& popup = make(name);
        auto& p = *popup.get<RandomPopup>();
        ASSERT_EQ(p.effects.size(), 3u);
        for (auto& look : p.effects) {
            EXPECT_FALSE(look->activeSelf());
            EXPECT_FALSE(look->child("Text")->get<TextRenderer>()->text.empty());
        }
        p.Show();
        int shown = 0;
        for (auto& look : p.effects) shown += look->activeSelf();
        EXPECT_EQ(shown, 1);
        // No call hides the look: the popup has to put it away by itself within this time.
        seconds(2.1f);
        for (auto& look : p.effects) EXPECT_FALSE(look->activeSelf());
    }
}

TEST_F(EffectTemplates, TheSplashesShowAndSoakAway) {
    // The fixture's world already holds an object of this name. It is removed, and a frame passes,
    // so that only the template's own stands there.
    destroy(*world().find("BloodController"));  // the test's own
    frames(1);
    Object& blood = make("BloodController");
    auto& b = *blood.get<BloodController>();
    ASSERT_EQ(b.bloodArray.size(), 4u);
    EXPECT_TRUE(blood.child("blood_2")) << "the claw's splash";
    b.showRandomBlood();
    int showing = 0;
    // Every splash object is counted by its animator's state; exactly one may have left "hidden"
    // for "show".
    for (auto& splash : b.bloodArray) showing += splash->get<Animator>()->isInState("show");
    EXPECT_EQ(showing, 1);
    seconds(1.2f);
    for (auto& splash : b.bloodArray) EXPECT_TRUE(splash->get<Animator>()->isInState("hidden"));
}

TEST_F(EffectTemplates, TheVSSignLandsWithItsShakeAndTheBossHasItsOwn) {
    for (int boss : {0, 4}) {
        SCOPED_TRACE(boss);
        // Set before the sign is made, because the sign has its sprite as soon as it stands. Any
        // value but 0 means a boss fight, here 4.
        GameManagerScript::BOSS_VS = boss;
        // Both passes write to the same probe, so the first sign's calls must not count for the
        // second.
        probe().calls.clear();
        probe().shakes.clear();
        Object& sign = make("vsSign");
        const std::string shown = sign.get<SpriteRenderer>()->sprite->name();
        EXPECT_EQ(shown, boss ? "VS/Effects/Battle/bossSign" : "VS/Effects/Battle/vsSign");
        seconds(0.5f);
        EXPECT_EQ(probe().calls, std::vector<std::string>{"PlayMusic"});
        EXPECT_EQ(probe().shakes.size(), 1u);
        // Two more seconds would bring a second report if the clip looped.
        seconds(2.0f);
        EXPECT_EQ(probe().calls.size(), 1u) << "once";
        // The old sign goes before the next pass, so that its clip can't add to the next one's
        // calls.
        destroy(sign);
        frames(1);
    }
    // The flag is static and would turn the fights of later tests into boss fights.
    GameManagerScript::BOSS_VS = 0;
}

TEST_F(EffectTemplates, TheEndSignDropsInWithItsShake) {
    Object& end = make("EndImgContainer");
    ASSERT_TRUE(end.child("WinSign"));
    EXPECT_FALSE(end.child("WinSign")->activeSelf());
    seconds(1.0f);
    EXPECT_TRUE(probe().shakes.empty()) << "still until it is played";
    // The sign is inactive in the template and the clip is played on its parent, so the test
    // switches the sign on itself before playing.
    end.child("WinSign")->setActive(true);
    end.get<Animator>()->play("EndSignAnimation");
    seconds(0.6f);
    EXPECT_EQ(probe().shakes.size(), 1u);
    EXPECT_NEAR(end.child("WinSign")->transform().localPosition().y, 0.0f, 0.4f) << "landed in place";
}

TEST_F(EffectTemplates, ThePowerButtonFindsItsPartsAndCounts) {
    // The count is set before the button is made, since the test reads the texts straight after,
    // with no frame in between.
    hero().superAttackCount = 7;
    Object& power = make("VSPowerButton");
    auto& p = *power.get<VSPowerController>();
    // Compares the objects themselves: the reference must lead to this button's own child, not to
    // one of the same name elsewhere.
    EXPECT_EQ(p.btnVSPower.tryGet(), power.child("BtnVSPower"));
    EXPECT_EQ(p.textVSPowerCount->text, "7");
    EXPECT_EQ(p.TextVSPowerCountShadow->text, "7");
}

}  // namespace
}  // namespace zarn::test
