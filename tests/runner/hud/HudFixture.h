#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "core/input/IndependentTime.h"
#include "core/scenes/GUIController.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "progression/Register.h"
#include "progression/adverts/AdsManager.h"
#include "runner/hud/Register.h"

namespace zarn::test {

/// The run controller as the display's dialogs see it: it notes the button names it receives.
class ClickLog final : public GUIController {
public:
    static void describe(Schema<ClickLog>&) {}
    void ButtonClick(std::string name) override { clicks.push_back(std::move(name)); }
    std::vector<std::string> clicks;
};

/// A bar's shaker as the display drives it: it notes each switch.
class ShakeProbe final : public Component {
public:
    static void describe(Schema<ShakeProbe>& s) { s.method("ShakeActive", &ShakeProbe::ShakeActive); }
    void ShakeActive(bool on) { switches.push_back(on); }
    std::vector<bool> switches;
};

/// The game manager, the animation system and the real-time clock in a scene, with the display's components and
/// plain heart and clock clips under "Hud/".
class HudFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        registerRenderComponents();
        registerPhysicsComponents();
        registerAnimationComponents();
        registerProgressionComponents();
        registerRunnerHudComponents();
        ComponentType::add<ClickLog>("ClickLog");
        ComponentType::add<ShakeProbe>("ShakeProbe");
        write("Hud/HearLifePointIdle.xml", R"(<clip length="1" loop="true">
  <curve path="full" property="scale">0 1; 0.5 1.05; 1 1</curve></clip>)");
        write("Hud/HearLifePointBreak.xml", R"(<clip length="0.4">
  <curve path="full" property="active">0 false</curve></clip>)");
        write("Hud/Clock.xml", R"(<clip length="1">
  <curve path="hand" property="rotation">0 0; 1 -360</curve><event time="1" call="AnimatorEndTime"/></clip>)");
        write("atlases/Test.png", "");  // never drawn
        write("atlases/Test.xml", R"(<atlas width="512" height="256" image="Test.png">
  <sprite name="bar" x="0" y="0" w="200" h="20" pivotX="100" pivotY="10" ppu="100"/>
  <sprite name="track" x="0" y="40" w="400" h="80" pivotX="200" pivotY="40" ppu="100"/>
  <sprite name="knob" x="0" y="120" w="50" h="50" pivotX="25" pivotY="25" ppu="100"/>
</atlas>)");
        content();
        manager_ = &startManager();
        animation_ = std::make_unique<AnimationSystem>();
        world().addSystem(*animation_);
        build(R"(<object name="Clock"><IndependentTime/></object>)");
    }
    void TearDown() override {
        if (animation_) world().removeSystem(*animation_);
        CoreFixture::TearDown();
    }
    virtual void content() {}

    HeroGameState& hero() { return manager_->heroGameState; }
    /// Starts the advertising layer with consent given, adverts of `mode`.
    AdsManager& adverts(AdvertsMode mode) {
        CoreServices::current().adverts = mode;
        auto& layer = *dynamic_cast<AdsManager*>(IAdsManager::Instance());
        layer.package().storeConsent(true);
        layer.SplashScreenInit(nullptr, 0.5f, false, 45.0f, false);
        return layer;
    }
    void seconds(float s, float dt = 1.0f / 60.0f) { frames(static_cast<int>(s / dt + 0.5f), dt); }

    GameManagerScript* manager_ = nullptr;
    std::unique_ptr<AnimationSystem> animation_;
};

}  // namespace zarn::test
