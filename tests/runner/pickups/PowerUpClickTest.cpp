/*
 * Drives a power-up button through its charging, draining, drawing and pressing, in a world that
 * has no run controller. A test builds the button from a scene snippet, sets or starts its charge,
 * lets frames pass, and reads back the charge, the symbol's alpha and the height of the bar's
 * sprite. Charge times are in game seconds while the waits count real ones, so the time scale
 * decides how many frames a check needs. Presses go in as mouse or finger events at pixels
 * computed from world positions, and come out as names in the click log.
 */
#include <cmath>

#include "PickupsFixture.h"
#include "runner/pickups/PowerUpClick.h"

namespace zarn::test {
namespace {

class PowerUpClickTest : public PickupsFixture {
protected:
    // The collider is 1 x 2 units around (2, 1), so presses at (2, 1) and (2, 1.5) both land on
    // it. The bar's renderer stands 0.5 above the button's middle, which lets a test tell a moved
    // bar from one left in place.
    PowerUpClick& button(const std::string& name = "ButtonTimeSlow", bool clickable = false) {
        Object& o = build(fmt::format(R"(<object name="{}" at="2 1">
              <PowerUpClick clickable="{}"/><BoxCollider size="1 2"/>
              <object name="BackgroundLayer" at="0 0.5"><SpriteRenderer sprite="Test/bar"/></object>
              <object name="Symbol"><SpriteRenderer sprite="Test/icon"/></object></object>)",
                                      name, clickable));
        return *o.get<PowerUpClick>();
    }
    static float symbolAlpha(PowerUpClick& b) { return b.object().child("Symbol")->get<SpriteRenderer>()->color.a; }
    // Height in sheet pixels, not world units: the full bar is 200, so one point of a charge of
    // 100 is 2 pixels.
    static float barHeight(PowerUpClick& b) { return b.shownBar()->rect().height; }
};

TEST_F(PowerUpClickTest, TheBarIsTheFullPictureCroppedFromTheBottomAndStandsWhereItsBottomEdgeWas) {
    PowerUpClick& b = button();
    // 200 pixels at 100 a unit make 2 units; half of that below a renderer at 0.5 puts the bottom
    // edge at -0.5. With the pivot moved to the bottom, the renderer has to move there too, or the
    // bar would jump.
    EXPECT_NEAR(b.object().child("BackgroundLayer")->transform().localPosition().y, -0.5f, 1e-5f)
        << "a picture 2 units high pivoted at its middle reached 1 unit below its renderer";
    struct Case {
        float value;
        float height;  ///< pixels shown
    };
    // With a maximum of 100, a charge of 25 shows 25 / 100 * 200 = 50 pixels. Charges beyond
    // either end are held to 0 or 200, and one that is no number counts as empty.
    const Case cases[] = {{0, 0}, {25, 50}, {100, 200}, {150, 200}, {-30, 0}, {NAN, 0}};
    for (const Case& c : cases) {
        b.currentValue = c.value;
        b.RefreshView();
        EXPECT_FLOAT_EQ(barHeight(b), c.height) << c.value;
        // The pivot is a share of the height, so it is not checked on a bar without height.
        if (c.height > 0) {
            EXPECT_EQ(b.shownBar()->normalizedPivot(), glm::vec2(0.5f, 0.0f));
        }
        EXPECT_FLOAT_EQ(b.shownBar()->pixelsPerUnit(), 100.0f);
        EXPECT_FLOAT_EQ(b.shownBar()->rect().width, 100.0f);
    }
    b.maxValue = 0.0f;
    b.currentValue = 10.0f;
    b.RefreshView();
    EXPECT_FLOAT_EQ(barHeight(b), 0.0f) << "no maximum draws nothing rather than a bar of no number";
}

TEST_F(PowerUpClickTest, ARechargeIsFullAtItsTimeAndNotEarlier) {
    struct Case {
        float timeToFull;
        float from;
        float fullAfter;  ///< seconds of game time, within one charge step
        float timeScale;
    };
    // The time covers what is still missing, not a whole bar: from 40, the other 60 points take
    // the full 9 s. A time of zero or less, or a start at the maximum, fills at the first charge
    // step.
    const Case cases[] = {
        {15.0f, 0.0f, 15.0f, 1.0f},  // the time slow after use, or the tough skin after a hit
        {9.0f, 40.0f, 9.0f, 1.0f},   // a charge of 40 carried over a battle
        {4.0f, 0.0f, 4.0f, 0.5f},    // at half speed it takes twice as long on the clock on the wall
        {0.0f, 100.0f, 0.1f, 1.0f},  // a full charge carried over a battle is full at the first step
        {6.0f, 100.0f, 0.1f, 1.0f}, {-1.0f, 30.0f, 0.1f, 1.0f},
    };
    for (const Case& c : cases) {
        PowerUpClick& b = button();
        world().time().scale = c.timeScale;
        const float begun = gameTime();
        b.startRecharging(c.timeToFull, c.from);
        frames(2);
        // The cases that fill at their first step may be full by now, so neither dimming nor a
        // partial charge can be asked of them.
        if (c.fullAfter > 0.2f) {
            EXPECT_FLOAT_EQ(symbolAlpha(b), 0.4f) << c.timeToFull << " the symbol is dimmed while charging";
            EXPECT_GE(b.currentValue, c.from);
        }
        float fullAt = 0.0f;
        // Both must hold: the charge has to land exactly on the maximum and the symbol has to be
        // bright again.
        const auto full = [&] { return b.currentValue == b.maxValue && symbolAlpha(b) == 1.0f; };
        // The limit is in real time, so game seconds are divided by the scale: 4 / 0.5 + 2 allows
        // 10 s.
        runUntil(full, c.fullAfter / c.timeScale + 2.0f);
        fullAt = gameTime() - begun;
        EXPECT_TRUE(full()) << c.timeToFull << " from " << c.from;
        // Just over one frame of 1/60 s is allowed early, and a charge step of 0.1 s with a few
        // frames late.
        EXPECT_GE(fullAt, c.fullAfter - 0.02f) << c.timeToFull << " from " << c.from;
        EXPECT_LE(fullAt, c.fullAfter + 0.15f) << c.timeToFull << " from " << c.from;
        EXPECT_FLOAT_EQ(barHeight(b), 200.0f) << "the bar is drawn full";
        run(1.0f);
        EXPECT_EQ(b.currentValue, b.maxValue) << "a full button stays full";
        destroy(b.object());
        // Later cases set their own scale, but tearing down one button must not leave half speed
        // behind for the next.
        world().time().scale = 1.0f;
    }
}

TEST_F(PowerUpClickTest, TheBarFollowsTheChargeAtMostEveryTenthOfASecond) {
    PowerUpClick& b = button();
    b.startRecharging(10.0f, 0.0f);
    run(5.0f);
    EXPECT_NEAR(b.currentValue, 50.0f, 1.5f);
    EXPECT_NEAR(barHeight(b), 2.0f * b.currentValue, 2.0f * 1.5f) << "drawn within a step of the charge";
    int drawings = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // A redraw gives the renderer another sprite, so comparing the sprite before and after a
        // frame counts the drawings. Sixty frames are one second, hence about ten, with one either
        // way for where the second begins within a step.
        const SpriteRef before = b.shownBar();
        frames(1);
        drawings += b.shownBar() != before;
    }
    EXPECT_GE(drawings, 9);
    EXPECT_LE(drawings, 11) << "a new sprite every tenth of a second, not every frame";
}

