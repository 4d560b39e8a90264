#pragma once

#include <memory>
#include <string>
#include <vector>

#include <sstream>
#include "CoreFixture.h"
#include "PointerFixture.h"
#include "core/input/ControlsSwitchDialog.h"
#include "core/scenes/GUIController.h"
#include "core/scenes/ScreenFaderController.h"
#include "menus/Register.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Register.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/render/Renderer.h"
#include "progression/Register.h"
#include "progression/adverts/RewardAds.h"
#include "runner/Register.h"
#include "tutorials/Register.h"
#include "vs/combat/Register.h"
#include "vs/combat/VSModel.h"
#include "vs/fighters/IVSCharacter.h"
#include "vs/fighters/Register.h"
#include "vs/games/Game.h"
#include "vs/scene/Register.h"
#include "vs/scene/VSGameController.h"

namespace zarn::test {

/// What the battle's pieces were asked to do, in order ("hero Attack", "enemy Death", "top Show" ...).
inline std::vector<std::string>& battleLog() {
    static std::vector<std::string> lines;
    return lines;
}

/// A fighter of the tests' own: it does what it is told at once and notes it, and the test plays its clips'
/// events by calling the controller.
class FixtureFighter final : public IVSCharacter {
public:
    static void describe(Schema<FixtureFighter>& s) {
        s.field("label", &FixtureFighter::label).method("VSPowerAttack", &FixtureFighter::VSPowerAttack);
    }
    bool IsHero() const override { return label == "hero"; }
    void IsHero(bool) override {}
    int Score() const override { return 0; }
    void Score(int) override {}
    void PrepareToFight() override { note("PrepareToFight"); }
    void PauseAnimationSpeed(bool) override { note("PauseAnimationSpeed"); }
    void Attack(bool, bool first) override { note(first ? "Attack first" : "Attack counter"); }
    void Death() override { note("Death"); }
    void SetAnimationSpeed(float speed) override { note("speed " + std::to_string(static_cast<int>(speed))); }
    void VSPowerAttack() { note("VSPowerAttack"); }
    std::string label;

private:
    void note(const std::string& what) { battleLog().push_back(label + " " + what); }
};

/// Notes the messages that the controller sends to the scene's bars, signs, popups, texts and games.
class Probe final : public Component {
public:
    static void describe(Schema<Probe>& s) {
        s.field("label", &Probe::label)
            .method("StartPos", &Probe::StartPos)
            .method("Show", &Probe::Show)
            .method("Hide", &Probe::Hide)
            .method("show", &Probe::show)
            .method("hide", &Probe::hide)
            .method("setCurrentValue", &Probe::setCurrentValue);
    }
    void StartPos() { note("StartPos"); }
    void Show() { note("Show"); }
    void Hide() { note("Hide"); }
    void show() { note("show"); }
    void hide() { note("hide"); }
    void setCurrentValue(float v) {
        value = v;
        note("value");
    }
    std::string label;
    float value = -1;

private:
    void note(const std::string& what) { battleLog().push_back(label + " " + what); }
};

/// A mini-game of the tests' own: it notes when its round starts and when the VS power cancels it.
class FixtureGame final : public Game {
public:
    static void describe(Schema<FixtureGame>& s) { s.field("label", &FixtureGame::label); }
    void CancelGame() override {
        battleLog().push_back(label + " cancel");
        object().setActive(false);
    }
    std::string label;

private:
    void onEnable() override { battleLog().push_back(label + " on"); }
};

/// A battle scene of the tests' own: the controller on the main camera with the fight's difficulty, the six
/// dialogs under "GUI", the containers, bars, signs and popups as probes, two mini-games as probes, the game's
/// fader, and fighters of the tests' own behind the enemy and hero resources. The game's assets stand behind
/// the test's files (the fader, the advert flow, the reward panels, the sound bank).
class BattleFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        battleLog().clear();
        registerRenderComponents();
        registerPhysicsComponents();
        registerAnimationComponents();
        registerProgressionComponents();
        registerRunnerComponents();
        registerTutorialsComponents();
        registerMenusComponents();
        registerVsSceneComponents();
        registerVsCombatComponents();
        registerVsFightersComponents();
        ComponentType::add<FixtureFighter>("FixtureFighter");
        ComponentType::add<Probe>("Probe");
        ComponentType::add<FixtureGame>("FixtureGame");
        for (int n = 1; n <= 8; ++n)
            write("VSEnemies/VS_Enemy" + std::to_string(n) + ".xml",
                  "<object name=\"VS_Enemy" + std::to_string(n) +
                      "\" tag=\"Enemy\" at=\"0.5 0.25\" scale=\"1.5\"><FixtureFighter label=\"enemy\"/></object>");
        for (const char* land : {"Maroko", "Nigeria", "Sahara", "Algieria", "Chad", "Sudan", "Sawanna"})
            write(std::string("VSBackgrounds/bgVS_") + land + ".xml",
                  std::string("<object name=\"bgVS_") + land + "\" at=\"0 0 5\"/>");
        for (int n = 1; n <= 5; ++n)
            write("HeroStates/VS_ZarnState" + std::to_string(n) + ".xml",
                  "<object name=\"VS_ZarnState" + std::to_string(n) +
                      "\" at=\"-0.5 0\"><FixtureFighter label=\"hero\"/></object>");
        GameManagerScript::CurrentLevelNumber = 3;
        GameManagerScript::CURRENT_VS_ENEMY = 2;
        GameManagerScript::BOSS_VS = 0;
        GameManagerScript::IsResumedOrRessurect = true;
    }
    void TearDown() override {
        world_.reset();
        input_.reset();
        animation_.reset();
        physics_.reset();
        CoreFixture::TearDown();
    }

    /// The scene's file.
    void writeScene() {
        write("Scenes/Battle.xml", R"(<scene>
  <object name="Clock"><IndependentTime/></object>
  <object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5.2"/>
    <VSDifficultLevel/>
    <VSGameController gamesArray="/GameA, /GameB"/>
    <object name="ScreenFader" from="ScreenFader" tag="fader"/>
    <object name="GUI" at="0 0 10">
      <object name="PauseDialog" active="false"/>
      <object name="SettingsDialog" active="false"/>
      <object name="WinDialog" active="false"/>
      <object name="GameOverDialog" active="false"/>
      <object name="ResurrectionDialog" active="false"/>
      <object name="LowVSPowerDialog" active="false"/>
    </object>
  </object>
  <object name="ButtonPause"/>
  <object name="Placeholder" tag="Enemy"/>
  <object name="HeroContainer" at="-4 -2.6"/>
  <object name="EnemyContainer" at="4 -2.6"/>
  <object name="TopBarContainer"><Probe label="top"/></object>
  <object name="CriticTextContainer"><Probe label="critic"/></object>
  <object name="MissTextContainer"><Probe label="miss"/></object>
  <object name="SuperAttackTextContainer"><Probe label="super"/></object>
  <object name="EndImgContainer"><object name="WinSign" active="false"/></object>
  <object name="VS_heroLifeBar"><Probe label="heroBar"/></object>
  <object name="VS_enemyLifeBar"><Probe label="enemyBar"/></object>
  <object name="vsSign"/>
  <object name="WinText"><Probe label="winText"/></object>
  <object name="GameA" active="false"><FixtureGame label="gameA"/></object>
  <object name="GameB" active="false"><FixtureGame label="gameB"/></object>
</scene>)");
    }

    /// Writes the scene, makes the world over the files written so far and starts the game manager, with the
    /// first battle's tutorials seen (unless `firstBattle`) and no adverts.
    GameManagerScript& prepare(bool firstBattle = false) {
        writeScene();
        assets_ = std::make_unique<Assets>(std::vector<std::filesystem::path>{root_, ZARN_ASSETS_DIR, ZARN_BAKED_DIR});
        world_ = std::make_unique<World>(*assets_);
        physics_ = std::make_unique<Physics>();
        world().addSystem(*physics_);
        animation_ = std::make_unique<AnimationSystem>();
        world().addSystem(*animation_);
        source_ = std::make_unique<TestInputSource>(false);
        input_ = std::make_unique<Input>(*source_, InputMode::Keys);
        world().addSystem(*input_);
        GameManagerScript& manager = startManager();
        manager.heroGameState.vsTutorialShownFirstTime = firstBattle;
        manager.heroGameState.isAdvertisementAllowed = false;
        return manager;
    }
    /// Loads the battle and runs its first frame.
    VSGameController& enter() {
        world().loadSceneNow("Battle");
        frames(1);
        return controller();
    }
    VSGameController& open(bool firstBattle = false) {
        prepare(firstBattle);
        return enter();
    }

    VSGameController& controller() { return *world().findOfType<VSGameController>(); }
    HeroGameState& hero() { return GameManagerScript::Instance()->heroGameState; }
    Object* find(const std::string& name) { return world().find(name); }
    bool shown(const std::string& path) {
        Object* o = world().findPath(path);
        return o && o->activeSelf();
    }
    /// Runs `s` seconds of frames.
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    /// How many logged lines equal `line`.
    static int count(const std::string& line) {
        int n = 0;
        for (const auto& l : battleLog()) n += l == line;
        return n;
    }
    static bool logged(const std::string& line) { return count(line) > 0; }
    /// Plays the entrance to the first round.
    void toFirstRound() { seconds(3.1f); }
    /// Where the fader is changing to ("" when it is not).
    std::string leavingTo() {
        auto* fader = world().findWithTag("fader")->get<ScreenFaderController>();
        return fader->sceneClosing ? fader->nextScene : "";
    }
    /// The round under way: the game that was switched on last ("" for none).
    static std::string lastGame() {
        for (auto it = battleLog().rbegin(); it != battleLog().rend(); ++it)
            if (it->size() > 3 && it->substr(it->size() - 3) == " on") return it->substr(0, it->size() - 3);
        return "";
    }
    void releaseEscape() {
        source_->pending.push_back(InputEvent::keyDown(KeyCode::Escape));
        frames(1);
        source_->pending.push_back(InputEvent::keyUp(KeyCode::Escape));
        frames(1);
    }

    std::unique_ptr<Physics> physics_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<TestInputSource> source_;
    std::unique_ptr<Input> input_;
};

}  // namespace zarn::test
