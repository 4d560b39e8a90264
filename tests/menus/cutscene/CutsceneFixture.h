#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "PointerFixture.h"
#include "menus/cutscene/ComixFinal.h"
#include "menus/cutscene/Cutscene.h"
#include "menus/cutscene/ICutsceneListener.h"
#include "menus/cutscene/Register.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Register.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Register.h"
#include "platform/render/Camera.h"
#include "platform/render/Register.h"
#include "platform/render/Renderer.h"

namespace zarn::test {

/// The battle controller as the cutscene sees it: it counts the calls.
class EndLog final : public Component, public ICutsceneListener {
public:
    static void describe(Schema<EndLog>&) {}
    void EndCutscene() override { ++ends; }
    int ends = 0;
};

/// Hears the comic's sound events beside ComixFinal, in order.
class SoundProbe final : public Component {
public:
    static void describe(Schema<SoundProbe>& s) {
        s.method("AnimatorPlaySoundSlide", &SoundProbe::AnimatorPlaySoundSlide)
            .method("AnimatorPlaySoundRoar", &SoundProbe::AnimatorPlaySoundRoar)
            .method("AnimatorPlaySoundRoar2", &SoundProbe::AnimatorPlaySoundRoar2);
    }
    void AnimatorPlaySoundSlide() { heard.push_back("slide"); }
    void AnimatorPlaySoundRoar() { heard.push_back("cry"); }
    void AnimatorPlaySoundRoar2() { heard.push_back("roar"); }
    std::vector<std::string> heard;
};

/// A battle scene reduced to what the cutscene meets: a main camera (off the origin, as a battle's may be) with
/// the game's screen fader and an object "CutScene" with a Cutscene under it, the real-time clock, and a
/// listener. The game's own comic template, art and clips stand behind the test's files; the screen has the
/// size the test asks for, and the input the mode it asks for.
class CutsceneFixture : public CoreFixture {
protected:
    static constexpr glm::vec3 cameraAt{3.0f, -1.0f, -10.0f};

    void SetUp() override {
        CoreFixture::SetUp();
        registerRenderComponents();
        registerPhysicsComponents();
        registerAnimationComponents();
        registerMenusCutsceneComponents();
        ComponentType::add<EndLog>("EndLog");
        ComponentType::add<SoundProbe>("SoundProbe");
        write("Scenes/Battle.xml", R"(<scene>
  <object name="Clock"><IndependentTime/></object>
  <object name="Main Camera" tag="MainCamera" at="3 -1 -10"><Camera size="5.2"/>
    <object name="ScreenFader" from="ScreenFader"/>
    <object name="CutScene" at="0 0 10"><Cutscene/></object>
  </object>
  <object name="Controller"><EndLog/></object>
</scene>)");
        assets_ = std::make_unique<Assets>(std::vector<std::filesystem::path>{root_, ZARN_ASSETS_DIR, ZARN_BAKED_DIR});
        world_ = std::make_unique<World>(*assets_);
        physics_ = std::make_unique<Physics>();
        world().addSystem(*physics_);
        animation_ = std::make_unique<AnimationSystem>();
        world().addSystem(*animation_);
    }
    void TearDown() override {
        world_.reset();
        input_.reset();
        animation_.reset();
        physics_.reset();
        renderer_.reset();
        CoreFixture::TearDown();
    }

    /// Opens the scene on a screen of `screen` pixels with input of `mode`.
    void open(glm::ivec2 screen = {1280, 720}, InputMode mode = InputMode::Keys) {
        renderer_ = std::make_unique<Renderer>(screen);
        source_ = std::make_unique<TestInputSource>(mode == InputMode::Touch);
        input_ = std::make_unique<Input>(*source_, mode);
        world().addSystem(*input_);
        mode_ = mode;
        world().loadSceneNow("Battle");
        frames(1);
    }

    Cutscene& cutscene() { return *world().findPath("Main Camera/CutScene")->get<Cutscene>(); }
    int ends() { return world().find("Controller")->get<EndLog>()->ends; }
    Object* comic() { return cutscene().background.tryGet(); }
    Camera& camera() { return *Camera::main(); }

    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    /// Until `s` seconds after the call of ShowCutscene at `shownAt` (in frames of the world's clock).
    void until(float s) {
        while (world().time().time < shownAt_ + s - 1e-4) frames(1);
    }
    void show(int chapter) {
        shownAt_ = world().time().time;
        cutscene().ShowCutscene(chapter);
    }

    /// A press and, the next frame, a release at a world point, by mouse or finger.
    void tap(glm::vec2 at) {
        const glm::vec2 pixel = camera().worldToScreen(glm::vec3(at, 0.0f));
        if (mode_ == InputMode::Touch) {
            source_->pending.push_back(InputEvent::fingerDown(1, pixel));
            frames(1);
            source_->pending.push_back(InputEvent::fingerUp(1, pixel));
        } else {
            source_->pending.push_back(InputEvent::mouseMove(pixel));
            source_->pending.push_back(InputEvent::mouseDown(MouseButton::Left, pixel));
            frames(1);
            source_->pending.push_back(InputEvent::mouseUp(MouseButton::Left, pixel));
        }
        frames(1);
    }

    double shownAt_ = 0.0;
    InputMode mode_ = InputMode::Keys;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TestInputSource> source_;
    std::unique_ptr<Input> input_;
};

}  // namespace zarn::test
