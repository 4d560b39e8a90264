/*
 * Drives the coroutines of a component through frames of 1/60 s and checks when they go on and
 * what ends them. Sequence notes its progress in steps, so a test can read back how far a routine
 * came. SetUp builds a new Sequence and runs one frame, and the frame counts in the tests begin
 * after that.
 */
#include "SceneFixture.h"

namespace zarn::test {

/// Steps through a few waits, noting each step, and can end its own object.
class Sequence : public Component {
public:
    std::vector<std::string> steps;
    bool destroySelf = false;
    bool deactivateSelf = false;
    int calls = 0;
    // Registers the name by which invoke finds the method for a delayed call.
    static void describe(Schema<Sequence>& s) { s.method("Ping", &Sequence::Ping); }
    void Ping() { ++calls; }

    Routine run() {
        steps.push_back("began");
        co_await seconds(0.5f);
        steps.push_back("half a second");
        // The object stays in place until the end of the frame, so the routine runs on to its next
        // wait before it is ended.
        if (destroySelf) destroy(object());
        if (deactivateSelf) object().setActive(false);
        co_await nextFrame();
        steps.push_back("next frame");
        co_await inner(2);
        steps.push_back("after inner");
    }
    Routine inner(int n) {
        for (int i = 0; i < n; ++i) {
            steps.push_back("inner " + std::to_string(i));
            co_await nextFrame();
        }
    }
    Routine paused() {
        co_await realSeconds(0.2f);
        steps.push_back("real");
        co_await seconds(0.2f);
        steps.push_back("game");
    }
    Routine failing() {
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
};

class Routines : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ComponentType::add<Sequence>("Sequence");
        // get gives a pointer, so [0] is the component itself and not the first of several.
        seq = &build(R"(<object name="S"><Sequence/></object>)").get<Sequence>()[0];
        frames(1);
    }
    Sequence* seq = nullptr;
};

TEST_F(Routines, RunAtOnceToTheFirstWaitThenStepWithGameTime) {
    seq->start("run", seq->run());
    EXPECT_EQ(seq->steps, (std::vector<std::string>{"began"}));
    frames(29);  // 0.483 s
    EXPECT_EQ(seq->steps.size(), 1u);
    frames(1);
    EXPECT_EQ(seq->steps.back(), "half a second");
    // Four frames are enough to pass the wait for the next frame and both turns of inner, and to
    // come back out to the end of run.
    frames(4);
    EXPECT_EQ(seq->steps,
              (std::vector<std::string>{"began", "half a second", "next frame", "inner 0", "inner 1", "after inner"}));
    EXPECT_FALSE(seq->isRunning("run"));
}

TEST_F(Routines, AtTimeScaleZeroOnlyRealTimeWaitsPass) {
    world().time().scale = 0;
    seq->start(seq->paused());
    frames(30);
    EXPECT_EQ(seq->steps, (std::vector<std::string>{"real"}));
    world().time().scale = 1;
    // 13 frames are 0.217 s, just past the wait of 0.2 s. That wait began while the scale was 0,
    // and the frames run then added nothing to it.
    frames(13);
    EXPECT_EQ(seq->steps.back(), "game");
}

TEST_F(Routines, ARoutineThatDestroysOrDeactivatesItsOwnObjectEndsCleanly) {
    seq->destroySelf = true;
    Ref<Object> o = seq->object().self();
    seq->start("run", seq->run());
    frames(40);
    EXPECT_FALSE(o.alive());

    Sequence& other = build(R"(<object name="T"><Sequence/></object>)").get<Sequence>()[0];
    other.deactivateSelf = true;
    other.start("run", other.run());
    frames(40);
    EXPECT_EQ(other.steps.back(), "half a second") << "deactivation ended it at its next wait";
    other.object().setActive(true);
    frames(5);
    EXPECT_EQ(other.steps.back(), "half a second") << "and it does not come back";
}

TEST_F(Routines, DisablingTheComponentAloneLetsRoutinesGoOnStopByNameEndsThem) {
    seq->start("run", seq->run());
    seq->setEnabled(false);
    frames(30);
    EXPECT_EQ(seq->steps.back(), "half a second");
    seq->stop("run");
    frames(5);
    EXPECT_EQ(seq->steps.back(), "half a second");
}

TEST_F(Routines, DelayedCallsOutliveDeactivationButNotDestruction) {
    seq->invoke("Ping", 0.1f);
    seq->object().setActive(false);
    // 0.1 s is 6 frames, so the call has come after 7.
    frames(7);
    EXPECT_EQ(seq->calls, 1);
    seq->object().setActive(true);
    seq->invoke("Ping", 0.1f);
    // After the next frame seq points at a component that is gone, so it must not be used below.
    destroy(seq->object());
    frames(10);  // nothing to call any more, and no crash
}

TEST_F(Routines, AnExceptionInARoutineEndsOnlyThatRoutine) {
    seq->start("failing", seq->failing());
    seq->start("run", seq->run());
    frames(2);
    EXPECT_FALSE(seq->isRunning("failing"));
    EXPECT_TRUE(seq->isRunning("run"));
}

}  // namespace zarn::test
