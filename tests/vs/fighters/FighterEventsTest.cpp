/*
 * Follows a single fighter through its animation events and checks what it tells the battle's
 * controller, which blood it splashes and which sounds it makes. A test sets the fighter's side,
 * prepares it and asks for a blow or a death; the clip's timed events then call back into the
 * fighter, which reports to the probe. Times in the tests are chosen around the events of the
 * fixture's clips: blood at 0.2 s, the end of an attack at 0.45 s, the end of a death at 0.6 s.
 * Sounds are told apart by the pitch the fixture gives each of them.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "FightersFixture.h"
#include "vs/fighters/BloodController.h"
#include "vs/fighters/VSCharacterController.h"

namespace zarn::test {
namespace {

class FighterEvents : public FightersFixture {
protected:
    // Here the Animator sits on the child "rig" and the controller's own object has none, which is
    // the fault the last test looks for.
    void content() override {
        write("Broken.xml", R"(<object name="Broken"><VSCharacterController/>
  <object name="rig"><Animator controller="Fighter/Fighter"/></object></object>)");
    }
    // The side is set after place() has run one frame, so the fighter has already started by then.
    // The reference holds until the test destroys the object.
    VSCharacterController& fighter(bool isHero) {
        Object& made = place("Fighter");
        auto& f = *made.get<VSCharacterController>();
        f.isHero = isHero;
        return f;
    }
};

TEST_F(FighterEvents, AFighterStandsFrozenUntilPreparedAndThenIdles) {
    VSCharacterController& f = fighter(false);
    EXPECT_EQ(f.anim->speed, 0.0f);
    f.PrepareToFight();
    EXPECT_TRUE(f.anim->isInState("Idle"));
    EXPECT_EQ(f.anim->speed, 1.0f);
    f.PauseAnimationSpeed(true);
    EXPECT_EQ(f.anim->speed, 0.0f);
    // Ending a pause sets the speed to 1, while SetAnimationSpeed takes whatever value it is
    // given.
    f.PauseAnimationSpeed(false);
    EXPECT_EQ(f.anim->speed, 1.0f);
    f.SetAnimationSpeed(0.5f);
    EXPECT_EQ(f.anim->speed, 0.5f);
}

// Each blow the controller asks for is reported back exactly once, with what the round needs next.
TEST_F(FighterEvents, EachBlowReportsItsEndOnce) {
    struct Case {
        const char* what;
        bool isHero;
        bool firstRound;
        bool vsPower;
        // The single report expected. An opening blow gives SecondAttack with the striker's side,
        // a blow that answers gives NextRound, and the VS-power attack has a report of its own,
        // whatever firstRound says.
        const char* report;
    };
    const Case cases[] = {
        {"the hero's blow", true, true, false, "SecondAttack true"},
        {"the enemy's counter", false, false, false, "NextRound"},
        {"an enemy's blow that opens a round", false, true, false, "SecondAttack false"},
        {"the VS-power attack", true, true, true, "VSPowerAttack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VSCharacterController& f = fighter(c.isHero);
        f.PrepareToFight();
        probe().calls.clear();
        if (c.vsPower)
            f.VSPowerAttack();
        else
            f.Attack(false, c.firstRound);
        // 18 frames in, the blood event at 0.2 s has passed but the attack's end at 0.45 s has
        // not, so a report now would have come from the wrong event.
        seconds(0.3f);
        EXPECT_TRUE(probe().calls.empty()) << "the blow has not ended yet";
        // The attack returns to Idle at about 0.475 s, and the rest of the time would bring out a
        // second report if idling or the fade raised one.
        seconds(2.0f);  // the attack and a good stretch of idling after it
        EXPECT_EQ(probe().calls, std::vector<std::string>{c.report});
        destroy(f.object());
        frames(1);
    }
}

TEST_F(FighterEvents, AfterTheVSPowerEveryBlowOfTheHeroEndsTheFight) {
    VSCharacterController& f = fighter(true);
    f.PrepareToFight();
    f.VSPowerAttack();
    seconds(1.0f);
    // The same call reports "SecondAttack true" for a hero who has not used the VS power. Here it
    // reports VSPowerAttack again, so the fighter remembers the power after that attack has ended.
    f.Attack(false, true);
    seconds(1.0f);
    EXPECT_EQ(probe().calls, (std::vector<std::string>{"VSPowerAttack", "VSPowerAttack"}));
}

TEST_F(FighterEvents, AClipThatRaisesItsEndWithoutABlowReportsNothing) {
    VSCharacterController& f = fighter(true);
    f.PrepareToFight();
    f.Attack(false, true);
    seconds(1.0f);
    // The events are called by hand, as a clip would raise them. The blow's end was used up by the
    // first report and no death is pending, so neither call may add to the list.
    f.AnimatorAttackEnd();  // a second end of the same blow
    f.AnimatorDeathEnd();   // a death end with no death asked for
    EXPECT_EQ(probe().calls, std::vector<std::string>{"SecondAttack true"});
}

TEST_F(FighterEvents, ADeathReportsTheEndScreenOnceForTheOtherSide) {
    for (bool isHero : {true, false}) {
        SCOPED_TRACE(isHero ? "hero" : "enemy");
        probe().calls.clear();
        VSCharacterController& f = fighter(isHero);
        f.PrepareToFight();
        f.Death();
        seconds(0.3f);
        EXPECT_TRUE(probe().calls.empty());
        seconds(2.0f);
        // The argument says whether the player has won, so the hero's death gives false and the
        // enemy's gives true.
        EXPECT_EQ(probe().calls, std::vector<std::string>{isHero ? "ShowEndScreen false" : "ShowEndScreen true"});
        // The controller has no transition out of Death, so the fighter is still lying there long
        // after the clip has ended.
        EXPECT_TRUE(f.anim->isInState("Death"));
        destroy(f.object());
        frames(1);
    }
}

TEST_F(FighterEvents, ABlowThatLandsSplashesBloodUnlessItMissed) {
    Object& blood1 = *world().find("blood_1");
    Object& blood2 = *world().find("blood_2");
    // The blood controller has no way back from "show" to "hidden", so a splash counts as shown
    // for the rest of the test. That is why the missed blow has to come first.
    auto splashed = [&] {
        return blood1.get<Animator>()->isInState("show") || blood2.get<Animator>()->isInState("show");
    };
    VSCharacterController& f = fighter(true);
    f.PrepareToFight();

    probe().isMissHit = true;
    f.Attack(false, true);
    // Also lets the first attack finish: Attack is entered from Idle only, so a second blow needs
    // the fighter back there.
    seconds(1.0f);
    EXPECT_FALSE(splashed());

    probe().isMissHit = false;
    f.Attack(false, true);
    // Just past the blood event at 0.2 s, and before the blow itself ends.
    seconds(0.3f);
    EXPECT_TRUE(splashed());
}

TEST_F(FighterEvents, BloodTurnsASplashAndPlaysItsSound) {
    // Many splashes: each is one of the two, turned by a whole number of degrees.
    auto& blood = *world().find("BloodController")->get<BloodController>();
    std::set<std::string> shown;
    for (int i = 0; i < 40; ++i) {
        blood.showRandomBlood();
        for (const char* name : {"blood_1", "blood_2"}) {
            Object& splash = *world().find(name);
            if (splash.get<Animator>()->isInState("show")) shown.insert(name);
            const float z = splash.transform().localEulerAngles().z;
            // The angle has to be a whole number from 0 to 359. The half-degree margins below
            // allow for float error around 0 and still rule out 360.
            EXPECT_NEAR(z, std::round(z), 1e-3f);
            EXPECT_GE(z, -0.5f);
            EXPECT_LT(z, 359.5f);
        }
        frames(1);
    }
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(FighterEvents, TheClawSplashScratchesAndTheOthersBleed) {
    auto& blood = *world().find("BloodController")->get<BloodController>();
    // With a single entry in the array the random choice is certain, so the sound can be tied to
    // that splash.
    blood.bloodArray = {Ref<Object>(world().find("blood_2"))};
    blood.showRandomBlood();
    std::vector<float> mix = listen(0.3);
    EXPECT_GT(tone(mix, toneOf("ClawSound_1")), 0.05f);
    // Blood1 to Blood4 are all written at 1000 Hz, so this one pitch stands for any of the four
    // and its absence means that none of them played.
    EXPECT_LT(tone(mix, toneOf("Blood1")), 0.01f);

    blood.bloodArray = {Ref<Object>(world().find("blood_1"))};
    blood.showRandomBlood();
    mix = listen(0.3);
    EXPECT_GT(tone(mix, toneOf("Blood1")), 0.05f);
}

TEST_F(FighterEvents, RoarsAndDeathCriesFollowTheHeroStageAndTheEnemy) {
    struct Case {
        const char* what;
        bool isHero;
        int heroStage;
        int enemy;
        bool dead;                          // the death cry, else the roar
        std::vector<std::string> possible;  // the sounds that may play; empty: silence
    };
    const std::vector<Case> cases = {
        {"stage 1 roars", true, 1, 1, false, {"VekkS1Roar_1"}},
        {"stage 1 dies with the same roar", true, 1, 1, true, {"VekkS1Roar_1"}},
        {"stage 3 roars", true, 3, 1, false, {"VekkRoar_3"}},
        {"stage 3 dies", true, 3, 1, true, {"vsVekkDead"}},
        {"enemy 4 roars big", false, 1, 4, false, {"VSBigVekk_1", "VSBigVekk_2"}},
        {"enemy 5 roars big", false, 1, 5, false, {"VSBigVekk_1", "VSBigVekk_2"}},
        {"enemy 6 is silent", false, 1, 6, false, {}},
        {"an enemy dies silently", false, 1, 4, true, {}},
    };
    const std::vector<std::string> all = {"VekkS1Roar_1", "VekkRoar_3", "vsVekkDead", "VSBigVekk_1", "VSBigVekk_2"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stage and enemy are set before the fighter is made, so the choice holds whether it is
        // read at the start or when the sound plays.
        manager_->currentHeroState = c.heroStage;
        GameManagerScript::CURRENT_VS_ENEMY = c.enemy;
        VSCharacterController& f = fighter(c.isHero);
        if (c.dead)
            f.AnimatorPlayDeadSound();
        else
            f.AnimatorPlayRoarSound();
        const std::vector<float> mix = listen(0.3);
        int heard = 0;
        for (const std::string& name : all) {
            const bool allowed = std::find(c.possible.begin(), c.possible.end(), name) != c.possible.end();
            // Half-second tones at full pitch distance from each other: one that plays stands well
            // above 0.05, and the others stay below it.
            const bool loud = tone(mix, toneOf(name)) > 0.05f;
            if (!allowed) {
                EXPECT_FALSE(loud) << name;
            }
            heard += loud;
        }
        // Where two sounds are possible exactly one must be heard, so playing both at once fails
        // as well as playing none.
        EXPECT_EQ(heard, c.possible.empty() ? 0 : 1);
        destroy(f.object());
        // The tones last 0.5 s and 0.3 s of that has been heard. Without this wait the rest would
        // leak into the next case's mix.
        listen(0.5);  // let the clip die away
    }
}

TEST_F(FighterEvents, TheBigRoarIsEitherOfTheTwo) {
    GameManagerScript::CURRENT_VS_ENEMY = 5;
    VSCharacterController& f = fighter(false);
    std::set<std::string> heard;
    // If both roars are equally likely, the chance that 16 tries give the same one throughout is 2
    // * (1/2)^16, about 1 in 33,000.
    for (int i = 0; i < 16; ++i) {
        f.AnimatorPlayRoarSound();
        const std::vector<float> mix = listen(0.2);
        for (const char* name : {"VSBigVekk_1", "VSBigVekk_2"})
            if (tone(mix, toneOf(name)) > 0.05f) heard.insert(name);
        listen(0.5);
    }
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(FighterEvents, AJawSnapPlaysOnTheHerosChannel) {
    VSCharacterController& f = fighter(true);
    f.AnimatorPlayJawSnapSound();
    EXPECT_GT(tone(listen(0.3), toneOf("JawSnap")), 0.05f);
}

TEST_F(FighterEvents, AFighterWithoutItsOwnAnimatorIsAContentError) {
    // Instantiated directly and not through place(), which would run a frame: the exception has to
    // come from PrepareToFight itself.
    Object& made = instantiate(world().assets().requireTemplate("Broken"));
    EXPECT_THROW(made.get<VSCharacterController>()->PrepareToFight(), std::runtime_error);
}

}  // namespace
}  // namespace zarn::test
