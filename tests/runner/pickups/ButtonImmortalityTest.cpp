/*
 * Checks the button that spends one of the hero's uses of indestructibility, by key, by touch and
 * by a direct OnClick. The count lives in the state behind hero(); the button shows it in its
 * Counter text and lowers it when used. The aura starts as a hidden child of the button and moves
 * under the object tagged Hero when the effect begins, so tests that look at it build that object
 * too.
 */
#include "PickupsFixture.h"
#include "runner/pickups/ButtonImmortality.h"

namespace zarn::test {
namespace {

class ButtonImmortalityTest : public PickupsFixture {
protected:
    // The uses are set before the build because the button shows them as soon as it exists; a
    // count changed later needs RefreshView.
    ButtonImmortality& button(int uses) {
        hero().indestructibilityCount = uses;
        Object& o = build(R"(<object name="ButtonImmortality" at="-3 -2">
              <ButtonImmortality/><BoxCollider size="1.2 1.2"/>
              <object name="Picture"><SpriteRenderer sprite="Test/icon"/></object>
              <object name="Counter" at="0.5 -0.5"><TextRenderer/></object>
              <object name="AuraFX"><SpriteRenderer sprite="Test/icon2"/></object></object>)");
        return *o.get<ButtonImmortality>();
    }
    Object& heroObject() { return build(R"(<object name="Zarn" tag="Hero" at="-6 -2.5"/>)"); }
    static std::string counter(ButtonImmortality& b) { return b.object().child("Counter")->get<TextRenderer>()->text; }
    // The key comes from the settings, so the tests hold for whatever key is bound. A frame
    // follows each event, so the press is handled and the key is up again on return.
    void pressKey() {
        push(InputEvent::keyDown(manager().settings.GetControlKeyCode(Settings::ControlsNames::Indestructibility)));
        frames(1);
        push(InputEvent::keyUp(manager().settings.GetControlKeyCode(Settings::ControlsNames::Indestructibility)));
        frames(1);
    }
};

TEST_F(ButtonImmortalityTest, TheCounterShowsTheUsesLeftUpTo99AndNoneLeftDimsTheButton) {
    struct Case {
        int uses;
        const char* shown;
        bool clickable;
        float pictureAlpha;
        float counterAlpha;
    };
    const Case cases[] = {{150, "99", true, 1.0f, 1.0f}, {3, "3", true, 1.0f, 1.0f}, {0, "0", false, 0.4f, 0.4f}};
    for (const Case& c : cases) {
        ButtonImmortality& b = button(c.uses);
        EXPECT_EQ(counter(b), c.shown) << c.uses;
        EXPECT_EQ(b.clickable, c.clickable) << c.uses;
        EXPECT_FLOAT_EQ(b.object().child("Picture")->get<SpriteRenderer>()->color.a, c.pictureAlpha);
        EXPECT_FLOAT_EQ(b.object().child("Counter")->get<TextRenderer>()->color.a, c.counterAlpha);
        EXPECT_FALSE(b.object().child("AuraFX")->activeSelf()) << "the aura waits hidden";
        // Each case needs a button built after its own count is set, so the previous one goes
        // first.
        destroy(b.object());
        frames(1);
    }
}

TEST_F(ButtonImmortalityTest, ItsKeySpendsAUseFor15SecondsWithTheAuraOnTheHero) {
    Object& zarn = heroObject();
    ButtonImmortality& b = button(2);
    // Taken while the aura is still under the button; after the press it is a child of the hero,
    // and the same object is checked there.
    Object& aura = *b.object().child("AuraFX");
    frames(1);
    pressKey();
    EXPECT_TRUE(hero().isIndestructibilityWorking());
    EXPECT_EQ(hero().indestructibilityCount, 1);
    EXPECT_EQ(counter(b), "1");
    EXPECT_TRUE(aura.activeInHierarchy());
    EXPECT_EQ(aura.parent(), &zarn);
    EXPECT_EQ(aura.transform().position(), zarn.transform().position());
    EXPECT_FALSE(b.clickable) << "no second use while one works";
    pressKey();
    EXPECT_EQ(hero().indestructibilityCount, 1);

    // The key presses have already used a few frames of the 15 s, so 14.8 s more stays just short
    // of the end and the next 0.3 s passes it.
    run(14.8f);
    EXPECT_TRUE(hero().isIndestructibilityWorking());
    run(0.3f);
    EXPECT_FALSE(hero().isIndestructibilityWorking()) << "15 s of game time";
    EXPECT_FALSE(aura.activeSelf());
    EXPECT_TRUE(b.clickable) << "a use is left";

    pressKey();
    // The second use has run out by now, so the button is off for lack of uses and not because one
    // is working.
    run(15.2f);
    EXPECT_EQ(hero().indestructibilityCount, 0);
    EXPECT_FALSE(b.clickable) << "spent";
    pressKey();
    EXPECT_FALSE(hero().isIndestructibilityWorking()) << "with no use left the key does nothing";
}

TEST_F(ButtonImmortalityTest, WithNoUseLeftNeitherTouchNorKeyReacts) {
    play(InputMode::Touch);
    ButtonImmortality& b = button(0);
    frames(1);
    push(InputEvent::fingerDown(1, pixel({-3, -2})));
    frames(1);
    EXPECT_FLOAT_EQ(b.transform().localScale().x, 1.0f);
    push(InputEvent::fingerUp(1, pixel({-3, -2})));
    frames(1);
    play(InputMode::Keys);
    pressKey();
    EXPECT_FALSE(hero().isIndestructibilityWorking());

    hero().indestructibilityCount = 1;
    // The count was changed without the button's doing, so it must be told to become clickable
    // again.
    b.RefreshView();
    play(InputMode::Touch);
    frames(1);
    // No fingerUp follows: the use has to be spent on the way down.
    push(InputEvent::fingerDown(1, pixel({-3, -2})));
    frames(1);
    EXPECT_TRUE(hero().isIndestructibilityWorking()) << "a touch on it spends the use at once";
}

TEST_F(ButtonImmortalityTest, TurningTheAuraOffHidesItOnTheHero) {
    heroObject();
    ButtonImmortality& b = button(1);
    frames(1);
    b.OnClick();
    // Searched for in the whole world, since OnClick has moved the aura away from the button.
    Object& aura = *world().find("AuraFX");
    EXPECT_TRUE(aura.activeInHierarchy());
    b.TurnOffAura();
    EXPECT_FALSE(aura.activeSelf());
}

}  // namespace
}  // namespace zarn::test
