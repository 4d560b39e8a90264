/*
 * Checks the button that spends the hero's super attack charges: its counter text, its fading and
 * its saving. Each test sets the hero's charge count, places a copy of the button and reads back
 * the text and colours of its children. The count lives in the hero's state, not in the button, so
 * spending is checked there and again after a restart of the game.
 */
#include "FightersFixture.h"
#include "platform/render/TextRenderer.h"
#include "vs/fighters/VSPowerController.h"

namespace zarn::test {
namespace {

class PowerButton : public FightersFixture {
protected:
    void content() override {
        write("Power.xml", R"(<object name="VSPower">
  <VSPowerController/>
  <object name="BtnVSPower"><SpriteRenderer sprite="Test/sign"/></object>
  <object name="TextVSPowerCountShadow"><TextRenderer/></object>
  <object name="TextVSPowerCount"><TextRenderer/></object>
</object>)");
    }
    // The count is set before the button is placed, because the tests read the counter straight
    // away without running a frame.
    VSPowerController& button(int charges) {
        hero().superAttackCount = charges;
        return *place("Power").get<VSPowerController>();
    }
    // Returns the renderer's own string, so the reference lasts only as long as the placed button.
    static const std::string& text(VSPowerController& p, const char* name) {
        return p.object().child(name)->get<TextRenderer>()->text;
    }
    static Color colour(VSPowerController& p, const char* name) {
        return p.object().child(name)->get<TextRenderer>()->color;
    }
};

TEST_F(PowerButton, TheCounterShowsTheChargesAndFadesWhenThereAreNone) {
    struct Case {
        int charges;
        const char* shown;
        bool full;
        bool usable;
    };
    // Fading and use follow different conditions: only exactly 0 fades, but a charge is usable
    // only above 0, so -2 is drawn at full strength and still refused. Text changes form above 99:
    // 99 stays "99", 100 becomes "+99".
    const Case cases[] = {{0, "0", false, false},   {1, "1", true, true},     {99, "99", true, true},
                          {100, "+99", true, true}, {250, "+99", true, true}, {-2, "-2", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charges);
        VSPowerController& p = button(c.charges);
        EXPECT_EQ(text(p, "TextVSPowerCount"), c.shown);
        EXPECT_EQ(text(p, "TextVSPowerCountShadow"), c.shown);
        const float alpha = c.full ? 1.0f : 0.35f;
        EXPECT_EQ(colour(p, "TextVSPowerCount"), (Color{1, 1, 0, alpha}));
        EXPECT_EQ(colour(p, "TextVSPowerCountShadow"), (Color{0, 0, 0, 0.702f}));
        EXPECT_EQ(p.object().child("BtnVSPower")->get<SpriteRenderer>()->color, (Color{1, 1, 1, alpha}));
        EXPECT_EQ(p.IsLeftVSPower(), c.usable);
        destroy(p.object());
        frames(1);
    }
}

TEST_F(PowerButton, UsingAChargeSpendsItSavesAndRefreshes) {
    VSPowerController& p = button(2);
    p.UseVSPower();
    EXPECT_EQ(hero().superAttackCount, 1);
    EXPECT_EQ(text(p, "TextVSPowerCount"), "1");
    p.UseVSPower();
    EXPECT_EQ(hero().superAttackCount, 0);
    EXPECT_FALSE(p.IsLeftVSPower());
    EXPECT_EQ(colour(p, "TextVSPowerCount").a, 0.35f);
    // Saved: the next start of the game finds the charges spent.
    EXPECT_EQ(restartGame().heroGameState.superAttackCount, 0);
}

TEST_F(PowerButton, WithoutAChargeUsingChangesNothing) {
    for (int charges : {0, -3}) {
        SCOPED_TRACE(charges);
        VSPowerController& p = button(charges);
        p.UseVSPower();
        EXPECT_EQ(hero().superAttackCount, charges);
        EXPECT_EQ(text(p, "TextVSPowerCount"), std::to_string(charges));
        destroy(p.object());
        frames(1);
    }
    // The last pass left -3 in memory, so reading -3 after the restart would mean that the refused
    // use had saved it.
    EXPECT_NE(restartGame().heroGameState.superAttackCount, -3) << "nothing was saved";
}

}  // namespace
}  // namespace zarn::test
