/*
 * Runs particle emitters built from XML through fixed numbers of frames and compares how many
 * particles live and where they lie. The fixture sets up a renderer that draws nothing and a
 * camera before an emitter is built, so results come from the simulation and not from pixels. A
 * frame lasts about 1/60 s, and the frame counts are chosen to land clearly before or after a
 * lifetime or cycle ends.
 */
#include "RenderFixture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/system/Random.h"

namespace zarn::test {

class Particles : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        drawNothing();
        camera(5.2f);
    }
    // Splices `fields` in as attributes and `children` as nested elements. The returned reference
    // is good only until its object is destroyed.
    ParticleSystem& emitter(const std::string& fields, const std::string& children = "") {
        return *build(fmt::format(R"(<object name="Fx"><ParticleSystem {}>{}</ParticleSystem></object>)", fields,
                                  children))
                    .get<ParticleSystem>();
    }
};

TEST_F(Particles, ABurstSpawnsItsCountAndTheyDieAfterTheirLifetime) {
    auto& p = emitter(R"(rate="0" loop="false" duration="0.2" startLifetime="0.5")",
                      R"(<bursts><item time="0" count="12"/></bursts>)");
    EXPECT_TRUE(p.isPlaying()) << "plays on awake";
    frames(1);
    EXPECT_EQ(p.particleCount(), 12);
    frames(25);  // 0.43 s
    EXPECT_EQ(p.particleCount(), 12);
    EXPECT_TRUE(p.isPlaying()) << "its particles still live";
    // That makes 31 frames in all, about 0.52 s, just past the 0.5 s lifetime.
    frames(5);
    EXPECT_EQ(p.particleCount(), 0);
    EXPECT_FALSE(p.isPlaying());
}

TEST_F(Particles, EmissionFollowsRateBurstsLoopsAndTheCap) {
    struct Case {
        const char* what;
        const char* fields;
        const char* bursts;
        int frames;
        int alive;
    };
    // Lifetimes of 5 s outlast every run, so the counts show emission alone. In the first case 66
    // frames are 1.1 s, past the 1 s duration, so 30 a second stops at 30. In the second, 61
    // frames are about 1.02 s: with cycles of 0.5 s the burst goes off at 0.25 s and 0.75 s,
    // giving 2 x 4 = 8, and the next is not due until 1.25 s.
    const Case cases[] = {
        {"30 a second for a second", R"(rate="30" loop="false" duration="1" startLifetime="5")", "", 66, 30},
        {"a burst a cycle", R"(rate="0" duration="0.5" startLifetime="5")", R"(<item time="0.25" count="4"/>)", 61, 8},
        {"no more than the cap", R"(rate="0" maxParticles="20" startLifetime="5")", R"(<item count="50"/>)", 2, 20},
        {"nothing while emission is off", R"(rate="30" emitting="false" startLifetime="5")", R"(<item count="5"/>)", 30,
         0},
    };
    for (const Case& c : cases) {
        auto& p = emitter(c.fields, fmt::format("<bursts>{}</bursts>", c.bursts));
        frames(c.frames);
        EXPECT_EQ(p.particleCount(), c.alive) << c.what;
        destroy(p.object());
    }
}

TEST_F(Particles, TheyStepOnGameTimeUnlessAskedForRealTime) {
    auto& game = emitter(R"(rate="0" loop="false" startLifetime="0.5")", R"(<bursts><item count="5"/></bursts>)");
    auto& real =
        *build(R"(<object name="Real"><ParticleSystem rate="0" loop="false" startLifetime="0.5" unscaledTime="true">
                             <bursts><item count="5"/></bursts></ParticleSystem></object>)")
             .get<ParticleSystem>();
    // Both bursts must go off while time still runs; the 60 frames after that are about 1 s, twice
    // the lifetime.
    frames(1);
    world().time().scale = 0.0f;
    frames(60);
    EXPECT_EQ(game.particleCount(), 5) << "a paused game holds its particles";
    EXPECT_EQ(real.particleCount(), 0);
    // The step is given in seconds and works although the time scale is still 0; 1 s outlasts the
    // 0.5 s lifetime.
    game.simulate(1.0f);
    EXPECT_EQ(game.particleCount(), 0) << "stepped by hand";
}

TEST_F(Particles, PlayStopClearAndEmit) {
    auto& p = emitter(R"(rate="10" playOnAwake="false" startLifetime="1")");
    frames(30);
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.particleCount(), 0);
    p.emit(3);
    EXPECT_EQ(p.particleCount(), 3) << "emitting by hand needs no play";
    p.play();
    frames(30);
    // Half a second at 10 a second adds about 5 to the 3 emitted by hand, and none has reached its
    // 1 s lifetime, so about 8 are expected.
    EXPECT_GT(p.particleCount(), 6);
    p.stop();
    const int left = p.particleCount();
    frames(10);
    EXPECT_LE(p.particleCount(), left) << "nothing new after stop";
    p.clear();
    EXPECT_EQ(p.particleCount(), 0);
    p.play();
    // Deactivating the object ends the playing that was just started, and activating it again does
    // not resume it.
    p.object().setActive(false);
    EXPECT_FALSE(p.isPlaying());
    p.object().setActive(true);
    EXPECT_FALSE(p.isPlaying()) << "playOnAwake is off";
}

TEST_F(Particles, WorldParticlesStayBehindAMovingEmitterLocalOnesFollow) {
    auto& local =
        emitter(R"(rate="0" startSpeed="0" startLifetime="5" space="Local")", R"(<bursts><item count="3"/></bursts>)");
    auto& world = *build(R"(<object name="W"><ParticleSystem rate="0" startSpeed="0" startLifetime="5" space="World">
                             <bursts><item count="3"/></bursts></ParticleSystem></object>)")
                       .get<ParticleSystem>();
    frames(1);
    // With a start speed of 0 only the emitters' own move can shift the bounds. No frame runs
    // between the move and the check, so bounds() has to use the current transform.
    local.object().transform().setPosition(glm::vec3(4, 0, 0));
    world.object().transform().setPosition(glm::vec3(4, 0, 0));
    EXPECT_NEAR(local.bounds().center().x, 4.0f, 1e-4);
    EXPECT_NEAR(world.bounds().center().x, 0.0f, 1e-4);
}

TEST_F(Particles, TheParticlesStreamMakesThemAgainAlike) {
    Random stream(42);
    ParticleSystem::useRandom(stream);
    auto& a = emitter(R"(rate="0" startSpeed="1 3" spread="180" startLifetime="5")",
                      R"(<bursts><item count="20"/></bursts>)");
    frames(10);
    const Rect first = a.bounds();
    // The first emitter goes before the reseed, so the second alone draws from the restarted
    // stream.
    destroy(a.object());
    stream.reseed(42);
    auto& b = emitter(R"(rate="0" startSpeed="1 3" spread="180" startLifetime="5")",
                      R"(<bursts><item count="20"/></bursts>)");
    frames(10);
    // The comparison is exact: the same seed and the same steps must give the same numbers in the
    // same order.
    EXPECT_EQ(b.bounds().min, first.min);
    EXPECT_EQ(b.bounds().max, first.max);
    EXPECT_GT(first.size().x, 1.0f) << "they spread";
    // The stream is a local set for the whole class, so it has to be let go before it leaves
    // scope.
    ParticleSystem::forgetRandom();
}

}  // namespace zarn::test
