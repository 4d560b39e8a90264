#pragma once

#include <fmt/format.h>

#include <string>

#include "SceneFixture.h"
#include "platform/animation/Register.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Register.h"
#include "platform/system/Random.h"
#include "runner/level/Register.h"

namespace zarn::test {

/// A world with a main camera at the origin, the scenery components, a sheet "Test" of plain pictures (100 pixels
/// a world unit: "tall" 100 x 400 pivoted at its top middle, "square" 100 x 100 pivoted at its middle) and the
/// effects' stream seeded by the test, so that a test can replay the draws a component makes.
class SceneryFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        registerRenderComponents();
        registerAnimationComponents();
        registerRunnerLevelComponents();
        write("atlases/Test.png", "");  // never drawn: there is no renderer here
        write("atlases/Test.xml", R"(<atlas width="256" height="512" image="Test.png">
  <sprite name="tall" x="0" y="0" w="100" h="400" pivotX="50" pivotY="0" ppu="100"/>
  <sprite name="square" x="100" y="0" w="100" h="100" pivotX="50" pivotY="50" ppu="100"/>
</atlas>)");
        ParticleSystem::useRandom(random_);
        camera_ = &build(R"(<object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera/></object>)");
    }
    void TearDown() override {
        ParticleSystem::forgetRandom();
        SceneFixture::TearDown();
    }

    /// Builds `xml` as a child of the camera, as the run places its background.
    Object& underCamera(const std::string& xml) {
        Object& made = build(xml);
        made.setParent(camera_, false);
        return made;
    }
    void moveCamera(float dx) {
        camera_->transform().setPosition(camera_->transform().position() + glm::vec3(dx, 0.0f, 0.0f));
    }
    /// Moves the camera by `dx` and runs one frame.
    void step(float dx) {
        moveCamera(dx);
        frames(1);
    }
    /// The same seed as the component's stream, for replaying its draws.
    Random replay() const { return Random(seed); }

    static constexpr std::uint32_t seed = 77;
    static constexpr float tw = 20.48f;
    Random random_{seed};
    Object* camera_ = nullptr;
};

}  // namespace zarn::test