TEST_F(PowerUpClickTest, UnloadingLastsItsTimeOnTheGameClockAndGoesOnFallingBelowZero) {
    PowerUpClick& b = button();
    world().time().scale = 0.5f;  // the time slow runs at half speed
    b.startUnloading(10.0f);
    EXPECT_FLOAT_EQ(b.currentValue, 100.0f);
    run(10.0f);
    EXPECT_NEAR(b.currentValue, 50.0f, 1.5f) << "10 s on the wall are 5 s of game time";
    EXPECT_FLOAT_EQ(symbolAlpha(b), 0.4f);
    run(10.0f);
    EXPECT_NEAR(b.currentValue, 0.0f, 1.5f) << "10 s of game time drain it";
    // Two more seconds at half speed are one of game time, which takes the charge to about -10.
    run(2.0f);
    EXPECT_LT(b.currentValue, -5.0f) << "no recharge came: it keeps falling";
    EXPECT_FLOAT_EQ(barHeight(b), 0.0f) << "while the bar stays empty";

    world().time().scale = 1.0f;
    b.startRecharging(15.0f, 0.0f);
    EXPECT_FLOAT_EQ(b.currentValue, 0.0f) << "a recharge stops the unloading and starts from its own value";
    // At full speed again, one second of a 15 s recharge adds 100 / 15, about 6.7.
    run(1.0f);
    EXPECT_GT(b.currentValue, 5.0f);
}

