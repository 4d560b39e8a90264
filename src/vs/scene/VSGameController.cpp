/*
 * Builds a battle and leads it up to its first mini-game. Waking creates the enemy, the background
 * and the hero; the first frame looks up the scene's objects and then shows a tutorial or starts
 * the entrance. Tutorials advance through changeTutorial, which falls through to StartScene when
 * none is left to show. The entrance is five routines started together and ordered only by their
 * waits, the last of which picks the first game. Scene objects and fighters are held in handles
 * that may be empty, so they are checked before use.
 */
#include "vs/scene/VSGameController.h"

#include <spdlog/spdlog.h>

#include <cmath>

#include "core/CoreServices.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/sound/SoundNames.h"
#include "core/state/GameManagerScript.h"
#include "core/state/LiveGame.h"
#include "platform/animation/Animator.h"
#include "platform/content/Assets.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Shown.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "progression/adverts/AdsManager.h"
#include "progression/adverts/RewardAds.h"
#include "vs/combat/VSDifficultLevel.h"

namespace zarn {

namespace {

/// The chapters' names as the battle backgrounds' resources spell them.
const char* chapterName(GameManagerScript::ChapterName chapter) {
    // Indexed by the enum's number, so the order must be that of ChapterName and the value must
    // lie in 0 to 6; 0 leads to "VSBackgrounds/bgVS_Maroko".
    static constexpr const char* names[] = {"Maroko", "Nigeria", "Sahara", "Algieria", "Chad", "Sudan", "Sawanna"};
    return names[static_cast<int>(chapter)];
}

}  // namespace

void VSGameController::describe(Schema<VSGameController>& s) {
    s.field("gamesArray", &VSGameController::gamesArray)
        .field("isTest", &VSGameController::isTest)
        .field("isMissHit", &VSGameController::isMissHit);
    s.method("Attack", &VSGameController::Attack)
        .method("SuperAttack", &VSGameController::SuperAttack)
        .method("MissAttack", &VSGameController::MissAttack)
        .method("SecondAttack", &VSGameController::SecondAttack)
        .method("NextRound", &VSGameController::NextRound)
        .method("VSPowerAttack", &VSGameController::VSPowerAttack)
        .method("ShowEndScreen", &VSGameController::ShowEndScreen)
        .method("PlayMusic", &VSGameController::PlayMusic)
        .method("EndCutscene", &VSGameController::EndCutscene)
        .method("BackAction", &VSGameController::BackAction);
}

VSGameController* VSGameController::find() {
    return World::exists() ? World::current().findOfType<VSGameController>() : nullptr;
}

VSCharacterController* VSGameController::GetHeroController() const {
    // Null as well when the hero is some other kind of IVSCharacter.
    return dynamic_cast<VSCharacterController*>(heroController.tryGet());
}

// Waking: the fight is built ----------------------------------------------------------------------------------

void VSGameController::onCreate() {
    // Has to come before the uses of liveManager() and liveHero() below.
    ensureGameManager();
    Instance = this;
    if (CoreServices::exists()) CoreServices::current().system.app.setScreenSleep(ScreenSleep::SystemSetting);
    vsDifficultLevel = object().get<VSDifficultLevel>();
    // Set before the copy into currentEnemy, so a test fight loads enemy 8 too.
    if (isTest) GameManagerScript::CURRENT_VS_ENEMY = 8;
    currentEnemy = GameManagerScript::CURRENT_VS_ENEMY;

    // Placeholders left in the scene make room for the fight's own enemy.
    for (Object* placeholder : world().findAllWithTag("Enemy")) destroy(*placeholder);
    // Created only after the placeholders are gone: the search by tag would also find a new enemy
    // tagged "Enemy" and destroy it.
    if (Object* enemy = createFighter("VSEnemies/VS_Enemy" + std::to_string(currentEnemy), "EnemyContainer")) {
        // A single enemy or a group acting as one.
        enemyController = enemy->get<IVSCharacter>();
    }
    // Gives stages 1 to 5, the upper end being left out, and must run before currentHero is copied
    // for the hero's path.
    if (isTest && CoreServices::exists())
        liveManager().currentHeroState = CoreServices::current().system.gameRandom.range(1, 6);
    createBackground();
    currentHero = liveManager().currentHeroState;
    if (Object* hero = createFighter("HeroStates/VS_ZarnState" + std::to_string(currentHero), "HeroContainer"))
        heroController = hero->get<IVSCharacter>();

    liveManager().StopMusic();
    liveManager().ResumeOnlyMusic();
    currentGUIState = guiStates::none;
    if (liveHero().isAdvertisementAllowed) {
        if (AdsManager* ads = AdsManager::live()) ads->TryShowFullScreenAd(nullptr, false);
        liveHero().increaseAdCounter();
    }
    resurrectAds = &RewardAds::instance();
    liveManager().InitMissionsManager();
}

// Returns null after logging when the template can't be loaded; the caller then leaves its
// controller handle empty and the scene goes on without that fighter.
Object* VSGameController::createFighter(const std::string& path, const char* containerName) {
    Object* original = world().assets().loadTemplate(path);
    if (!original) {
        spdlog::error("VSGameController: no fighter {}", path);
        return nullptr;
    }
    Object* container = world().find(containerName);
    // The template's own place and size are where it stands inside its container.
    const glm::vec3 at = original->transform().localPosition();
    const glm::vec3 scale = original->transform().localScale();
    Object& copy = instantiate(*original, container, at);
    // The call above passes on only the place, so the size is set separately.
    copy.transform().setLocalScale(scale);
    return &copy;
}

void VSGameController::createBackground() {
    const std::string path = std::string("VSBackgrounds/bgVS_") + chapterName(liveManager().GetCurrentChapter());
    Object* background = world().assets().loadTemplate(path);
    if (!background) {
        spdlog::error("VSGameController: no background {}", path);
        return;
    }
    // The background has no container: it stands in the scene at its template's own place.
    instantiate(*background, nullptr, background->transform().localPosition());
}

// The first frame ----------------------------------------------------------------------------------------------

void VSGameController::onStart() {
    // First of all, because the rest of this method and the entrance work on the handles it fills.
    findSceneObjects();
    if (TopBarContainer) TopBarContainer->send("StartPos");
    setShown(vsSign, false);
    if (fader) {
        fader->setSortingLayer("Default");
        fader->setFade(0.7f);
    }
    // The entrance's waits count scaled time; at a scale of 0 they would never end.
    world().time().scale = 1;
    // The parent under which showTutorial hangs its copies, so it must exist before a tutorial is
    // tried.
    TutorialObject = world().activeScene().create("TutorialObject");
    if (liveHero().vsTutorialShownFirstTime && !isTest) {
        setShown(ButtonPause, false);
        // Starts at tutorial 0. Should no template load, this call goes on to the entrance by
        // itself, so StartScene isn't needed in this branch.
        changeTutorial(tutorialCounter);
        if (fader) fader->fadeOutSprite();
        liveHero().vsTutorialShownFirstTime = false;
    } else if (!showVsPowerTutorial()) {
        StartScene();
    }
}

void VSGameController::findSceneObjects() {
    GUI = object().child("GUI");
    if (GUI) {
        PauseDialog = GUI->child("PauseDialog");
        SettingsDialog = GUI->child("SettingsDialog");
        WinDialog = GUI->child("WinDialog");
        GameOverDialog = GUI->child("GameOverDialog");
        ResurrectionDialog = GUI->child("ResurrectionDialog");
        LowVSPowerDialog = GUI->child("LowVSPowerDialog");
    }
    HeroContainer = world().find("HeroContainer");
    EnemyContainer = world().find("EnemyContainer");
    TopBarContainer = world().find("TopBarContainer");
    criticPopup = world().find("CriticTextContainer");
    missPopup = world().find("MissTextContainer");
    superAttackPopup = world().find("SuperAttackTextContainer");
    EndImgContainer = world().find("EndImgContainer");
    if (EndImgContainer) WinSign = EndImgContainer->child("WinSign");
    heroLifeBar = world().find("VS_heroLifeBar");
    enemyLifeBar = world().find("VS_enemyLifeBar");
    vsSign = world().find("vsSign");
    ButtonPause = world().find("ButtonPause");
    // A pause button outside the scene search's reach is taken from the GUI instead.
    if (!ButtonPause && GUI) ButtonPause = GUI->child("ButtonPause");
    // Found by their behaviours, else by the names the scene gives them.
    Component* power = findByType("VSPowerController");
    vsPowerObject = power ? power->object().self() : Ref<Object>(world().find("VSPowerButton"));
    Component* text = findByType("WinTextController");
    winTextObject = text ? text->object().self() : Ref<Object>(world().find("WinText"));
    if (Object* tagged = world().findWithTag("fader")) fader = tagged->get<ScreenFaderController>();
}

// Compares registered type names, so the classes need not be known here. Components on inactive
// objects are passed over, and the first match is returned.
Component* VSGameController::findByType(const char* typeName) const {
    for (Component* c : world().liveComponents())
        if (c && !c->destroyed() && c->type() && c->type()->name == typeName && c->object().activeInHierarchy())
            return c;
    return nullptr;
}

void VSGameController::play(const Ref<Object>& holder, const char* state) {
    // A missing object or animator just means no animation; callers needn't check.
    if (!holder) return;
    if (auto* anim = holder->get<Animator>()) anim->play(state);
}

// The first battle's tutorials ---------------------------------------------------------------------------------

bool VSGameController::showTutorial(int k) {
    // The previous tutorial goes first, so that two are not shown together.
    destroy(tutorialOld);
    tutorialOld = Ref<Object>{};
    // Counted even when the template turns out to be missing, since changeTutorial takes its next
    // index from here; otherwise its loop would try the same one forever.
    ++tutorialCounter;
    const std::string path = "TutorialsPrefab/" + tutorials.at(static_cast<size_t>(k));
    Object* original = world().assets().loadTemplate(path);
    if (!original) {
        // A tutorial that the game does not carry is passed over; the next one, or the fight, follows.
        spdlog::warn("VSGameController: no tutorial {}", path);
        return false;
    }
    Object& copy = instantiate(*original, TutorialObject.tryGet());
    tutorialOld = copy.self();
    if (fader) fader->fadeOutSprite();
    return true;
}

bool VSGameController::showVsPowerTutorial() {
    // Shown once per hero, and only when there is a super attack to try out.
    if (liveHero().vsPowerTutorialWasShown || liveHero().superAttackCount <= 0) return false;
    // Makes the next changeTutorial skip all further tutorials and go straight to the entrance.
    closeAfterVsTutorial = true;
    if (!showTutorial(4)) return false;
    // Marked and saved only after the tutorial is really up, so one that failed to load is tried
    // again in a later battle.
    liveHero().vsPowerTutorialWasShown = true;
    liveManager().SaveHero();
    return true;
}

void VSGameController::changeTutorial(int k) {
    // The last entry, the VS power tutorial, is left out here and has its own conditions below.
    // With five entries k runs from 0 to 3; if entry 2 fails to load, the counter has moved to 3
    // and that one is tried next.
    while (k < static_cast<int>(tutorials.size()) - 1 && !closeAfterVsTutorial) {
        if (showTutorial(k)) return;
        k = tutorialCounter;
    }
    if (!closeAfterVsTutorial && showVsPowerTutorial()) return;
    destroy(tutorialOld);
    tutorialOld = Ref<Object>{};
    if (TutorialObject && !TutorialObject->children().empty()) destroy(*TutorialObject->children().front());
    // Hidden in onStart while the first battle's tutorials are up.
    setShown(ButtonPause, true);
    StartScene();
}

// The entrance -------------------------------------------------------------------------------------------------

void VSGameController::StartScene() {
    // All waits count from this same moment: hero at 0.2 s, enemy at 0.7, sign at 1.3, fighting
    // positions at 2 and first game at 3. Changing one wait doesn't shift the others.
    start("EnterHero", EnterHero());
    start("EnterEnemy", EnterEnemy());
    start("EnterVSSign", EnterVSSign());
    start("PrepareFight", PrepareFight());
    start("InitFight", InitFight());
}

std::string VSGameController::enemyContainerState(int enemy, const char* what) {
    // Enemy 4 is tall, and 5, 6 and 8 are wide or many: their containers take other paths.
    const char* prefix = enemy == 4 ? "Enemy3" : (enemy == 5 || enemy == 6 || enemy == 8) ? "Enemy5" : "Enemy";
    return std::string(prefix) + "Container" + what;
}

Routine VSGameController::EnterHero() {
    co_await seconds(0.2f);
    play(HeroContainer, "HeroContainerEnter");
    liveManager().PlaySoundEffect(SoundNames::VSEnter_1);
}

Routine VSGameController::EnterEnemy() {
    co_await seconds(0.7f);
    play(EnemyContainer, enemyContainerState(currentEnemy, "Enter").c_str());
}

Routine VSGameController::EnterVSSign() {
    co_await seconds(1.3f);
    setShown(vsSign, true);
    liveManager().PlaySoundEffect(SoundNames::VSSignEnter);
}

Routine VSGameController::PrepareFight() {
    co_await seconds(2.0f);
    if (TopBarContainer) TopBarContainer->send("Show");
    isFaderHide = true;
    if (fader) fader->fadeOutSprite();
    // Either fighter may be missing if its template did not load.
    if (heroController) heroController->PrepareToFight();
    if (enemyController) enemyController->PrepareToFight();
    play(HeroContainer, "HeroContainerFightPos");
    play(EnemyContainer, enemyContainerState(currentEnemy, "FightPos").c_str());
}

Routine VSGameController::InitFight() {
    // One second after PrepareFight sends the fighters to their fighting positions; the bars are
    // brought up to date before the first game appears.
    co_await seconds(3.0f);
    updateBars();
    PlayRandomGame();
}

void VSGameController::PlayMusic() { liveManager().PlayRandomStartMusic(SoundNames::runnerSceneMusic_1); }

// Every frame: the Back key ------------------------------------------------------------------------------------

void VSGameController::onFrame() {
    // Reacts to the release of the key, so holding it down does not repeat the action.
    if (Input::exists() && Input::current().keyUp(KeyCode::Escape)) BackAction();
}

void VSGameController::onDisable() {
    GUIController::onDisable();
    // Called from onDestroy too, so unsubscribeAdvert has to bear being run twice in a row.
    unsubscribeAdvert();
}

void VSGameController::onDestroy() { unsubscribeAdvert(); }

}  // namespace zarn
