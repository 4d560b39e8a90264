#pragma once

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/state/IRunListener.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Register.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Register.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Register.h"
#include "platform/scene/Layers.h"
#include "runner/camera/Camera2DFollow.h"
#include "runner/camera/Register.h"
#include "runner/enemies/Register.h"
#include "runner/hero/CharacterBehaviourScript.h"
#include "runner/hero/PlatformerCharacter2D.h"
#include "runner/hero/Register.h"
#include "runner/run/Register.h"

namespace zarn::test {

/// What the probe below heard, in order: "GameOver 2.0@<seconds>", ...
inline std::vector<std::string>& heard() {
    static std::vector<std::string> lines;
    return lines;
}

inline std::string at(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "@%.2f", seconds);
    return text;
}

/// The seconds a line of heard() was noted at.
inline double timeOf(const std::string& line) { return std::stod(line.substr(line.find('@') + 1)); }
/// A line without its time.
inline std::string what(const std::string& line) { return line.substr(0, line.find('@')); }

/// Listens in the run controller's place for what the hero's run rules report.
class RunProbe final : public Component, public IRunListener {
public:
    static void describe(Schema<RunProbe>&) {}
    void RunBarFilledUp() override {}
    void ChasingEnd() override {}
    void ToughSkinEffect() override {}
    void GameOver(float delay, bool isBlood) override {
        heard().push_back("GameOver " + std::to_string(delay).substr(0, 3) + (isBlood ? " blood" : "") +
                          at(World::current().time().time));
    }
};

/// A run's world for the enemies: physics without gravity unless a test asks for it (layer 8 is "Ground"), the
/// game manager with an empty sound bank and a hero of 10 life points, a main camera at the origin, a listener in
/// the run controller's place on "GUI" and a hero tagged "Hero" with its motor and collision component (no body:
/// it stands where it is put). Tests place them and build their enemies from XML.
class EnemiesFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        heard().clear();
        registerPhysicsComponents();
        registerRenderComponents();
        registerAnimationComponents();
        registerRunnerEnemiesComponents();
        registerRunnerHeroComponents();
        registerRunnerCameraComponents();
        registerRunnerRunComponents();
        ComponentType::add<RunProbe>("RunProbe");
        Layers::define(8, "Ground");
        write("Audio/Sounds.xml", R"(<object name="Sounds"/>)");
        write("Anim/Idle.xml", R"(<clip length="1" loop="true"/>)");
        write("Anim/Creature.xml", R"(<controller>
  <bool name="Ground"/> <float name="vSpeed"/> <float name="Speed"/> <bool name="Stop"/> <bool name="Death"/>
  <trigger name="Attack"/> <trigger name="Roar"/>
  <layer default="Idle"><state name="Idle" clip="Idle"/></layer>
</controller>)");
        content();
        physics_ = std::make_unique<Physics>();
        world().addSystem(*physics_);
        physics_->setGravity({0, 0});
        manager_ = &startManager();
        manager_->LoadSounds();
        manager_->heroGameState.currentLifePoints = 10;
        camera_ = &build(R"(<object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera/></object>)");
        if (withRunController()) build(R"(<object name="GUI"><RunProbe/></object>)");
        hero_ =
            &build(R"(<object name="Hero" tag="Hero"><PlatformerCharacter2D/><CharacterBehaviourScript/></object>)");
    }
    void TearDown() override {
        CoreFixture::TearDown();
        physics_.reset();
    }

    /// Writes more content before the world is made.
    virtual void content() {}
    /// Whether the fixture puts its listener on "GUI" (a test that brings the real controller says no).
    virtual bool withRunController() { return true; }

    /// Runs frames for `s` seconds of game time, or for as many frames as 20 times that at full speed when the
    /// game slows down or stands still meanwhile.
    void run(double s) {
        const double until = world().time().time + s - 1e-6;
        const int most = static_cast<int>(s * 60 * 20) + 2;
        for (int i = 0; i < most && world().time().time < until; ++i) frames(1);
    }
    double now() { return world().time().time; }
    PlatformerCharacter2D& motor() { return *hero_->get<PlatformerCharacter2D>(); }
    int lifePoints() { return manager_->heroGameState.currentLifePoints; }
    Animator& animatorOf(Object& o) { return *o.get<Animator>(); }

    std::unique_ptr<Physics> physics_;
    GameManagerScript* manager_ = nullptr;
    Object* camera_ = nullptr;
    Object* hero_ = nullptr;
};

}  // namespace zarn::test