TEST_F(PowerUpClickTest, MakingTheButtonInactiveStopsItsChargeAndActiveAgainRedrawsIt) {
    PowerUpClick& b = button();
    b.startRecharging(2.0f, 0.0f);
    run(1.0f);
    b.object().setActive(false);
    const float stopped = b.currentValue;
    // Long enough to have filled the bar had the charge gone on, since one second was left of the
    // two.
    run(2.0f);
    EXPECT_FLOAT_EQ(b.currentValue, stopped);
    // Set while inactive and without a call to redraw, so the 150 pixels below can come only from
    // the activation.
    b.currentValue = 75.0f;
    b.object().setActive(true);
    EXPECT_FLOAT_EQ(barHeight(b), 150.0f);
}

TEST_F(PowerUpClickTest, AClickableButtonSendsItsNameToTheController) {
    auto& log = *build(R"(<object name="GUI"><ClickLog/></object>)").get<ClickLog>();
    PowerUpClick& slow = button("ButtonTimeSlow", true);
    PowerUpClick& shown = button("DoubleJumpPowerUp", false);
    // Both buttons are built at the same place; this one moves aside so that a press meets a
    // single collider.
    shown.transform().setLocalPosition({-2.0f, 1.0f, 0.0f});
    frames(1);
    // The same press and release goes to both buttons; a positive x marks the clickable one.
    for (glm::vec2 at : {glm::vec2(2, 1), glm::vec2(-2, 1)}) {
        push(InputEvent::mouseMove(pixel(at)));
        push(InputEvent::mouseDown(MouseButton::Left, pixel(at)));
        frames(2);
        if (at.x > 0) {
            EXPECT_FLOAT_EQ(slow.transform().localScale().x, 0.9f) << "held over it, it gives";
        }
        push(InputEvent::mouseUp(MouseButton::Left, pixel(at)));
        frames(2);
    }
    ASSERT_EQ(log.clicks.size(), 1u) << "the display button takes no click";
    EXPECT_EQ(log.clicks[0], "ButtonTimeSlow");
    EXPECT_FLOAT_EQ(slow.transform().localScale().x, 1.0f);
}

TEST_F(PowerUpClickTest, ByTouchOneFingerClicksAsItBeginsAndTwoPressNothing) {
    // The input is replaced before the button is built and before any finger event is queued,
    // because events go to the source of the current input.
    play(InputMode::Touch);
    auto& log = *build(R"(<object name="GUI"><ClickLog/></object>)").get<ClickLog>();
    PowerUpClick& slow = button("ButtonTimeSlow", true);
    frames(1);
    push(InputEvent::fingerDown(1, pixel({2, 1})));
    frames(1);
    EXPECT_EQ(log.clicks.size(), 1u) << "at once";
    EXPECT_FLOAT_EQ(slow.transform().localScale().x, 0.9f);
    // The finger slides off the button before it lifts. The click was already sent at the touch,
    // so leaving adds none and takes none back, but the button must still return to its size.
    push(InputEvent::fingerMove(1, pixel({6, 3})));
    push(InputEvent::fingerUp(1, pixel({6, 3})));
    frames(2);
    EXPECT_EQ(log.clicks.size(), 1u);
    EXPECT_FLOAT_EQ(slow.transform().localScale().x, 1.0f);

    // Both fingers land on the collider within the same frame, so neither counts as the first one
    // alone.
    push(InputEvent::fingerDown(2, pixel({2, 1})));
    push(InputEvent::fingerDown(3, pixel({2, 1.5f})));
    frames(2);
    EXPECT_EQ(log.clicks.size(), 1u) << "two fingers press nothing";
    EXPECT_FLOAT_EQ(slow.transform().localScale().x, 1.0f);
}

}  // namespace
}  // namespace zarn::test
