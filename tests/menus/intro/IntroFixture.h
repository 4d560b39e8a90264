#pragma once

#include <memory>
#include <string>

#include "ScenesFixture.h"
#include "menus/intro/AnimationIntroController.h"
#include "menus/intro/IntroController.h"
#include "menus/intro/Register.h"
#include "menus/intro/SkipScript.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Register.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"

namespace zarn::test {

/// The scenes' world with animation, pointer input and the intro's components, and a small intro scene written
/// by the test: the show with three slides, each of which ends itself after `slideSeconds`, the show's own
/// animator whose "FadeInOut" calls the next slide halfway through its half second, and a skip button in the
/// view's top right corner. The run and the menu are empty scenes of their own.
class IntroFixture : public ScenesFixture {
protected:
    static constexpr float slideSeconds = 1.0f;

    void SetUp() override {
        ScenesFixture::SetUp();
        registerAnimationComponents();
        registerMenusIntroComponents();
        write("Intro/Slide.xml", "<clip length=\"1\"><event time=\"1\" call=\"AnimatorSlideEnd\"/></clip>");
        write("Intro/Idle.xml", "<clip length=\"1\"/>");
        write("Intro/FadeInOut.xml", R"(<clip length="0.5">
  <curve path="Curtain" property="y">0 0; 0.5 1</curve>
  <event time="0.25" call="AnimatorPlayNextSlide"/>
</clip>)");
        write("Intro/Show.xml", R"(<controller><layer name="Base" default="Idle">
  <state name="Idle" clip="Idle"/><state name="FadeInOut" clip="FadeInOut"/>
</layer></controller>)");
        std::string slides;
        for (int i = 0; i < 3; ++i)
            slides += "<object name=\"Slide" + std::to_string(i) + "\"" + (i > 0 ? " active=\"false\"" : "") +
                      "><SlideIntroController/><Animation clips=\"Intro/Slide\"/></object>";
        scene("IntroGameScene", R"(
            <object name="Intro"><IntroController gameManagerPrefab="GameManager"/></object>
            <object name="Show"><AnimationIntroController/><Animator controller="Intro/Show"/><AudioSource/>
              <object name="Curtain"/>)" +
                                    slides + R"(</object>
            <object name="BtnSkip" at="1 1"><SkipScript/><BoxCollider size="1 1"/></object>)");
        scene("RunnerScene", "");
        scene("MainMenuScene", "");
    }
    void TearDown() override {
        ScenesFixture::TearDown();
        input_.reset();
        animation_.reset();
    }

    /// Opens the intro with the world's animation and input systems.
    void openIntro() {
        startSystems();
        open("IntroGameScene");
        frames(1);
    }
    /// The animation and input systems, once.
    void startSystems() {
        if (animation_) return;
        animation_ = std::make_unique<AnimationSystem>();
        world().addSystem(*animation_);
        input_ = std::make_unique<Input>(pointer_, InputMode::Touch);
        world().addSystem(*input_);
    }
    AnimationIntroController& show() { return *world().findOfType<AnimationIntroController>(); }
    SkipScript& skip() { return *world().findOfType<SkipScript>(); }
    GameManagerScript& manager() { return *GameManagerScript::Instance(); }
    /// Which slides are shown, as a row of 0 and 1 in child order.
    std::string shownSlides() {
        std::string row;
        for (int i = 0; i < 3; ++i) {
            Object* slide = world().findPath("Show/Slide" + std::to_string(i));
            row += slide && slide->activeSelf() ? '1' : '0';
        }
        return row;
    }
    /// Puts the pointer down on the skip button and lifts it again, a frame each.
    void tapSkip() {
        const glm::vec2 at = Camera::main()->worldToScreen(skip().position());
        pointer_.press(at.x, at.y);
        frames(1);
        pointer_.release();
        frames(1);
    }
    /// Frames until the active scene is `name`; how many it took, or -1 after `limit`.
    int framesTo(const std::string& name, int limit = 600) {
        return framesUntil([&] { return activeScene() == name; }, limit);
    }

    ScriptedInputSource pointer_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AnimationSystem> animation_;
};

}  // namespace zarn::test
