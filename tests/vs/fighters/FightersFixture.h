#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SoundFixture.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "vs/fighters/Register.h"

namespace zarn::test {

/// The battle's controller as the fighters and signs see it: it notes every report it receives, and its
/// "isMissHit" is set by the test.
class ControllerProbe final : public Component {
public:
    static void describe(Schema<ControllerProbe>& s) {
        s.field("isMissHit", &ControllerProbe::isMissHit)
            .method("SecondAttack", &ControllerProbe::SecondAttack)
            .method("NextRound", &ControllerProbe::NextRound)
            .method("VSPowerAttack", &ControllerProbe::VSPowerAttack)
            .method("ShowEndScreen", &ControllerProbe::ShowEndScreen)
            .method("PlayMusic", &ControllerProbe::PlayMusic)
            .method("Shake", &ControllerProbe::Shake);
    }
    void SecondAttack(bool isHero) { calls.push_back(std::string("SecondAttack ") + (isHero ? "true" : "false")); }
    void NextRound() { calls.push_back("NextRound"); }
    void VSPowerAttack() { calls.push_back("VSPowerAttack"); }
    void ShowEndScreen(bool isWin) { calls.push_back(std::string("ShowEndScreen ") + (isWin ? "true" : "false")); }
    void PlayMusic() { calls.push_back("PlayMusic"); }
    void Shake(float duration, float amount, float decrease) { shakes.push_back({duration, amount, decrease}); }

