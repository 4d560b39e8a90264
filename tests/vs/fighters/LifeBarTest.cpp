/*
 * Checks how a life bar takes its maximum from VSModel's life values and how a value turns into
 * the drawn width of the "BarTexture" child. The fixture writes one bar template and sets both
 * lives before a test makes its copy. Values given to VSLifeBarController are drawn at its next
 * poll, so those tests let time pass before measuring, while calls on VSBarScript itself are
 * measured at once.
 */
#include "FightersFixture.h"
#include "vs/combat/VSModel.h"
#include "vs/fighters/VSBarScript.h"
#include "vs/fighters/VSLifeBarController.h"

namespace zarn::test {
namespace {

class LifeBar : public FightersFixture {
protected:
    void content() override {
        write("Bar.xml", R"(<object name="VS_enemyLifeBar" at="2 4" scale="1.5">
  <VSBarScript/> <VSLifeBarController/>
  <object name="BarTexture"><SpriteRenderer sprite="Test/bar"/></object>
</object>)");
    }
    void SetUp() override {
        FightersFixture::SetUp();
        // The two lives differ so that a bar reading the wrong one shows up in MaxValue.
        VSModel::LIFE_ENEMY = 40;
        VSModel::LIFE_HERO = 25;
    }
    /// A copy of the bar, started; the bar the helpers below look at.
    Object& placeBar() {
        bar_ = &place("Bar");
        return *bar_;
    }
    // Needs bar_: a test that does not go through placeBar() must set it before calling texture()
    // or shown().
    SpriteRenderer& texture() { return *bar_->child("BarTexture")->get<SpriteRenderer>(); }
    /// The drawn part of the bar, 0 to 1.
    float shown() { return texture().sprite->rect().width / 200.0f; }

    Object* bar_ = nullptr;
};

TEST_F(LifeBar, ABarStartsEmptyWithTheLifeAsItsMaximum) {
    Object& bar = placeBar();
    EXPECT_EQ(bar.get<VSBarScript>()->MaxValue, 40.0f);
    EXPECT_EQ(shown(), 0.0f);
    // Its left end stays where the whole bar's left end was: half the sprite's 2 units, at the bar's scale of 1.5.
    EXPECT_NEAR(texture().transform().position().x, bar.transform().position().x - 1.5f, 1e-5f);
    bar.get<VSBarScript>()->SetValue(10);
    EXPECT_EQ(texture().sprite->pivot().x, 0.0f) << "cut sprites stand on their left end";
}

TEST_F(LifeBar, TheHerosBarTakesTheHerosLife) {
    Object& hero = instantiate(world().assets().requireTemplate("Bar"));
    // Set before the first frame, because the bar picks its maximum when it starts; instantiate()
    // leaves that moment open, unlike placeBar().
    hero.get<VSLifeBarController>()->isHero = true;
    frames(1);
    EXPECT_EQ(hero.get<VSBarScript>()->MaxValue, 25.0f);
}

TEST_F(LifeBar, AValueFillsItsShareClampedToTheBar) {
    Object& bar = placeBar();
    auto& life = *bar.get<VSLifeBarController>();
    // Shares are of the enemy's 40: 20 / 40 = 0.5, while 55 is held at 1 and -7 at 0.
    const std::pair<float, float> cases[] = {{20, 0.5f}, {40, 1}, {55, 1}, {10, 0.25f}, {0, 0}, {-7, 0}};
    for (auto [value, part] : cases) {
        SCOPED_TRACE(value);
        life.setCurrentValue(value);
        seconds(0.2f);
        EXPECT_NEAR(shown(), part, 1e-5f);
    }
}

TEST_F(LifeBar, AValueIsDrawnAtTheNextPollAndTheSameValueDrawsNothing) {
    Object& bar = placeBar();
    seconds(0.5f);
    bar.get<VSLifeBarController>()->setCurrentValue(30);
    EXPECT_EQ(shown(), 0.0f) << "not before the poll";
    seconds(0.11f);
    EXPECT_NEAR(shown(), 0.75f, 1e-5f);
    // Kept to compare afterwards: redrawing the same value would put a newly cut sprite in its
    // place.
    const SpriteRef drawn = texture().sprite;
    bar.get<VSLifeBarController>()->setCurrentValue(30);
    seconds(0.5f);
    EXPECT_EQ(texture().sprite, drawn);
}

TEST_F(LifeBar, ASecondResetKeepsTheBarInPlace) {
    Object& bar = placeBar();
    const float x = texture().transform().position().x;
    // 30 of 60 is half; moving the left end a second time would shift x.
    bar.get<VSBarScript>()->ResetBar(60, 30);
    EXPECT_NEAR(texture().transform().position().x, x, 1e-5f);
    EXPECT_NEAR(shown(), 0.5f, 1e-5f);
}

TEST_F(LifeBar, EnablingAgainShowsTheStartValueAndPollsAgain) {
    Object& bar = placeBar();
    bar.setActive(false);
    bar.setActive(true);
    EXPECT_NEAR(shown(), 25.0f / 40.0f, 1e-5f);
    bar.get<VSLifeBarController>()->setCurrentValue(40);
    seconds(0.2f);
    EXPECT_NEAR(shown(), 1.0f, 1e-5f);
}

TEST_F(LifeBar, ATutorialBarCountsToAHundred) {
    Object& bar = instantiate(world().assets().requireTemplate("Bar"));
    bar_ = &bar;
    // With the controller gone before the first frame, the maximum can only come from VSBarScript.
    destroy(*bar.get<VSLifeBarController>());
    bar.get<VSBarScript>()->isTutorial = true;
    frames(1);
    EXPECT_EQ(bar.get<VSBarScript>()->MaxValue, 100.0f);
    bar.get<VSBarScript>()->SetValue(50);
    EXPECT_NEAR(shown(), 0.5f, 1e-5f);
}

TEST_F(LifeBar, ABarWithoutItsTextureIsAContentError) {
    Object& bar = build(R"(<object name="Plain"><VSBarScript/></object>)");
    EXPECT_THROW(bar.get<VSBarScript>()->SetValue(3), std::runtime_error);
}

}  // namespace
}  // namespace zarn::test
