/*
 * Checks that IndependentTime::deltaTime follows real frame time, whatever the world's time scale
 * is. A component in the world writes the static value as frames run, so the tests build one,
 * advance frames of known length and read the static.
 */
#include "PointerFixture.h"
#include "core/input/IndependentTime.h"
#include "platform/scene/ComponentType.h"

namespace zarn::test {
namespace {

class IndependentTimeTest : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        // Registered before any build, which finds the component by this tag name.
        ComponentType::add<IndependentTime>("IndependentTime");
    }
};

TEST_F(IndependentTimeTest, MeasuresRealFramesFromStartUpAndThroughAPause) {
    frames(3, 0.05f);
    build(R"(<object name="Clock"><IndependentTime/></object>)");
    frames(1, 0.05f);
    // Three frames before the clock existed and one after it: 4 * 0.05 = 0.2.
    EXPECT_NEAR(IndependentTime::deltaTime, 0.2f, 1e-5f) << "the first update measures from 0: all real time so far";

    world().time().scale = 0.0f;
    for (float dt : {0.016f, 0.05f, 0.03f}) {
        frames(1, dt);
        EXPECT_NEAR(IndependentTime::deltaTime, dt, 1e-5f) << "paused, it keeps real time";
    }
    EXPECT_EQ(world().time().delta, 0.0f) << "while the game's clock stands";
}

TEST_F(IndependentTimeTest, TheLastValueOutlivesItsComponent) {
    Object& clock = build(R"(<object name="Clock"><IndependentTime/></object>)");
    frames(2, 0.04f);
    ASSERT_NEAR(IndependentTime::deltaTime, 0.04f, 1e-5f);
    clock.setActive(false);  // as its scene goes
    frames(3, 0.01f);
    EXPECT_NEAR(IndependentTime::deltaTime, 0.04f, 1e-5f) << "until another updates";
    build(R"(<object name="Next scene's clock"><IndependentTime/></object>)");
    frames(1, 0.01f);
    // 2 * 0.04 + 3 * 0.01 + 0.01 = 0.12, so the frames with no active clock count too.
    EXPECT_NEAR(IndependentTime::deltaTime, 0.08f + 0.04f, 1e-5f) << "a new one measures from 0";
}

}  // namespace
}  // namespace zarn::test