    bool isMissHit = false;
    std::vector<std::string> calls;
    std::vector<std::vector<float>> shakes;
};

/// A world with the game manager, the animation system and a loopback sound device, a main camera carrying the
/// controller probe, and a small fighter of the test's own: "Fighter" (a body sprite on a root that also draws a
/// shadow), whose attack lands at 0.2 s and ends at 0.45 s and whose death ends at 0.6 s; "Group" holds three of
/// them. The scene's blood splashes ("BloodController", with "blood_1" and "blood_2") are there too.
class FightersFixture : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        registerRenderComponents();
        registerPhysicsComponents();
        registerAnimationComponents();
        registerVsFightersComponents();
        ComponentType::add<ControllerProbe>("VSGameController");
        write("atlases/Test.png", "");  // never drawn
        write("atlases/Test.xml", R"(<atlas width="512" height="256" image="Test.png">
  <sprite name="body" x="0" y="0" w="100" h="100" pivotX="50" pivotY="100" ppu="100"/>
  <sprite name="bar" x="0" y="120" w="200" h="20" pivotX="100" pivotY="10" ppu="100"/>
  <sprite name="sign" x="220" y="0" w="100" h="50" pivotX="50" pivotY="25" ppu="100"/>
  <sprite name="boss" x="220" y="60" w="100" h="50" pivotX="50" pivotY="25" ppu="100"/>
</atlas>)");
        write("Fighter/Idle.xml", R"(<clip length="1" loop="true">
  <curve path="body" property="scale.y">0 1; 0.5 1.05; 1 1</curve></clip>)");
        write("Fighter/Attack.xml", R"(<clip length="0.5">
  <curve path="body" property="x">0 0; 0.2 0.8; 0.5 0</curve>
  <event time="0.2" call="AnimatorShowBlood"/><event time="0.45" call="AnimatorAttackEnd"/></clip>)");
        write("Fighter/Death.xml", R"(<clip length="0.6">
  <curve path="body" property="rotation">0 0; 0.6 90</curve><event time="0.6" call="AnimatorDeathEnd"/></clip>)");
        write("Fighter/Fighter.xml", R"(<controller>
  <trigger name="Attack1"/> <trigger name="Death"/>
  <layer name="Body" default="Idle">
    <state name="Idle" clip="Idle"/> <state name="Attack" clip="Attack"/> <state name="Death" clip="Death"/>
    <transition from="Idle" to="Attack" when="Attack1" fade="0.05"/>
    <transition from="Attack" to="Idle" exit="0.95" fade="0.05"/>
    <transition from="any" to="Death" when="Death" fade="0.05" interrupt="true"/>
  </layer>
</controller>)");
        write("Fighter.xml", R"(<object name="Fighter" tag="Enemy">
  <SpriteRenderer sprite="Test/body" order="1"/>
  <VSCharacterController/>
  <Animator controller="Fighter/Fighter"/>
  <object name="body"><SpriteRenderer sprite="Test/body" order="3"/></object>
</object>)");
        write("Group.xml", R"(<object name="Group" tag="Enemy">
  <VSCharacterGroupController enemyArray="Back, Middle, Front"/>
  <object name="Back" from="Fighter" at="1 0"/>
  <object name="Middle" from="Fighter" at="0 0"/>
  <object name="Front" from="Fighter" at="-1 0"/>
</object>)");
        write("Blood/Show.xml", R"(<clip length="0.3"><curve property="scale">0 0.5; 0.3 1</curve></clip>)");
        write("Blood/Blood.xml", R"(<controller><layer name="Base" default="hidden">
  <state name="hidden"/> <state name="show" clip="Show"/>
</layer></controller>)");
        content();
        writeBank({{"Effect", "VekkS1Roar_1"},
                   {"Effect", "VekkRoar_3"},
                   {"Effect", "vsVekkDead"},
                   {"Effect", "VSBigVekk_1"},
                   {"Effect", "VSBigVekk_2"},
                   {"Effect", "JawSnap"},
                   {"Effect", "ClawSound_1"},
                   {"Effect", "Blood1"},
                   {"Effect", "Blood2"},
                   {"Effect", "Blood3"},
                   {"Effect", "Blood4"},
                   {"Effect", "Poof"}});
        for (const auto& [name, hz] : tones()) writeTone(name, hz, 0.5);
        std::vector<std::filesystem::path> roots{root_};
        for (const auto& more : moreRoots()) roots.push_back(more);
        assets_ = std::make_unique<Assets>(roots);
        world_ = std::make_unique<World>(*assets_);
        manager_ = &loadedManager();
        animation_ = std::make_unique<AnimationSystem>();
        world().addSystem(*animation_);
        camera_ = &build(R"(<object name="Main Camera" tag="MainCamera"><VSGameController/></object>)");
        build(R"(<object name="BloodController">
  <BloodController bloodArray="blood_1, blood_2"/>
  <object name="blood_1"><Animator controller="Blood/Blood"/></object>
  <object name="blood_2"><Animator controller="Blood/Blood"/></object>
</object>)");
    }
    void TearDown() override {
        if (animation_) world().removeSystem(*animation_);
        SoundFixture::TearDown();
    }
    /// More files for a test, written before the world is made.
    virtual void content() {}
    /// Asset roots behind the test's own files.
    virtual std::vector<std::filesystem::path> moreRoots() const { return {}; }

    /// The frequency each sound of the bank plays at, so that a test can hear which one played.
    static std::vector<std::pair<std::string, double>> tones() {
        return {{"VekkS1Roar_1", 300}, {"VekkRoar_3", 400}, {"vsVekkDead", 500},  {"VSBigVekk_1", 600},
                {"VSBigVekk_2", 700},  {"JawSnap", 800},    {"ClawSound_1", 900}, {"Blood1", 1000},
                {"Blood2", 1000},      {"Blood3", 1000},    {"Blood4", 1000},     {"Poof", 1100}};
    }
    static double toneOf(const std::string& name) {
        for (const auto& [n, hz] : tones())
            if (n == name) return hz;
        return 0;
    }

    ControllerProbe& probe() { return *camera_->get<ControllerProbe>(); }
    HeroGameState& hero() { return manager_->heroGameState; }
    /// A copy of a template in the scene, started.
    Object& place(const std::string& path) {
        Object& made = instantiate(world().assets().requireTemplate(path));
        frames(1);
        return made;
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    GameManagerScript* manager_ = nullptr;
    std::unique_ptr<AnimationSystem> animation_;
    Object* camera_ = nullptr;
};

}  // namespace zarn::test
