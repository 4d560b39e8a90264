/*
 * Writes a tiny set of templates, sprites, sounds and a menu scene, starts a world on them with
 * sound and scripted keys, and clears the game state that outlives a single test. A test then
 * fills the level table, opens the scene and inspects what the widgets built, through helpers that
 * find objects by path. The table has to be filled before the scene opens, because the tiles are
 * made from it then. Names in the scene and templates are a contract with the tests, which look
 * objects and sprites up by them.
 */
#pragma once

#include <string>

#include "SoundFixture.h"
#include "core/scenes/ScreenFaderController.h"
#include "menus/main/MainMenuGUIController.h"
#include "menus/main/Register.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "progression/Register.h"

namespace zarn::test {

/// The main menu scene with its panels, its stage and level tiles (from small templates of the test's own) and its
/// fader, and no pictures worth drawing: the controller's and the widgets' own rules, with the Back key played
/// through the input layer. A test sets the level table with `complete` before it opens the menu.
class MenuFixture : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        registerRenderComponents();
        registerPhysicsComponents();
        registerProgressionComponents();
        registerMenusMainComponents();
        // All sprites share one 100x100 rectangle of the atlas and differ only in name, which is
        // enough because the tests compare names such as "T/fang", not pixels.
        std::string sprites;
        for (const char* name : {"tile", "level", "lock", "fang", "e1", "e2", "e3", "e4", "e5", "e6", "e7", "s1", "s2",
                                 "s3", "s4", "s5", "s6", "s7", "arrow"})
            sprites += std::string("<sprite name=\"") + name +
                       "\" x=\"0\" y=\"0\" w=\"100\" h=\"100\" pivotX=\"50\" pivotY=\"50\" ppu=\"100\"/>\n";
        write("atlases/T.png", "");  // never drawn
        write("atlases/T.xml", "<atlas width=\"128\" height=\"128\" image=\"T.png\">\n" + sprites + "</atlas>");
        // Child order matters: the tests read the first sprite renderer as the stage picture and
        // the second as the padlock. The counter starts as "?", so a locked tile showing "" proves
        // that the widget wrote it.
        write("Menu/StageTile.xml", R"(<object name="StageTile">
  <SpriteRenderer sprite="T/tile"/><BoxCollider size="2.6 1.8"/><ButtonClick/>
  <object name="Padlock"><SpriteRenderer/></object>
  <object name="Counter"><TextRenderer text="?"/></object>
</object>)");
        // The tests index the five sprite renderers as picture, three canines, padlock, so another
        // renderer here would shift them. The canines start as T/e1, which unlocked and locked
        // tiles keep.
        write("Menu/LevelTile.xml", R"(<object name="LevelTile">
  <SpriteRenderer sprite="T/level"/><BoxCollider size="2 2"/><ButtonClick/>
  <object name="Canine1"><SpriteRenderer sprite="T/e1"/></object>
  <object name="Canine2"><SpriteRenderer sprite="T/e1"/></object>
  <object name="Canine3"><SpriteRenderer sprite="T/e1"/></object>
  <object name="Padlock"><SpriteRenderer/></object>
  <object name="Number"><TextRenderer text=""/></object>
</object>)");
        write("Ads/RewardAds.xml", R"(<object name="RewardAds"><RewardAds/></object>)");
        write("RateUsDialog.xml", R"(<object name="RateUsDialog"/>)");
        write("PromotionPlusVersionObject.xml", R"(<object name="PromotionPlusVersionObject"/>)");
        write("TutorialsPrefab/AdsButtonTutorial.xml", R"(<object name="AdsButtonTutorial"/>)");
        // Both halves start disabled, so overlay() turns true only once something has enabled the
        // bottom one.
        write("ScreenFader.xml", R"(<object name="ScreenFader">
  <ScreenFaderController spriteTop="Top" spriteBottom="Bottom"/>
  <object name="Top"><SpriteRenderer sprite="T/tile" enabled="false"/></object>
  <object name="Bottom"><SpriteRenderer sprite="T/tile" enabled="false"/></object>
</object>)");
        // The menu wakes the mission tracker, whose panel hangs under the story/endless switch.
        write("XmlData/Missions.xml", R"(<MissionCollection><Missions><Mission id="1">
  <MissionTarget>meat</MissionTarget><Description>Eat meat</Description><DifficultyLevel>1</DifficultyLevel>
  <TargetValue>10</TargetValue></Mission></Missions></MissionCollection>)");
        write("Mission/MissionView.xml", R"(<object name="MissionView"><MissionView/></object>)");
        write("Mission/MissionRow.xml", R"(<object name="MissionRow"><MissionRow/></object>)");
        // The two layouts start empty and receive the tiles, named like Stage_2 and Level_2_10. In
        // `fangs` the first entry is an earned canine and entry k+1 the empty one of stage k:
        // level 5 with two canines shows fang, fang, e1, while a canine-less level 12 shows e2
        // three times.
        write("Scenes/MainMenuScene.xml", R"(<scene>
  <object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5.2"/>
    <object name="ScreenFader" from="ScreenFader"/>
  </object>
  <object name="MainMenu">
    <MainMenuGUIController slideSpeed="0.15"/>
    <object name="MenuStart"><ScreenRelativePosition verticalEdge="CENTER" verticalMargin="0"/>
      <object name="PlayButton"/><object name="SettingsButton"/>
    </object>
    <object name="MenuSettings"><ScreenRelativePosition verticalEdge="CENTER" verticalMargin="0"/></object>
    <object name="Btns"><object name="Buttons"/><object name="Social"/></object>
    <object name="ExitDialog"/>
    <object name="AboutObject"/>
    <object name="ButtonBack"/>
    <object name="Buttons_right"/>
    <object name="MediaButtons">
      <object name="m_OutroButton"><object name="InactiveSprite"/><object name="ActiveSprite" active="false"/></object>
    </object>
    <object name="AdsButton"><object name="getFree"/></object>
    <object name="MenuPlay">
      <WorldsWidgetScript world="Menu/StageTile" padlock="T/lock" stages_sprite="T/s1, T/s2, T/s3, T/s4, T/s5, T/s6, T/s7"/>
      <LevelsWidgetScript level="Menu/LevelTile" padlock="T/lock" levelSprite="T/level, T/level, T/level, T/level, T/level, T/level, T/level"
                          fangs="T/fang, T/e1, T/e2, T/e3, T/e4, T/e5, T/e6, T/e7"/>
      <object name="SwitchModeButtons">
        <object name="StoryMode"><SpriteRenderer sprite="T/tile"/></object>
        <object name="EndlessMode"><SpriteRenderer sprite="T/tile"/></object>
        <object name="PlayEndless"/>
      </object>
      <object name="StagesLayout"/>
      <object name="LevelsLayout"/>
      <object name="goToStageButtons">
        <object name="prevStageButton"><SpriteRenderer sprite="T/arrow"/></object>
        <object name="nextStageButton"><SpriteRenderer sprite="T/arrow"/></object>
      </object>
    </object>
  </object>
</scene>)");
        // The two clicks, told apart by their pitch.
        writeTone("BtnClickSound", clickHz, 0.25);
        writeTone("BtnClickDisable", lockedHz, 0.25);
        writeBank({{"Effect", "BtnClickSound"}, {"Effect", "BtnClickDisable"}});
        addresses_ = Addresses::parse(R"(<Addresses><Address key="RatingPage" url="https://rate.example/zarn"/>
  <Address key="PlusEditionPage" url="https://plus.example/zarn"/><Address key="SiblingGamePage" url=""/></Addresses>)",
                                      "test addresses");
        // Without this the key presses scripted by back() would not reach the menu.
        world().addSystem(input_);
        startWithSound();
        // The game state and level number are static, so a value left by one test would otherwise
        // carry over into the next.
        Model::GAME_STATE = Model::GameStates::State_Standard;
        GameManagerScript::CurrentLevelNumber = 1;
        manager().openStage = stagesEnum::none;
        manager().isMediaOpened = false;
        manager().previouslyLoadedScene.clear();
    }

    // Dereferences the instance unchecked, so it may be used only once a manager exists.
    GameManagerScript& manager() { return *GameManagerScript::Instance(); }
    // A reference to the live table, indexed from zero: level 5 is table()[4].
    std::vector<GameLevel>& table() { return manager().gameLevels.gameLevelsArray; }
    HeroGameState& hero() { return manager().heroGameState; }

    /// Levels 1..n Completed (with `progress`), the next one Unlocked, as a player who has come so far.
    void complete(int n, GameLevel::LevelProgress progress = GameLevel::LevelProgress::ThreeCanine) {
        // Overwrites every entry, so single-level tweaks must come after this call. With n = 9,
        // indices 0 to 8 become Completed, index 9 (level 10) Unlocked and the rest Locked; when n
        // reaches the table's size, nothing is left Unlocked.
        for (int i = 0; i < static_cast<int>(table().size()); ++i) {
            GameLevel& level = table()[static_cast<size_t>(i)];
            level.LevelStatus = i < n    ? GameLevel::LevelStatuses::Completed
                                : i == n ? GameLevel::LevelStatuses::Unlocked
                                         : GameLevel::LevelStatuses::Locked;
            level.levelProgress = i < n ? progress : GameLevel::LevelProgress::None;
        }
    }

    /// Opens the menu scene and runs its first frame.
    MainMenuGUIController& openMenu() {
        world().loadSceneNow("MainMenuScene");
        frames(1);
        // A logged error fails the test but does not stop it; only messages naming MissionsManager
        // are tolerated.
        for (const std::string& e : errors())
            if (e.find("MissionsManager") == std::string::npos) ADD_FAILURE() << e;
        return *world().findOfType<MainMenuGUIController>();
    }

    Object& object(const std::string& path) {
        Object* o = world().findPath("MainMenu/" + path);
        // Throwing puts the wrong path in the test's failure instead of dereferencing null.
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    bool shown(const std::string& path) {
        // A missing object counts as not shown, so a false result does not prove that the path
        // exists.
        Object* o = world().findPath("MainMenu/" + path);
        return o && o->activeSelf();
    }
    // Level tiles are still inactive when the tests read them, hence the `true` here and in
    // renderers().
    std::string text(Object& tile) { return tile.getInChildren<TextRenderer>(true)->text; }
    std::vector<SpriteRenderer*> renderers(Object& tile) {
        std::vector<SpriteRenderer*> all;
        tile.getAllInChildren(all, true);
        return all;
    }
    // A renderer without a sprite gives "none", which is how the tests recognise an open padlock.
    std::string spriteOf(SpriteRenderer* r) { return r->sprite ? r->sprite->name() : "none"; }
    // Looked up by name because the fader hangs under the camera, outside the MainMenu root that
    // object() searches.
    ScreenFaderController& fader() { return *world().find("ScreenFader")->get<ScreenFaderController>(); }
    bool overlay() { return fader().spriteBottom->enabled(); }

    // Takes two frames; the release gets its own, so that a following call is a new press.
    void back() {
        keys_.keyDown(KeyCode::Escape);
        frames(1);
        keys_.keyUp(KeyCode::Escape);
        frames(1);
    }
    // Adding a half rounds to the nearest frame at 60 per second: 0.15 s gives 9.5, cut to 9.
    // Plain truncation could lose a frame when the product falls just below a whole number.
    void wait(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    static constexpr double clickHz = 440;
    static constexpr double lockedHz = 880;

    // Must stay declared before input_, which is constructed from it; members are initialised in
    // declaration order.
    ScriptedInputSource keys_;
    Input input_{keys_, InputMode::Keys};
};

}  // namespace zarn::test
