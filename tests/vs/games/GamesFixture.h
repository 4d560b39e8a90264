#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../GameReports.h"
#include "CoreFixture.h"
#include "PointerFixture.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Register.h"
#include "platform/audio/Register.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentType.h"
#include "vs/combat/VSDifficultLevel.h"
#include "vs/combat/VSModel.h"
#include "vs/fighters/VSBarScript.h"
#include "vs/games/GamePowerBarController.h"
#include "vs/games/GameQuickTap.h"
#include "vs/games/ProgressCircleAnimator.h"
#include "vs/games/ProgressCircleController.h"
#include "vs/games/Register.h"

namespace zarn::test {

/// A battle reduced to what the games meet: the main camera (size 5 at the origin of a 1280 x 720 screen, 72 pixels
/// a world unit) with a log of reports, the hero under "HeroContainer", the scene's "PowerBar" and both games in
/// containers of their own, inactive until a test starts a round. The quick tap has seven ring slots on a row at
/// x = -4.5, -3 ... 4.5; a ring's "Loading" lasts 1 s and ends with its event. Containers play "GameContainerShow"
/// and "GameContainerHide". Core services (the game's random stream, the log) are there; the game manager is not.
/// The game's assets stand behind the test's files, so that a scene may hold the real templates too.
class GamesFixture : public CoreFixture {
protected:
    static constexpr int slots = 7;
    static float slotX(int i) { return -4.5f + 1.5f * static_cast<float>(i); }

    void SetUp() override {
        CoreFixture::SetUp();
        registerRenderComponents();
        registerPhysicsComponents();
        registerAnimationComponents();
        registerAudioComponents();
        ComponentType::add<VSBarScript>("VSBarScript");
        registerVsGamesComponents();
        ComponentType::add<ReportLog>("ReportLog");
        ComponentType::add<HeroLog>("HeroLog");
        writeContent();
        writeRealScene();
        // The game's own content and baked art stand behind the test's files.
        assets_ = std::make_unique<Assets>(std::vector<std::filesystem::path>{root_, ZARN_ASSETS_DIR, ZARN_BAKED_DIR});
        world_ = std::make_unique<World>(*assets_);
        physics_ = std::make_unique<Physics>();
        world().addSystem(*physics_);
        renderer_ = std::make_unique<Renderer>(glm::ivec2(1280, 720));
        world().addSystem(*renderer_);
        animation_ = std::make_unique<AnimationSystem>();
        world().addSystem(*animation_);
        source_ = std::make_unique<TestInputSource>(false);
        input_ = std::make_unique<Input>(*source_, InputMode::Keys);
        world().addSystem(*input_);
        VSModel::ATTACK_EFFECTIVNESS_HERO = 1.0f;
        level(VSDifficultLevel::gamesDifficultLevel::normal);
        world().loadSceneNow("Battle");
        frames(1);
    }
    void TearDown() override {
        world_.reset();
        input_.reset();
        animation_.reset();
        renderer_.reset();
        physics_.reset();
        CoreFixture::TearDown();
    }

    void writeContent() {
        write("atlases/Test.png", "");  // never drawn: nothing here draws
        write("atlases/Test.xml", R"(<atlas width="1024" height="256" image="Test.png">
  <sprite name="bar" x="0" y="0" w="600" h="30" pivotX="300" pivotY="15" ppu="100"/>
  <sprite name="ring" x="0" y="40" w="100" h="100" pivotX="50" pivotY="50" ppu="100"/>
</atlas>)");
        write("Container.xml", R"(<controller><layer name="Base" default="GameContainerHide">
  <state name="GameContainerShow" clip="Show"/><state name="GameContainerHide" clip="Hide"/></layer></controller>)");
        write("Show.xml", R"(<clip length="0.5"><curve property="scale">0 0.2; 0.5 1</curve></clip>)");
        write("Hide.xml", R"(<clip length="0.5"><curve property="scale">0 1; 0.5 0</curve></clip>)");
        write("Ring.xml", R"(<controller><layer name="Base" default="Idle">
  <state name="Idle" clip="RingIdle"/><state name="Loading" clip="RingLoading"/>
  <state name="PawAttack" clip="RingPaw"/></layer></controller>)");
        write("RingIdle.xml", R"(<clip length="1" loop="true"><curve property="scale">0 1; 1 1</curve></clip>)");
        write("RingLoading.xml", R"(<clip length="1"><curve property="scale">0 1; 1 1.2</curve>
  <event time="1" call="AnimatorFullProgress"/></clip>)");
        write("RingPaw.xml", R"(<clip length="0.3"><curve property="scale">0 1.2; 0.3 1</curve></clip>)");
        std::string rings, paths;
        for (int i = 0; i < slots; ++i) {
            const std::string name = "P" + std::to_string(i);
            rings += "<object name=\"" + name + "\" tag=\"Enemy\" at=\"" + std::to_string(slotX(i)) +
                     " 0\"><CircleCollider radius=\"0.5\"/><Animator controller=\"Ring\"/><ProgressCircleAnimator/>"
                     "<SpriteRenderer sprite=\"Test/ring\"/></object>";
            paths += (i ? ", " : "") + name;
        }
        write("Scenes/Battle.xml", R"(<scene>
  <object name="Clock"><IndependentTime/></object>
  <object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5"/><ReportLog/></object>
  <object name="HeroContainer"><object name="Hero"><HeroLog/></object></object>
  <object name="PowerBarContainer" at="0 3"><Animator controller="Container"/>
    <object name="GamePowerBar" active="false"><GamePowerBarController/><AudioSource loop="true"/>
      <object name="PowerBar"><VSBarScript/><object name="BarTexture"><SpriteRenderer sprite="Test/bar"/></object></object>
    </object>
  </object>
  <object name="QuickTapContainer"><Animator controller="Container"/>
    <object name="GameQuickTap" active="false"><GameQuickTap pointsArray=")" +
                                       paths + R"("/>)" + rings + R"(</object>
  </object>
  <object name="Decoy" at="0 -3"><CircleCollider radius="0.5"/></object>
</scene>)");
    }

