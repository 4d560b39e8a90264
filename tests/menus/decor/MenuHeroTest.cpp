// The menu hero as the game ships it: made by the shipped backdrop, wearing the hatchling's body whatever stage the
// player has reached, running in from the right a second after the menu starts and braking to a stop, with dust.

#include <gtest/gtest.h>

#include <cmath>

#include "DecorFixture.h"
#include "menus/decor/BackgroundMenuController.h"
#include "menus/decor/MainMenuCharacter2DController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

namespace zarn::test {
namespace {

class MenuHero : public DecorFixture {
protected:
    /// Opens the shipped backdrop for a player who has unlocked the first `unlocked` levels.
    void start(int unlocked) {
        gameContent = true;
        scene("Menu", R"(<object name="Background" from="MenuDecor/Background"/>)");
        GameManagerScript& manager = open("Menu");
        for (int n = 1; n <= unlocked; ++n)
            manager.gameLevels.gameLevelsArray[n - 1].LevelStatus = GameLevel::LevelStatuses::Unlocked;
        frames(1);
    }
    MainMenuCharacter2DController& hero() { return *find("Background").get<BackgroundMenuController>()->zarn; }
    float localX() { return hero().transform().localPosition().x; }
};

TEST_F(MenuHero, IsNamedAfterTheStageReachedButWearsTheHatchlingsBody) {
    start(18);
    Object* made = find("Plan_1").child("HeroState3");
    ASSERT_NE(made, nullptr) << "levels up to 18 open reach stage 3";
    EXPECT_EQ(&made->get<MainMenuCharacter2DController>()->object(), &hero().object());
    EXPECT_EQ(hero().transform().position().x, 12.0f);

    const Object& hatchling = world().assets().requireTemplate("HeroStates/ZarnDynamic1");
    const Object& grown = world().assets().requireTemplate("HeroStates/ZarnDynamic3");
    const float head = made->child("CurrentCharacter/HeroHead")->transform().localPosition().x;
    EXPECT_EQ(head, hatchling.child("HeroHead")->transform().localPosition().x);
    EXPECT_NE(head, grown.child("HeroHead")->transform().localPosition().x);
    EXPECT_EQ(hero().currentCharacter.get(), made->child("CurrentCharacter"));
    EXPECT_EQ(hero().dustSystem.get(),
              made->child("CurrentCharacter/GroundCheck/RunDustEffect")->get<ParticleSystem>());
    EXPECT_EQ(hero().DoubleJumpFx.get(),
              made->child("CurrentCharacter/GroundCheck/DoubleJumpPoofFx")->get<ParticleSystem>());

    // A new body replaces the old one, and is the hatchling's again.
    hero().LoadHeroState(2);
    frames(1);
    ASSERT_EQ(made->children().size(), 1u);
    EXPECT_EQ(made->child("CurrentCharacter/HeroHead")->transform().localPosition().x, head);
    EXPECT_EQ(hero().heroState, 2) << "the stage still picks the roar";
}

TEST_F(MenuHero, RunsInFacingLeftAndStopsPastTheMark) {
    start(1);
    EXPECT_TRUE(find("HeroState1").activeInHierarchy());
    frames(50);  // most of the second's wait: it has landed and stands
    EXPECT_EQ(hero().runSpeed, 0.0f);
    EXPECT_NEAR(localX(), 12.0f, 0.01f);
    EXPECT_TRUE(hero().grounded);
    EXPECT_GT(hero().transform().localScale().x, 0.0f);

    // It sets off at the second, faces left and raises dust as it runs.
    int frame = 0;
    while (hero().runSpeed == 0.0f && frame++ < 30) frames(1);
    ASSERT_EQ(hero().runSpeed, -1.0f);
    EXPECT_LT(hero().transform().localScale().x, 0.0f);
    bool dusty = false;
    float markX = 0.0f;
    for (frame = 0; frame < 240 && hero().runSpeed != 0.0f; ++frame) {
        markX = localX();
        frames(1);
        const ParticleSystem& dust = *hero().dustSystem;
        if (std::abs(hero().speed) > 5.0f && hero().grounded) {
            dusty = dusty || dust.emitting;
            EXPECT_NEAR(dust.rate, std::abs(hero().speed) * 6.0f, 0.01f);
            EXPECT_NEAR(dust.startSize.x, std::abs(hero().speed) * 0.03f, 0.001f);
        }
    }
    EXPECT_TRUE(dusty) << "running left raises dust too";
    ASSERT_EQ(hero().runSpeed, 0.0f);
    EXPECT_LE(localX(), 4.12f + 2.85f) << "the run ends once past the mark";
    EXPECT_GT(markX, 4.12f + 2.85f) << "and not before it";

    // The motor brakes it to a stand a little further on.
    frames(150);
    EXPECT_NEAR(hero().object().get<Rigidbody>()->velocity().x, 0.0f, 0.05f);
    EXPECT_LT(localX(), 6.97f);
    EXPECT_GT(localX(), 3.0f);
    EXPECT_FALSE(hero().dustSystem->emitting);
    EXPECT_TRUE(plainErrors().empty()) << plainErrors().front();
}

}  // namespace
}  // namespace zarn::test
