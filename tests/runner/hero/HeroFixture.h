#pragma once

#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "RunJournal.h"
#include "core/state/GameManagerScript.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Register.h"
#include "platform/input/InputSource.h"
#include "platform/physics/Rigidbody.h"
#include "runner/Register.h"
#include "runner/hero/CharacterBehaviourScript.h"
#include "runner/hero/Platformer2DUserControl.h"
#include "runner/hero/PlatformerCharacter2D.h"

namespace zarn::test {

/// Fingers and keys told by the test, as a touch screen and a keyboard would report them.
class HandSource final : public InputSource {
public:
    void down(int finger, glm::vec2 at) { pending.push_back(InputEvent::fingerDown(finger, at)); }
    void move(int finger, glm::vec2 at) { pending.push_back(InputEvent::fingerMove(finger, at)); }
    void up(int finger, glm::vec2 at) { pending.push_back(InputEvent::fingerUp(finger, at)); }
    void keyDown(KeyCode key) { pending.push_back(InputEvent::keyDown(key)); }
    void keyUp(KeyCode key) { pending.push_back(InputEvent::keyUp(key)); }
    void poll(std::vector<InputEvent>& events) override {
        events.insert(events.end(), pending.begin(), pending.end());
        pending.clear();
    }
    bool hasTouchScreen() const override { return true; }
    std::vector<InputEvent> pending;
};

/// The hero of a run as the game builds it: mass 5, gravity scale 4, fixed rotation, a floor circle of radius 0.3
/// at the feet, the root 0.95 above them; standing on ground rows at y -3.7 (surface -3.45) it stands at y -2.5.
inline const char* heroXml = R"(
<object name="Hero" tag="Hero" layer="8" at="-7.5 -2.5">
  <Rigidbody mass="5" gravityScale="4" fixedRotation="true"/>
  <CircleCollider radius="0.3" offset="0 -0.65"/>
  <BoxCollider trigger="true" size="0.9 1.5" offset="0 0.2"/>
  <PlatformerCharacter2D whatIsGround="Default" groundedRadius="0.2"/>
  <CharacterBehaviourScript/>
  <Platformer2DUserControl/>
  <object name="GroundCheck" at="0 -0.95"/>
</object>)";

/// A world with physics at the run's gravity, the game manager (its sounds loaded from an empty bank), a camera,
/// input by touch or keys and a journal of what the run rules tell the run controller.
class HeroFixture : public ControlsFixture {
protected:
    void SetUp() override {
        ControlsFixture::SetUp();
        registerAnimationComponents();
        registerRunnerComponents();
        Model::GAME_STATE = Model::GameStates::State_Standard;
    }

    /// Opens a scene of `objects` (with a camera carrying `onCamera`, real time and the recorder), touch or keys.
    void play(const std::string& objects, InputMode mode = InputMode::Keys, const std::string& onCamera = "") {
        write("Scenes/Run.xml",
              R"(<scene><object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5"/>)" + onCamera +
                  R"(</object><object name="GUI"><IndependentTime/></object>)" + objects + "</scene>");
        if (gameContent) {
            // The game's own templates, rigs and clips behind the test's files.
            assets_ =
                std::make_unique<Assets>(std::vector<std::filesystem::path>{root_, ZARN_ASSETS_DIR, ZARN_BAKED_DIR});
            world_ = std::make_unique<World>(*assets_);
        }
        input_ = std::make_unique<Input>(hands, mode);
        physics_ = std::make_unique<Physics>();
        world().addSystem(*physics_);
        world().addSystem(*input_);
        animation_ = std::make_unique<AnimationSystem>();
        world().addSystem(*animation_);
        GameManagerScript& manager = startManager();
        manager.LoadSounds(world().createObject("Sounds"));
        manager.heroGameState.currentLifePoints = 10;
        world().loadSceneNow("Run");
        world().find("GUI")->add<RunJournal>();
    }

    /// A ground row from x `from` to `to` at y -3.7, of boxes `piece` wide (so with a seam every `piece` units).
    static std::string groundRow(float from, float to, float piece = 2.0f, float y = -3.7f) {
        std::string xml;
        for (float x = from; x < to; x += piece)
            xml += "<object name=\"Ground\" at=\"" + std::to_string(x + piece / 2) + " " + std::to_string(y) +
                   "\"><BoxCollider size=\"" + std::to_string(piece) + " 0.5\"/></object>\n";
        return xml;
    }

    Object& hero() { return *world().find("Hero"); }
    PlatformerCharacter2D& motor() { return *hero().get<PlatformerCharacter2D>(); }
    Platformer2DUserControl& control() { return *hero().get<Platformer2DUserControl>(); }
    Rigidbody& body() { return *hero().get<Rigidbody>(); }
    RunJournal& journal() { return *world().find("GUI")->get<RunJournal>(); }
    HeroGameState& record() { return GameManagerScript::Instance()->heroGameState; }
    glm::vec3 at() { return hero().transform().position(); }

    /// Holds a key for `n` frames, then lets it go.
    void hold(KeyCode key, int n) {
        hands.keyDown(key);
        frames(n);
        hands.keyUp(key);
        frames(1);
    }
    void tap(KeyCode key) { hold(key, 1); }
    /// Runs until the hero has stood on ground for a few frames (at most `limit` frames); false if it never did.
    bool settle(int limit = 120) {
        int standing = 0;
        for (int i = 0; i < limit && standing < 5; ++i) {
            frames(1);
            standing = motor().grounded ? standing + 1 : 0;
        }
        return standing >= 5;
    }

    void TearDown() override {
        world_.reset();
        animation_.reset();
        ControlsFixture::TearDown();
    }

    HandSource hands;
    std::unique_ptr<AnimationSystem> animation_;
    /// Set before play: the game's content is found too.
    bool gameContent = false;
};

}  // namespace zarn::test
