#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../core/input/PointerFixture.h"
#include "../GameReports.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Register.h"
#include "platform/audio/Register.h"
#include "platform/scene/ComponentType.h"
#include "vs/combat/VSDifficultLevel.h"
#include "vs/combat/VSModel.h"
#include "vs/sweeps/Register.h"

namespace zarn::test {

/// The pointer's world (1280 x 720, a camera of size 5 at the origin: 72 pixels a world unit) with animation, the
/// sweeps registered, a log of reports on the main camera and a hero that hears the VS power. The sheet "Test"
/// holds plain rectangles at 100 pixels a world unit: "range" 400 x 40 and "bar" 600 x 30, both pivoted at their
/// middle. The clip "Arrow" moves its object from x -2 to 2 and back in 2 s.
class SweepsFixture : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        registerAnimationComponents();
        registerAudioComponents();
        registerVsSweepsComponents();
        ComponentType::add<ReportLog>("ReportLog");
        ComponentType::add<HeroLog>("VSCharacterController");  // the name the games look for
        animation_ = std::make_unique<AnimationSystem>();
        world().addSystem(*animation_);
        Object* camera = world().find("Main Camera");
        log_ = &camera->add<ReportLog>();
        build(R"(<object name="HeroContainer"><object name="Hero"><VSCharacterController/></object></object>)");
        VSModel::ATTACK_EFFECTIVNESS_HERO = 1.0f;
        play(InputMode::Keys);
    }
    void TearDown() override {
        world_.reset();
        animation_.reset();
        PointerFixture::TearDown();
    }
    void content() override {
        write("atlases/Test.png", "");  // never drawn: the renderer here draws nothing
        write("atlases/Test.xml", R"(<atlas width="1024" height="256" image="Test.png">
  <sprite name="range" x="0" y="0" w="400" h="40" pivotX="200" pivotY="20" ppu="100"/>
  <sprite name="bar" x="0" y="40" w="600" h="30" pivotX="300" pivotY="15" ppu="100"/>
  <sprite name="light" x="0" y="80" w="100" h="100" pivotX="50" pivotY="50" ppu="100"/>
</atlas>)");
        write("Arrow.xml", R"(<clip length="2" loop="true"><curve property="x">0 -2; 1 2; 2 -2</curve></clip>)");
    }

    static void level(VSDifficultLevel::gamesDifficultLevel bucket) { VSDifficultLevel::VS_DIFFICULT_LVL = bucket; }

    const std::vector<ReportLog::Entry>& reports() const { return log_->entries; }
    int powerAttacks() { return world().find("Hero")->get<HeroLog>()->powerAttacks; }
    float& timeScale() { return world().time().scale; }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    /// A press of the mouse at a world point, seen in the next frame, and its release the frame after.
    void click(glm::vec2 at) {
        mouseDown(at);
        frames(1);
        mouseUp(at);
        frames(1);
    }

    std::unique_ptr<AnimationSystem> animation_;
    ReportLog* log_ = nullptr;
};

}  // namespace zarn::test
