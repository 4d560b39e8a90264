#pragma once

#include <string>

#include "GameWorldFixture.h"
#include "cave/Register.h"
#include "cave/catalogue/CaveManager.h"
#include "menus/Register.h"
#include "platform/animation/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Camera.h"
#include "platform/render/Register.h"
#include "progression/Register.h"
#include "runner/Register.h"
#include "tutorials/Register.h"

namespace zarn::test {

/// A cave of the parts the catalogue and the lists use, on the game's own templates and atlases: the camera with
/// the cave manager, the two list containers (both panels open, their rows in view), the info popup, the badges'
/// buttons and a wall of nine collection pieces. The test sets the hero record, then opens the cave.
class CaveFixture : public GameWorldFixture {
protected:
    static constexpr const char* sceneName = "CaveTestScene";

    void SetUp() override {
        GameWorldFixture::SetUp();
        registerRenderComponents();
        registerPhysicsComponents();
        registerAnimationComponents();
        registerProgressionComponents();
        registerRunnerComponents();
        registerTutorialsComponents();
        registerMenusComponents();
        registerCaveComponents();
        writeTone("BtnClickSound", 440, 0.1);
        writeTone("Fanfar", 660, 0.1);
        writeBank({{"Effect", "BtnClickSound"}, {"Effect", "Fanfar"}});
        writeScene(false);  // before the game indexes its content
    }
    /// The cave's scene, its manager in test mode or not.
    void writeScene(bool testMode) {
        std::string pieces;
        for (int i = 0; i < 9; ++i)
            pieces += "<object name=\"piece" + std::to_string(i) + "\" at=\"" + std::to_string(i) +
                      " 0\"><SpriteRenderer sprite=\"Ui/Kit/egg\"/><CollectionObject/></object>";
        write(std::string("Scenes/") + sceneName + ".xml", R"(<scene>
  <object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5.2"/><CaveManager isTest=")" +
                                                               std::string(testMode ? "true" : "false") +
                                                               R"("/></object>
  <object name="Buttons">
    <object name="abilities_btn"><object name="badge" active="false"/></object>
    <object name="collection_btn"><object name="badge" active="false"/></object>
  </object>
  <object name="ListObject">
    <BoxCollider size="12 10.4"/>
    <ScrollController OnBuyMeatSprite="Ui/Kit/wideButtonPressed" offBuyMeatSprite="Ui/Kit/wideButton"/>
    <object name="ScrollViewAbilities" at="-20 0">
      <object name="ListContainerAbilities" tag="ListContainerAbilities"><AbilitiesListGenerator/></object>
    </object>
    <object name="ScrollViewGetFree" at="-20 0">
      <object name="ListContainerPowerups" tag="ListContainerPowerups"><GetFreeListGenerator/></object>
    </object>
  </object>
  <object name="InfoDialog" from="CaveScene/InfoDialog"/>
  <object name="CollectionObject" at="0 -20"><BoxCollider size="9 1"/>)" +
                                                               pieces + R"(</object>
</scene>)");
    }

    /// Starts the game manager on the game's content, without a scene yet.
    GameManagerScript& startGame() {
        openGameContent();
        addSystems(InputMode::Touch);
        return loadedManager();
    }
    /// Opens the cave, runs its first frames, and brings both lists into view at x 0, as their panels would.
    CaveManager& openCave(bool testMode = false) {
        if (!world_) startGame();
        writeScene(testMode);
        world().loadSceneNow(sceneName);
        frames(2);
        for (const char* panel : {"ScrollViewAbilities", "ScrollViewGetFree"})
            world().find(panel)->transform().setPosition(glm::vec3(0.0f));
        return *CaveManager::Instance();
    }
    HeroGameState& hero() { return GameManagerScript::Instance()->heroGameState; }
    /// The record as the store holds it, read back by a fresh start of the game.
    HeroGameState& storedHero() {
        restartGame();
        return GameManagerScript::Instance()->heroGameState;
    }
    /// The info popup, hidden until a row opens it.
    Object& popup() { return *world().find("InfoDialog")->children().front(); }
    Object& abilitiesList() { return *world().find("ListContainerAbilities"); }
    Object& getFreeList() { return *world().find("ListContainerPowerups"); }
    /// Child `i` of a list container (0 the header).
    Object& rowOf(Object& list, size_t i) { return *list.children().at(i); }

    /// A screen point for a world point through the main camera.
    glm::vec2 screen(glm::vec2 worldPoint) { return Camera::main()->worldToScreen(glm::vec3(worldPoint, 0.0f)); }
    /// Puts a finger down at a world point, moves it through `path` a frame each, and lifts it.
    void touch(glm::vec2 at, std::initializer_list<glm::vec2> path = {}) {
        const glm::vec2 down = screen(at);
        source_.press(down.x, down.y);
        frames(1);
        for (glm::vec2 p : path) {
            const glm::vec2 s = screen(p);
            source_.drag(s.x, s.y);
            frames(1);
        }
        source_.release();
        frames(1);
    }
    /// Taps a row's part (its buy or info button).
    void tap(Object& row, const char* part) { touch(glm::vec2(row.child(part)->transform().position())); }
};

}  // namespace zarn::test
