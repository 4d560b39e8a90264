#pragma once

#include <string>

#include "CoreFixture.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/render/TextRenderer.h"
#include "progression/Register.h"
#include "progression/currency/PointsManager.h"

namespace zarn::test {

/// The game manager and a scene "Scene" holding a currency bar with every part the bar looks for; the clock stands
/// at 10 March, noon, and moves only with pass().
class CurrencyFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        registerRenderComponents();
        registerPhysicsComponents();
        registerAnimationComponents();
        registerProgressionComponents();
        write("Bar.xml", R"(<object name="PointsFieldsManager">
  <PointsManager Points="Points" SlotMachine="slotMachineClicked"/>
  <object name="Points"><ScreenRelativePosition verticalMargin="0"/>
    <object name="GuiText">
      <object name="PointsAmount"><TextRenderer text="?"/></object>
      <object name="DiamondsAmount"><TextRenderer text="?"/></object>
    </object>
    <object name="goToShop"><ButtonClick/></object>
  </object>
  <object name="slotMachineClicked"><ScreenRelativePosition verticalEdge="RIGHT"/>
    <object name="eggPic"/>
    <object name="kolko"><SpriteRenderer/></object>
    <object name="GuiText">
      <object name="losCount"><TextRenderer/></object>
      <object name="TimeLeft"><TextRenderer text="template"/></object>
    </object>
    <object name="free"/>
  </object>
</object>)");
        write("Scenes/Scene.xml", R"(<scene><object name="PointsFieldsManager" from="Bar"/></scene>)");
        write("Scenes/RunnerScene.xml", R"(<scene><object name="PointsFieldsManager" from="Bar"/></scene>)");
        write("Scenes/Empty.xml", "<scene/>");
        content();
        manager_ = &startManager();
        world().addSystem(animation_);
    }
    void TearDown() override {
        if (world_) world().removeSystem(animation_);
        CoreFixture::TearDown();
    }

    virtual void content() {}

    /// Loads a scene with a bar and lets it start; the bar of that scene.
    PointsManager& openBar(const std::string& scene = "Scene") {
        world().loadSceneNow(scene);
        frames(1);
        return *world().find("PointsFieldsManager")->get<PointsManager>();
    }
    /// Game time and the local clock move on together, a frame at a time.
    void pass(double seconds) {
        const float dt = 1.0f / 60.0f;
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            clock_.advance(dt);
            world().frame(dt);
        }
    }
    std::string text(const char* path) {
        Object* o = world().find("PointsFieldsManager")->child(path);
        return o->get<TextRenderer>()->text;
    }

    HeroGameState& hero() { return manager_->heroGameState; }
    GameManagerScript* manager_ = nullptr;
    AnimationSystem animation_;
};

}  // namespace zarn::test
