/*
 * Plays tutorial stages frame by frame and checks when they stop to ask for a button, what answers
 * them and how they end. A test builds a stage from XML, opens it with show(), runs frames until
 * the tutorial asks, and then clicks or presses a key. Progress is read from the hero, who starts
 * at x -3.5 and runs to the right; where he stops and where the stage restarts or closes can be
 * set by fields in the XML.
 */
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "core/state/GameManagerScript.h"
#include "platform/scene/World.h"

namespace zarn::test {
namespace {

using TutorialPlayerTest = TutorialFixture;

TEST_F(TutorialPlayerTest, InARunOneRequestIsAnsweredAndTheEndSwitchesTheTutorialOff) {
    TutorialManagerScript& t = show(stageXml("Tutorial1", ""), true);
    EXPECT_EQ(GUIController::getInstance(), &t) << "the tutorial takes the buttons";
    // 54 frames after the one show() ran, so still inside the first second.
    seconds(0.9f);
    EXPECT_NEAR(heroX(), -3.5f, 0.01f) << "held still for its first second";
    ASSERT_TRUE(untilAsked(t));
    EXPECT_NEAR(heroX(), 0.0f, 0.1f);
    EXPECT_TRUE(t.stopped());
    EXPECT_TRUE(fingerShown());
    EXPECT_TRUE(pulsing());
    seconds(1);
    EXPECT_NEAR(heroX(), 0.0f, 0.1f) << "the stage waits for the player";

    t.ButtonClick("ButtonSlowly");  // a name outside the four does nothing
    EXPECT_TRUE(t.requestOpen());
    t.ButtonClick("ButtonJump");
    EXPECT_FALSE(t.requestOpen());
    EXPECT_FALSE(fingerShown());
    EXPECT_FALSE(pulsing());
    seconds(3);
    // The tutorial is switched off, not destroyed, so t can still be read.
    EXPECT_FALSE(t.object().activeSelf()) << "past restartSceneAtX it closes";
    EXPECT_EQ(GUIController::getInstance()->name(), "Run") << "and gives the buttons back";
}

TEST_F(TutorialPlayerTest, InTheBrowserItStartsAgainAndAsksEveryPass) {
    TutorialManagerScript& t = show(stageXml("Tutorial1", ""), false);
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(untilAsked(t));
        t.slowMotionClick();
        EXPECT_EQ(world().time().scale, 0.5f);
        // The pass goes on at half speed here, so it needs more frames; 600 is a cap, not a
        // duration. The hero runs to the right, so being left of -3 again means the stage has
        // restarted.
        for (int i = 0; i < 600 && heroX() > -3.0f; ++i) frames(1);
        EXPECT_NEAR(heroX(), -3.5f, 0.1f) << "back at the start";
        EXPECT_EQ(world().time().scale, 1.0f) << "a restart sets the time scale back";
        EXPECT_TRUE(t.object().activeSelf());
    }
}

TEST_F(TutorialPlayerTest, TheBoneKindShowsAPassBeforeItAsksAndClosesAfterTheSecond) {
    TutorialManagerScript& t = show(stageXml("Tutorial1", R"(boneTutorial="true" restartSceneAtX="2")"), true);
    // Without a request untilAsked runs its full 4.5 s, and the next call goes on from there, so
    // the second pass has to ask within 8.5 s of the opening.
    EXPECT_FALSE(untilAsked(t, 4.5f)) << "the first pass runs through";
    ASSERT_TRUE(untilAsked(t, 4.0f));
    t.ButtonClick("ButtonJump");
    seconds(2.5f);
    EXPECT_FALSE(t.object().activeSelf());
}

TEST_F(TutorialPlayerTest, TheBattleKindAsksThenRunsIntoTheFightAndCloses3SecondsLater) {
    TutorialManagerScript& t =
        show(stageXml("Tutorial1", R"(vsTutorial="true" stopSceneAtX="-1.5" restartSceneAtX="2")"), true);
    ASSERT_TRUE(untilAsked(t));
    EXPECT_NEAR(heroX(), -1.5f, 0.1f);
    t.ButtonClick("ButtonJump");
    // The click sets the hero running again, so the next stop is that of the second pass.
    for (int i = 0; i < 600 && !t.stopped(); ++i) frames(1);
    EXPECT_NEAR(heroX(), 0.0f, 0.1f) << "the second pass stops at x 0 for the fight";
    EXPECT_TRUE(t.object().activeSelf());
    // The two waits lie on either side of the 3 s: after 174 frames it is still open, after 12
    // more it is closed.
    seconds(2.9f);
    EXPECT_TRUE(t.object().activeSelf());
    seconds(0.2f);
    EXPECT_FALSE(t.object().activeSelf());
}

TEST_F(TutorialPlayerTest, TheDownKindAsksForTheJumpThenForTheDropUnderTheFinger) {
    TutorialManagerScript& t = show(
        stageXml("Tutorial1", R"(downVekkTutorial="true" stopSceneAtX="-2")", "<object name=\"LavaStone\"/>",
                 R"(<object name="ButtonCrouch" at="-4 -4" active="false"><Animator controller="Pulse"/></object>)"),
        true);
    ASSERT_TRUE(untilAsked(t));
    EXPECT_EQ(t.requestedButton(), "ButtonJump");
    t.ButtonClick("ButtonJump");
    ASSERT_TRUE(untilAsked(t));
    EXPECT_NEAR(heroX(), 1.5f, 0.1f);
    EXPECT_EQ(t.requestedButton(), "ButtonCrouch");
    EXPECT_FALSE(world().findPath("Tutorial1/Buttons/ButtonJump")->activeSelf());
    EXPECT_TRUE(pulsing("ButtonCrouch"));
    // The finger is hung at the requested button's x and three units above it: -4 + 3 = -1.
    const glm::vec3 holder = world().findPath("Tutorial1/Buttons/FingerObject")->transform().position();
    EXPECT_FLOAT_EQ(holder.x, -4.0f);
    EXPECT_FLOAT_EQ(holder.y, -1.0f);
    t.ButtonClick("ButtonCrouch");  // in this kind the crouch answers by dropping
    EXPECT_FALSE(t.requestOpen());
}

TEST_F(TutorialPlayerTest, KeysActOnlyWhereTheirButtonOrTheBitingTutorialAsks) {
    struct Case {
        const char* tutorial;
        Settings::ControlsNames key;
        bool acts;
    };
    for (const Case& c : {Case{"Tutorial1", Settings::ControlsNames::Jump, true},
                          Case{"Tutorial1", Settings::ControlsNames::Attack, false},
                          Case{"Tutorial16SmallDinosaurs", Settings::ControlsNames::Attack, true}}) {
        SCOPED_TRACE(std::string(c.tutorial) + " " + std::to_string(static_cast<int>(c.key)));
        std::string xml = stageXml(c.tutorial, "");
        // fingerShown() and pulsing() look under "Tutorial1" and would not find the stage of the
        // third case, so the checks here go through t alone.
        TutorialManagerScript& t = show(xml, true, InputMode::Keys);
        ASSERT_TRUE(untilAsked(t));
        source_->keyDown(settings().GetControlKeyCode(c.key));
        // The key is still down when the answer is checked, and is let go before the next case
        // builds its stage.
        frames(2);
        EXPECT_EQ(t.requestOpen(), !c.acts);
        source_->keyUp(settings().GetControlKeyCode(c.key));
        restart();
    }
}

}  // namespace
}  // namespace zarn::test
