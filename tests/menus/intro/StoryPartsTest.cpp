/*
 * Builds the intro's egg, hatchling and roar from small parts and calls the controllers' methods
 * directly, where the slides' clips would do so by events. What a method did is read from which
 * renderers and animators are switched on, from the animator's state and from the shakers' values.
 * Delayed effects are checked by running frames just short of and just past their time.
 */
#include <gtest/gtest.h>

#include <string>

#include "IntroFixture.h"
#include "menus/intro/EggController.h"
#include "menus/intro/HatchedVekkController.h"
#include "menus/intro/ObjectShaker.h"
#include "menus/intro/RoarController.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace zarn::test {
namespace {

/// Story parts with a hidden renderer and a stopped animator whose controller knows "Idle" and "FadeOut".
class StoryParts : public IntroFixture {
protected:
    // The clips and the controller must be written before a test builds a part that names them.
    // The "Lines" template comes with its half-second shake already running and destroys itself
    // afterwards, so nobody has to send it a message or remove its copies.
    void SetUp() override {
        IntroFixture::SetUp();
        write("Parts/Idle.xml",
              R"(<clip length="1" loop="true"><curve path="." property="scale">0 1; 1 1</curve></clip>)");
        write("Parts/FadeOut.xml",
              R"(<clip length="0.5"><curve path="." property="color.a">0 1; 0.5 0</curve></clip>)");
        write("Parts/Part.xml", R"(<controller><layer name="Base" default="Idle">
  <state name="Idle" clip="Idle"/><state name="FadeOut" clip="FadeOut"/></layer></controller>)");
        write(
            "Parts/Lines.xml",
            R"(<object name="Lines" at="0 1.5"><ObjectShaker shakeEnabled="true" shake="0.5" shakeAmount="0.01" destroyAfter="true"/></object>)");
        startSystems();
    }
    // Both components start disabled, so each "on" in a later check was switched by the controller
    // under test. The shaker is added only where the roar needs one.
    static std::string part(const std::string& name, bool shaker = false) {
        return "<object name=\"" + name +
               "\"><SpriteRenderer enabled=\"false\"/><Animator controller=\"Parts/Part\" enabled=\"false\"/>" +
               (shaker ? "<ObjectShaker/>" : "") + "</object>";
    }
    /// Renderer and animator of each child, "on"/"off" each: "on on|off off".
    static std::string switches(Object& parent) {
        // A missing component reads as "off", the same as a disabled one. The row follows child
        // order, so the first pair belongs to the part built first.
        std::string row;
        for (const auto& child : parent.children()) {
            if (!row.empty()) row += "|";
            const auto* r = child->get<SpriteRenderer>();
            const auto* a = child->get<Animator>();
            row += std::string(r && r->enabled() ? "on" : "off") + " " + (a && a->enabled() ? "on" : "off");
        }
        return row;
    }
};

TEST_F(StoryParts, TheRoarShowsItsPartsStopsThemHalfASecondLaterAndMakesThemTremble) {
    Object& roar =
        build("<object name=\"Roar\"><RoarController/>" + part("Zarn", true) + part("Cliff", true) + "</object>");
    auto& controller = *roar.get<RoarController>();
    controller.unhide();
    EXPECT_EQ(switches(roar), "on on|on on");
    // Half a second is 30 frames: after 29 nothing has changed, after 31 the animators have
    // stopped and the shake has begun. The tolerance of 0.05 on the remaining time covers the
    // frame or two already run off, about 0.033 at most.
    frames(29);
    EXPECT_FALSE(roar.child("Zarn")->get<ObjectShaker>()->shakeEnabled);
    EXPECT_EQ(switches(roar), "on on|on on");
    frames(2);
    EXPECT_EQ(switches(roar), "on off|on off") << "the animators stop where they are";
    for (const char* name : {"Zarn", "Cliff"}) {
        const auto& shaker = *roar.child(name)->get<ObjectShaker>();
        EXPECT_TRUE(shaker.shakeEnabled) << name;
        EXPECT_NEAR(shaker.shake, 5.0f, 0.05f) << name;
        EXPECT_EQ(shaker.shakeAmount, 0.1f) << name;
        EXPECT_EQ(shaker.decreaseFactor, 1.0f) << name;
    }

    // The fade needs running animators, so hiding has to switch on again those that the delayed
    // stop switched off.
    controller.hide();
    EXPECT_EQ(switches(roar), "on on|on on");
    for (const char* name : {"Zarn", "Cliff"})
        EXPECT_TRUE(roar.child(name)->get<Animator>()->isInState("FadeOut")) << name;
}

TEST_F(StoryParts, TheSecondShakeLeavesTheAnimatorsRunning) {
    Object& roar = build("<object name=\"Roar\"><RoarController/>" + part("Zarn", true) + "</object>");
    // The renderer stays off on purpose: the second shake must change neither switch, and 60
    // frames are twice the delay after which the first one stops the animators.
    roar.child("Zarn")->get<Animator>()->setEnabled(true);
    roar.get<RoarController>()->shake2();
    EXPECT_TRUE(roar.child("Zarn")->get<ObjectShaker>()->shakeEnabled);
    EXPECT_EQ(switches(roar), "off on");
    frames(60);
    EXPECT_EQ(switches(roar), "off on") << "no delayed stop";
}

TEST_F(StoryParts, TheEggAppearsShakesCracksAndGivesWayToTheHatchling) {
    Object& slide = build(
        "<object name=\"Slide\"><object name=\"Egg\"><EggController lineShakePrefab=\"Parts/Lines\"/>"
        "<AudioSource/>" +
        part("Whole") + part("Cracked") + "</object><object name=\"Hatchling\"><HatchedVekkController/>" +
        part("Body") + part("Head") + "</object></object>");
    Object& egg = *slide.child("Egg");
    auto& controller = *egg.get<EggController>();
    EXPECT_EQ(switches(egg), "off off|off off");
    controller.unhide();
    EXPECT_EQ(switches(egg), "on on|off off");

    controller.showShake();
    controller.showShake();
    ASSERT_EQ(egg.children().size(), 4u) << "a copy of the lines for each shake, under the egg";
    // Index 3 is the second copy, after the two parts and the first copy. It may already tremble,
    // so the tolerance is its shake amount of 0.01 and a little for rounding.
    EXPECT_NEAR(egg.children()[3]->transform().localPosition().y, 1.5f, 0.011f) << "where the template stands";
    frames(40);
    EXPECT_EQ(egg.children().size(), 2u) << "the lines go when their shake is over";

    // The volume is set before the crack, because the call itself puts it on the egg's audio
    // source.
    startManager().settings.EffectsVolume = 0.4f;
    controller.showCrack();
    // The cracked shell gets its renderer but not its animator, so it appears at once without
    // playing anything.
    EXPECT_EQ(switches(egg), "on on|on off");
    EXPECT_FLOAT_EQ(egg.get<AudioSource>()->volume, 0.4f);
    // Both animators run after this, but only the whole egg goes to "FadeOut"; the cracked shell
    // stays in "Idle" and so does not fade.
    controller.hide();
    EXPECT_EQ(switches(egg), "on on|on on");
    EXPECT_TRUE(egg.child("Whole")->get<Animator>()->isInState("FadeOut"));
    EXPECT_TRUE(egg.child("Cracked")->get<Animator>()->isInState("Idle"));

    Object& hatchling = *slide.child("Hatchling");
    EXPECT_EQ(switches(hatchling), "off off|off off");
    hatchling.get<HatchedVekkController>()->unhide();
    EXPECT_EQ(switches(hatchling), "on on|on on");
}

TEST_F(StoryParts, AnEggWithoutItsTwoPartsIsALocatedFault) {
    Object& egg = build("<object name=\"Egg\"><EggController/>" + part("Whole") + "</object>");
    // One part is enough to show the egg, so the fault arises only at the crack, which needs the
    // second part, and it arrives as an exception rather than passing silently.
    egg.send("unhide");
    EXPECT_EQ(switches(egg), "on on");
    EXPECT_THROW(egg.get<EggController>()->showCrack(), std::runtime_error);
}

}  // namespace
}  // namespace zarn::test
