#pragma once

#include <string>

#include "SoundFixture.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "progression/Register.h"
#include "runner/Register.h"
#include "runner/run/RunnerGameController.h"

namespace zarn::test {

/// The runner scene's controller with its dialogs, buttons and camera, and no level, hero or display: the
/// controller's own rules, with the keys played through the input layer.
class RunFixture : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        registerRenderComponents();
        registerPhysicsComponents();
        registerProgressionComponents();
        registerRunnerComponents();
        write("atlases/Test.png", "");  // never drawn
        write("atlases/Test.xml", R"(<atlas width="128" height="256" image="Test.png">
  <sprite name="bar" x="0" y="0" w="100" h="200" pivotX="50" pivotY="100" ppu="100"/></atlas>)");
        for (int n = 1; n <= 5; ++n) {
            const std::string name = "PatternFearlessKiller_" + std::to_string(n);
            write("Patterns/PatternsFearlessKiller/" + name + ".xml", "<object name=\"" + name + "\"/>");
        }
        write("Ads/RewardAds.xml", R"(<object name="RewardAds"><RewardAds/></object>)");
        write("Scenes/VSScene.xml", R"(<scene><object name="Arena"/></scene>)");  // where a battle hand-off leads
        write("Scenes/RunnerScene.xml", R"(<scene>
  <object name="Main Camera" at="0 1 -10"><Camera/></object>
  <object name="GUI">
    <RunnerGameController ControlButtons="ControlButtons" timeSlowPowerUp="PowerUpButtons/TimeSlow"
                          backgroundDay="#8fd0ff" backgroundNight="#101830"/>
    <object name="GameOverDialog" active="false"/>
    <object name="PauseDialog" active="false"/>
    <object name="WinDialog" active="false"/>
    <object name="SettingsDialog" active="false"/>
    <object name="VSDialog" active="false"/>
    <object name="ResurrectionDialog" active="false"/>
    <object name="PowerUpBuyDialoginGame" active="false"/>
    <object name="ButtonPause"/>
    <object name="UI"/>
    <object name="PowerUpButtons">
      <object name="TimeSlow"><PowerUpClick/>
        <object name="BackgroundLayer"><SpriteRenderer sprite="Test/bar"/></object>
      </object>
    </object>
    <object name="ControlButtons">
      <object name="Up"/><object name="Down"/><object name="Keys"/><object name="Time"/><object name="Skin"/>
    </object>
  </object>
</scene>)");
        writeBank({});
        world().addSystem(input_);
        startWithSound();
        GameManagerScript::Instance()->heroGameState.tutorialNewControlsDisplayed = true;
        Model::GAME_STATE = Model::GameStates::State_Standard;
        GameManagerScript::IsResumedOrRessurect = false;
    }

    /// Opens the runner scene, which starts a fresh run.
    RunnerGameController& openRun() {
        world().loadSceneNow("RunnerScene");
        frames(1);
        // With no level, pools or missions here, only what the controller itself logs is a fault.
        for (const std::string& e : errors())
            if (!expectedError(e)) ADD_FAILURE() << e;
        return *RunnerGameController::find();
    }
    static bool expectedError(const std::string& e) {
        for (const char* part : {"level", "Level", "Prefab", "Mission"})
            if (e.find(part) != std::string::npos) return true;
        return false;
    }
    HeroGameState& hero() { return GameManagerScript::Instance()->heroGameState; }
    bool shown(const std::string& name) {
        Object* o = world().findPath("GUI/" + name);
        return o && o->activeSelf();
    }
    float timeScale() { return world().time().scale; }
    /// The Back key, pressed and released.
    void back() {
        keys_.keyDown(KeyCode::Escape);
        frames(1);
        keys_.keyUp(KeyCode::Escape);
        frames(1);
    }
    /// Runs frames for `s` seconds of real time.
    void wait(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    ScriptedInputSource keys_;
    Input input_{keys_, InputMode::Keys};
};

}  // namespace zarn::test
