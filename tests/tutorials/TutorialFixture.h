#pragma once

#include <string>

#include "ControlsFixture.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Register.h"
#include "platform/scene/World.h"
#include "runner/Register.h"
#include "tutorials/Register.h"
#include "tutorials/player/TutorialManagerScript.h"
#include "tutorials/stage/TutorialCharacterPlatformController.h"

namespace zarn::test {

/// A runner tutorial's stage without art: ground with its surface at -3.45, the silhouette's motor at x -3.5 on
/// it, a button with a "pulse" state machine and a finger. `player` sets the player's fields, `obstacle` is the
/// first child of "SceneObjects/Enemy", `buttons` more buttons beside "ButtonJump".
inline std::string stageXml(const std::string& name, const std::string& player,
                            const std::string& obstacle = "<object name=\"Stone\"/>", const std::string& buttons = "") {
    return R"(<object name=")" + name + R"(">
  <TutorialManagerScript buttonAnimator="Buttons/ButtonJump" )" +
           player + R"(/>
  <object name="SceneObjects">
    <Animator controller="Pulse"/>
    <object name="Ground" at="0 -3.7"><BoxCollider size="40 0.5"/></object>
    <object name="Enemy">)" +
           obstacle + R"(</object>
    <object name="TutorialVekk">
      <object name="Zarn" at="-3.5 -2.5">
        <Rigidbody mass="0.39" gravityScale="4" fixedRotation="true"/>
        <CircleCollider radius="0.3" offset="0 -0.65"/>
        <TutorialCharacterPlatformController whatIsGround="Default" groundedRadius="0.2"/>
        <object name="GroundCheck" at="0 -0.95"/>
      </object>
    </object>
  </object>
  <object name="Buttons">
    <object name="ButtonJump" at="-6 -4"><Animator controller="Pulse"/><CircleCollider radius="0.5" trigger="true"/></object>)" +
           buttons + R"(
    <object name="FingerObject"><object name="Finger" active="false"/></object>
  </object>
</object>)";
}

/// A world with physics, animation, input and the game manager, in which a tutorial is shown as a run shows it,
/// over a scene controller that is the button receiver before it.
class TutorialFixture : public ControlsFixture {
protected:
    void SetUp() override {
        ControlsFixture::SetUp();
        registerAnimationComponents();
        registerRunnerComponents();
        registerTutorialsComponents();
        write("Pulse.xml", R"(<controller><bool name="pulse"/><trigger name="play"/>
            <layer name="Base" default="Still"><state name="Still"/></layer></controller>)");
        write("Audio/Sounds.xml", R"(<object name="Sounds"/>)");  // no device: the clicks play silence
    }
    void TearDown() override {
        TutorialManagerScript::automaticCloseTutorial = false;
        world_.reset();
        animation_.reset();
        ControlsFixture::TearDown();
    }

    /// Opens a scene with the receiver "Run" and the tutorial `xml`, closing itself at its end or not.
    TutorialManagerScript& show(const std::string& xml, bool closes, InputMode mode = InputMode::Touch) {
        TutorialManagerScript::automaticCloseTutorial = closes;
        scene("Tutorial", R"(<object name="Run"><NotingController/></object>)" + xml);
        animation_ = std::make_unique<AnimationSystem>();
        world().addSystem(*animation_);
        open("Tutorial", mode);
        frames(1);
        return *world().findOfType<TutorialManagerScript>();
    }
    float heroX() { return world().findOfType<TutorialCharacterPlatformController>()->transform().localPosition().x; }
    bool fingerShown() { return world().findPath("Tutorial1/Buttons/FingerObject/Finger")->activeSelf(); }
    bool pulsing(const std::string& button = "ButtonJump") {
        return world().findPath("Tutorial1/Buttons/" + button)->get<Animator>()->getBool("pulse");
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    /// Runs until the tutorial asks (or `limit` seconds pass); whether it asked.
    bool untilAsked(TutorialManagerScript& t, float limit = 6.0f) {
        for (int i = 0; i < static_cast<int>(limit * 60) && !t.requestOpen(); ++i) frames(1);
        return t.requestOpen();
    }

    std::unique_ptr<AnimationSystem> animation_;
};

}  // namespace zarn::test
