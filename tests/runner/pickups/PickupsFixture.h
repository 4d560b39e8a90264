#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "PointerFixture.h"
#include "core/scenes/GUIController.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/Register.h"
#include "platform/animation/Register.h"
#include "platform/audio/Register.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/render/Renderer.h"
#include "progression/Register.h"
#include "runner/Register.h"

namespace zarn::test {

/// Notes the clicks it receives as the scene's controller.
class ClickLog final : public GUIController {
public:
    static void describe(Schema<ClickLog>&) {}
    void ButtonClick(std::string name) override { clicks.push_back(std::move(name)); }
    std::vector<std::string> clicks;

private:
    void onEnable() override { Instance = this; }
};

/// A run's world without its controller: the game manager, physics, a renderer that draws nothing over a
/// 1280 x 720 screen seen by a camera of size 5 at the origin (72 pixels a world unit), input in the mode the
/// test asks for, the pickups registered and a sheet "Test" of plain rectangles, 100 pixels a world unit: "bar"
/// 100 x 200 and "icon" 80 x 80, both pivoted at their middle.
class PickupsFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        registerPhysicsComponents();
        registerRenderComponents();
        registerAnimationComponents();
        registerAudioComponents();
        registerCoreUiComponents();
        registerProgressionComponents();
        registerRunnerComponents();
        ComponentType::add<ClickLog>("ClickLog");
        write("atlases/Test.png", "");  // never drawn: the renderer here draws nothing
        write("atlases/Test.xml", R"(<atlas width="512" height="256" image="Test.png">
  <sprite name="bar" x="0" y="0" w="100" h="200" pivotX="50" pivotY="100" ppu="100"/>
  <sprite name="icon" x="100" y="0" w="80" h="80" pivotX="40" pivotY="40" ppu="100"/>
  <sprite name="icon2" x="200" y="0" w="80" h="80" pivotX="40" pivotY="40" ppu="100"/>
</atlas>)");
        write("Ads/RewardAds.xml", R"(<object name="RewardAds"><RewardAds/></object>)");
        write("Audio/Sounds.xml", R"(<object name="Sounds"/>)");  // no device: the channels play silence
        content();
        manager_ = &startManager();
        manager_->LoadSounds();
        physics_ = std::make_unique<Physics>();
        world().addSystem(*physics_);
        renderer_ = std::make_unique<Renderer>(glm::ivec2(1280, 720));
        world().addSystem(*renderer_);
        build(R"(<object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5"/></object>)");
        play(InputMode::Keys);
    }
    void TearDown() override {
        world_.reset();
        input_.reset();
        physics_.reset();
        renderer_.reset();
        CoreFixture::TearDown();
    }

    /// Writes the test's content files, before the world indexes them.
    virtual void content() {}

    HeroGameState& hero() { return manager_->heroGameState; }
    GameManagerScript& manager() { return *manager_; }

    void play(InputMode mode) {
        if (input_) world().removeSystem(*input_);
        input_.reset();
        source_ = std::make_unique<TestInputSource>(mode == InputMode::Touch);
        input_ = std::make_unique<Input>(*source_, mode);
        world().addSystem(*input_);
    }
    static glm::vec2 pixel(glm::vec2 at) { return glm::vec2(640.0f, 360.0f) + at * 72.0f; }
    void push(InputEvent e) { source_->pending.push_back(e); }

    /// Runs frames of 1/60 s until `seconds` of real time have passed.
    void run(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    /// Runs frames until `done` holds, for at most `limit` seconds of real time; the seconds it took.
    template <class Done>
    float runUntil(Done done, float limit) {
        const double begun = world().time().realTime;
        while (!done() && world().time().realTime - begun < limit) frames(1);
        return static_cast<float>(world().time().realTime - begun);
    }
    float gameTime() const { return static_cast<float>(world_->time().time); }

    GameManagerScript* manager_ = nullptr;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<TestInputSource> source_;
    std::unique_ptr<Input> input_;
};

}  // namespace zarn::test
