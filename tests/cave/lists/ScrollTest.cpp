// The finger on the cave's lists: a tap on a row's buttons, a drag, a fling and the bounce back past an end.

#include "CaveFixture.h"
#include "cave/lists/ScrollController.h"
#include "platform/render/SpriteRenderer.h"

namespace zarn::test {
namespace {

class CaveScrollTest : public CaveFixture {
protected:
    ScrollController& scroll() { return *world().find("ListObject")->get<ScrollController>(); }
    /// Opens the cave with the abilities list on the finger, as its panel's button does.
    void openAbilities() {
        openCave();
        // The list is put on the finger by setting the field directly, and one frame then lets the
        // controller run with it before a touch arrives.
        scroll().actualListOn = abilitiesList().self();
        frames(1);
    }
    // Only x and y are kept, as touches are given in the plane of the screen.
    glm::vec2 at(Object& row, const char* part) { return glm::vec2(row.child(part)->transform().position()); }
    float listY() { return abilitiesList().transform().position().y; }
};

TEST(CaveFlingTest, TheSpeedIsTheTouchsAverageAndZeroForATouchOfNoTime) {
    struct Case {
        float startY, endY;
        double startTime, endTime;
        float speed;
    };
    // The speed is start minus end, divided by the length of the time span: (0 - 1) / 0.5 = -2 for
    // a finger moving up. The second case has its end time before its start and still gives (2 +
    // 1) / 0.5 = 6, so the span counts without its sign. A span of zero gives 0 even when the
    // finger moved, where a plain division would not.
    const Case cases[] = {{0.0f, 1.0f, 0.0, 0.5, -2.0f},
                          {2.0f, -1.0f, 1.0, 0.5, 6.0f},
                          {1.0f, 0.0f, 2.0, 2.0, 0.0f},
                          {0.0f, 0.0f, 3.0, 3.0, 0.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ScrollController::flingSpeed(c.startY, c.endY, c.startTime, c.endTime), c.speed)
            << c.startY << " " << c.endY << " " << c.startTime;
}

TEST_F(CaveScrollTest, AFingerThatStraysUnderAFifthOfAUnitTapsAndOneThatStraysFurtherDrags) {
    startGame();
    // With meat to spare, a level that stays the same means that no purchase was tried, not that
    // it was refused.
    hero().setCurrentMeatsCollected(10000);
    openAbilities();
    Object& row = rowOf(abilitiesList(), 1);
    const glm::vec2 buy = at(row, "buyMeat");

    const glm::vec2 down = screen(buy);
    // Pressed, moved and released by hand, so that the button's pressed look can be checked while
    // the finger is still down.
    source_.press(down.x, down.y);
    frames(1);
    EXPECT_EQ(row.child("buyMeat")->get<SpriteRenderer>()->sprite->name(), "Ui/Kit/wideButtonPressed");
    EXPECT_FLOAT_EQ(row.child("buyMeat")->transform().localScale().x, 0.9f);
    // 0.19 lies just under the limit of 0.2 units, and the 0.21 used for the second touch just
    // over it.
    const glm::vec2 near = screen(buy + glm::vec2(0.0f, 0.19f));
    source_.drag(near.x, near.y);
    frames(1);
    source_.release();
    frames(1);
    EXPECT_EQ(hero().magnetLevel, 1) << "a tap";
    EXPECT_EQ(row.child("buyMeat")->get<SpriteRenderer>()->sprite->name(), "Ui/Kit/wideButton");

    // A second passes between the touches, and the list's height is read only after it.
    frames(60);
    const float before = listY();
    // The button's place is asked for anew, since the row may have moved since the first touch.
    touch(at(row, "buyMeat"), {at(row, "buyMeat") + glm::vec2(0.0f, 0.21f)});
    EXPECT_EQ(hero().magnetLevel, 1) << "a drag";
    EXPECT_GT(listY() - before, 0.21f) << "the list followed the finger, and flung on up";
    EXPECT_FLOAT_EQ(row.child("buyMeat")->transform().localScale().x, 1.0f) << "released by the drag";
}

TEST_F(CaveScrollTest, AFlickRunsOnSlowingAndPastTheTopEasesBack) {
    startGame();
    openAbilities();
    // The finger goes down 0.8 units in two moves, which pulls the list down from its top and
    // leaves it with a speed on release.
    touch({0.0f, 2.0f}, {{0.0f, 1.6f}, {0.0f, 1.2f}});
    std::vector<float> ys;
    for (int i = 0; i < 4; ++i) {
        ys.push_back(listY());
        frames(1);
    }
    // Four heights give three steps, so the loop compares two pairs of neighbours: step 2 with
    // step 1 and step 3 with step 2.
    for (size_t i = 1; i + 1 < ys.size(); ++i) {
        const float step = ys[i] - ys[i + 1];
        EXPECT_GT(step, 0.0f) << "it runs on down";
        EXPECT_NEAR(step, (ys[i - 1] - ys[i]) * 0.99f, 0.01f) << "slowing by a hundredth a frame";
    }
    // About 6.7 seconds, time for the run to die down and for the list to come back.
    frames(400);
    EXPECT_GE(scroll().firstRowY, 0.0f) << "the header's top is back in view";
    EXPECT_LT(scroll().firstRowY, 1.0f) << "and no further than about its last step";
    const float rest = listY();
    frames(30);
    EXPECT_FLOAT_EQ(listY(), rest) << "at rest";
}

TEST_F(CaveScrollTest, ATapNearTheInfoButtonOpensThePopupAndTheHeaderTakesNoTap) {
    startGame();
    hero().setCurrentMeatsCollected(10000);
    openAbilities();
    // The header is touched at its middle with meat in hand, so a tap wrongly passed on to a row
    // would show as a popup or a level.
    touch(glm::vec2(rowOf(abilitiesList(), 0).transform().position()));
    EXPECT_FALSE(popup().activeSelf());
    EXPECT_EQ(hero().magnetLevel, 0);

    Object& row = rowOf(abilitiesList(), 1);
    // The touch lands about 0.63 units from the button's middle (0.6 across, 0.2 down), so the
    // button answers to a wider area than its centre, and the buy button must not take the same
    // tap.
    touch(at(row, "showInfo") + glm::vec2(0.6f, -0.2f));
    EXPECT_TRUE(popup().activeSelf());
    EXPECT_EQ(hero().magnetLevel, 0);
}

}  // namespace
}  // namespace zarn::test
