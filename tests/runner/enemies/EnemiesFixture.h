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
#include "runner/enemies/Register.h"

namespace zarn::test {

/// What the probes below heard, in order: "chaseKillAnim", "WaspHit@<seconds>", "setTimeSpeed 0.1", ...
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

/// The hero's side as the enemies reach it: the collision component's calls, and the motor's attack window.
class HeroProbe final : public Component {
public:
    bool isAttack = false;
    static void describe(Schema<HeroProbe>& s) {
        s.field("isAttack", &HeroProbe::isAttack)
            .method("chaseKillAnim", &HeroProbe::chaseKillAnim)
            .method("WaspHit", &HeroProbe::WaspHit)
            .method("BoneTunnelHit", &HeroProbe::BoneTunnelHit);
    }
    void chaseKillAnim() { heard().push_back("chaseKillAnim"); }
    void WaspHit() { heard().push_back("WaspHit" + at(World::current().time().time)); }
    void BoneTunnelHit(Ref<Object> tunnel) { heard().push_back("BoneTunnelHit " + tunnel->name()); }
};

/// The run controller's side: the listener's game over and the slow motion asked by name.
class RunProbe final : public Component, public IRunListener {
public:
    static void describe(Schema<RunProbe>& s) { s.method("setTimeSpeed", &RunProbe::setTimeSpeed); }
    void setTimeSpeed(float value) { heard().push_back("setTimeSpeed " + std::to_string(value).substr(0, 3)); }
    void RunBarFilledUp() override {}
    void ChasingEnd() override {}
    void ToughSkinEffect() override {}
    void GameOver(float delay, bool isBlood) override {
        heard().push_back("GameOver " + std::to_string(delay).substr(0, 3) + (isBlood ? " blood" : "") +
                          at(World::current().time().time));
    }
};

/// The following camera's side.
class CameraProbe final : public Component {
public:
    static void describe(Schema<CameraProbe>& s) {
        s.method("DelayCameraFollowTarget", &CameraProbe::DelayCameraFollowTarget);
    }
    void DelayCameraFollowTarget(float delay, int target) {
        heard().push_back("DelayCameraFollowTarget " + std::to_string(delay).substr(0, 3) + " " +
                          std::to_string(target) + at(World::current().time().time));
    }
};

/// A run's world for the enemies: physics without gravity unless a test asks for it (layer 8 is "Ground"), the
/// game manager with an empty sound bank, a main camera at the origin with the camera probe, the run controller's
/// probe on "GUI" and a hero tagged "Hero" with the hero probe. Tests place them and build their enemies from XML.
class EnemiesFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        heard().clear();
        registerPhysicsComponents();
        registerRenderComponents();
        registerAnimationComponents();
        registerRunnerEnemiesComponents();
        ComponentType::add<HeroProbe>("HeroProbe");
        ComponentType::add<RunProbe>("RunProbe");
        ComponentType::add<CameraProbe>("CameraProbe");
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
        camera_ =
            &build(R"(<object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera/><CameraProbe/></object>)");
        build(R"(<object name="GUI"><RunProbe/></object>)");
        hero_ = &build(R"(<object name="Hero" tag="Hero"><HeroProbe/></object>)");
    }
    void TearDown() override {
        CoreFixture::TearDown();
        physics_.reset();
    }

    /// Writes more content before the world is made.
    virtual void content() {}

    /// Runs frames for `s` seconds of game time.
    void run(double s) {
        const double until = world().time().time + s - 1e-6;
        while (world().time().time < until) frames(1);
    }
    double now() { return world().time().time; }
    HeroProbe& heroProbe() { return *hero_->get<HeroProbe>(); }
    Animator& animatorOf(Object& o) { return *o.get<Animator>(); }

    std::unique_ptr<Physics> physics_;
    GameManagerScript* manager_ = nullptr;
    Object* camera_ = nullptr;
    Object* hero_ = nullptr;
};

}  // namespace zarn::test