    /// A second scene: the game's own templates of both games, as the battle scene places them.
    void writeRealScene() {
        write("Scenes/Real.xml", R"(<scene>
  <object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5"/><ReportLog/></object>
  <object name="HeroContainer"><object name="Hero"><HeroLog/></object></object>
  <object name="PowerBarGame" from="VS/Games/PowerBarGame"/>
  <object name="QuickTapGame" from="VS/Games/QuickTapGame"/>
</scene>)");
    }

    static void level(VSDifficultLevel::gamesDifficultLevel bucket) { VSDifficultLevel::VS_DIFFICULT_LVL = bucket; }

    const std::vector<ReportLog::Entry>& reports() { return world().find("Main Camera")->get<ReportLog>()->entries; }
    int powerAttacks() { return world().find("Hero")->get<HeroLog>()->powerAttacks; }
    float& timeScale() { return world().time().scale; }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    Object& powerBarObject() { return *world().findPath("PowerBarContainer/GamePowerBar"); }
    GamePowerBarController& powerBar() { return *powerBarObject().get<GamePowerBarController>(); }
    VSBarScript& bar() { return *world().find("PowerBar")->get<VSBarScript>(); }
    Object& quickTapObject() { return *world().findPath("QuickTapContainer/GameQuickTap"); }
    GameQuickTap& quickTap() { return *quickTapObject().get<GameQuickTap>(); }
    Object& ring(int i) { return *quickTapObject().child("P" + std::to_string(i)); }
    Animator& container(const char* name) { return *world().find(name)->get<Animator>(); }

    /// Activates a game's object, as the battle controller does at the start of a round, and lets the 0.5 s of
    /// its entry pass, so that the round runs.
    void startRound(Object& game) {
        game.setActive(true);
        seconds(0.5f);
    }
    /// Indices of the rings shown now.
    std::vector<int> shownRings() {
        std::vector<int> shown;
        for (int i = 0; i < slots; ++i)
            if (ring(i).activeSelf()) shown.push_back(i);
        return shown;
    }

    static glm::vec2 pixel(glm::vec2 world) { return glm::vec2(640.0f, 360.0f) + world * 72.0f; }
    void mouseDown(glm::vec2 at) {
        source_->pending.push_back(InputEvent::mouseMove(pixel(at)));
        source_->pending.push_back(InputEvent::mouseDown(MouseButton::Left, pixel(at)));
    }
    void mouseUp(glm::vec2 at) { source_->pending.push_back(InputEvent::mouseUp(MouseButton::Left, pixel(at))); }
    /// A mouse press at a world point, seen in the next frame, and its release the frame after.
    void click(glm::vec2 at = {0.0f, -4.0f}) {
        mouseDown(at);
        frames(1);
        mouseUp(at);
        frames(1);
    }
    /// Starts the game's input again in `mode` (keys: the mouse; touch: fingers).
    void play(InputMode mode) {
        world().removeSystem(*input_);
        source_ = std::make_unique<TestInputSource>(mode == InputMode::Touch);
        input_ = std::make_unique<Input>(*source_, mode);
        world().addSystem(*input_);
    }
    void fingerDown(long long id, glm::vec2 at) { source_->pending.push_back(InputEvent::fingerDown(id, pixel(at))); }
    void fingerUp(long long id, glm::vec2 at) { source_->pending.push_back(InputEvent::fingerUp(id, pixel(at))); }

    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<TestInputSource> source_;
    std::unique_ptr<Input> input_;
};

}  // namespace zarn::test
