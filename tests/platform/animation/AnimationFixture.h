#pragma once

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <sstream>
#include <string>

#include "SceneFixture.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Register.h"

namespace zarn::test {

/// A sprite by name, as a renderer keeps it; names under "Missing/" are refused like a sprite the atlases lack.
struct TestSprite {
    std::string name;
};

}  // namespace zarn::test

namespace zarn {
template <>
struct Codec<test::TestSprite> {
    static bool parse(std::string_view text, test::TestSprite& out, LoadContext& ctx) {
        if (text.starts_with("Missing/")) ctx.error(fmt::format("no sprite \"{}\"", text));
        out.name = std::string(text);
        return true;
    }
    static std::string print(const test::TestSprite& s) { return s.name; }
};
}  // namespace zarn

namespace zarn::test {

/// Stands in for the renderer: the fields a clip animates, under the renderer's name.
class StandInRenderer : public Component {
public:
    TestSprite sprite;
    glm::vec4 color{1.0f};
    float radialFill = 1.0f;
    static void describe(Schema<StandInRenderer>& s) {
        s.field("sprite", &StandInRenderer::sprite)
            .field("color", &StandInRenderer::color)
            .field("radialFill", &StandInRenderer::radialFill);
    }
};

/// Writes the animation events it hears to the journal.
class Receiver : public Component {
public:
    static void describe(Schema<Receiver>& s) { s.method("Step", &Receiver::Step).method("Mark", &Receiver::Mark); }
    void Step() { journal().push_back("step"); }
    void Mark(int n) { journal().push_back(std::to_string(n)); }
};

/// An angle from a decomposition (0 to 360) as the small signed angle a clip writes.
inline float nearbyAngle(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

/// A world with the animation system running, the stand-ins registered, and the log kept for reading.
class AnimationFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        journal().clear();
        registerAnimationComponents();
        ComponentType::add<StandInRenderer>("SpriteRenderer");
        ComponentType::add<Receiver>("Receiver");
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(log_);
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("test", sink));
        system_ = std::make_unique<AnimationSystem>();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        system_.reset();
    }

    // The world is made on first use, once the test has written its content (the assets are indexed then).
    World& world() {
        World& w = SceneFixture::world();
        if (!added_) w.addSystem(*system_);
        added_ = true;
        return w;
    }
    Object& build(const std::string& xml) {
        world();
        return SceneFixture::build(xml);
    }
    void frames(int n, float dt = 1.0f / 60.0f) {
        world();
        SceneFixture::frames(n, dt);
    }

    std::string logged() const { return log_.str(); }
    void forgetLog() { log_.str(""); }

    /// A small rig: a body with a leg of two pieces and a hidden eye, as the baker would write it.
    void writeRig() {
        write("Rigs/Wasp.xml", R"(<object name="Wasp">
            <object name="body" at="0 0.5">
                <SpriteRenderer sprite="Bugs/wasp.body" color="1 0.5 0.25 1"/>
                <object name="thigh" at="0.2 -0.3"><SpriteRenderer sprite="Bugs/wasp.thigh"/>
                    <object name="shin" at="0 -0.3"><SpriteRenderer sprite="Bugs/wasp.shin"/></object>
                </object>
                <object name="eyeShut" active="false"><SpriteRenderer sprite="Bugs/wasp.eyeShut"/></object>
            </object>
        </object>)");
    }

    std::ostringstream log_;
    std::unique_ptr<AnimationSystem> system_;
    bool added_ = false;
};

}  // namespace zarn::test
