/*
 * Runs the cave screen on top of the saved hero. On creation it copies levels and counts out of
 * the save, works out the hero's stage from the completed levels, and then sets up the collection
 * wall and the heroes. Purchases change the hero held by GameManagerScript and save at once; they
 * do not touch the copies made on creation. The badge methods read the save and the scene's rows
 * to decide which marks to show.
 */
#include "cave/catalogue/CaveManager.h"

#include <algorithm>
#include <string>

#include "cave/catalogue/CollectionObject.h"
#include "cave/lists/RowScrollViewAbilities.h"
#include "cave/screen/PlatformerController2dCave.h"
#include "core/scenes/GUIController.h"
#include "core/sound/SoundEffect.h"
#include "core/sound/SoundNames.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "platform/content/Assets.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Atlas.h"
#include "platform/scene/World.h"
#include "progression/currency/PointsManager.h"

namespace zarn {

namespace {

// Null when there is no game manager. Callers test for that, so the cave then does nothing instead
// of failing.
HeroGameState* hero() {
    GameManagerScript* manager = GameManagerScript::Instance();
    return manager ? &manager->heroGameState : nullptr;
}

void save() {
    if (GameManagerScript* manager = GameManagerScript::Instance()) manager->SaveHero();
}

/// Raises one saved ability level and saves. The row never asks beyond the top level.
void raise(int HeroGameState::*level) {
    // The level is named by a pointer to member, so one function serves all five abilities.
    if (HeroGameState* h = hero()) ++(h->*level);
    save();
}

// The badge is the holder's first child. A null or childless holder gives null, so the result of a
// search can be passed in untested.
Object* badgeOf(const Object* holder) {
    return holder && !holder->children().empty() ? holder->children().front().get() : nullptr;
}

}  // namespace

void CaveManager::describe(Schema<CaveManager>& s) {
    s.field("isTest", &CaveManager::isTest).method("markManageAbilities", &CaveManager::markManageAbilities);
}

int CaveManager::heroStage(int levelsInARow) {
    // Each constant is the first count of the next stage: a count equal to ZARN_STATE_RANGE_1
    // already gives 1.
    if (levelsInARow < Constants::ZARN_STATE_RANGE_1) return 0;
    if (levelsInARow < Constants::ZARN_STATE_RANGE_2) return 1;
    return 2;
}

int CaveManager::completedInARow(const GameLevels& levels) {
    const auto& table = levels.gameLevelsArray;
    // Only the unbroken run from the first level counts: completed, completed, open, completed
    // gives 2. With no gap find_if returns the end, and the result is the table's size.
    const auto gap = std::find_if(table.begin(), table.end(), [](const GameLevel& level) {
        return level.LevelStatus != GameLevel::LevelStatuses::Completed;
    });
    return static_cast<int>(gap - table.begin());
}

void CaveManager::onCreate() {
    if (!instance_) instance_ = Ref<CaveManager>(this);
    GUIController::ensureGameManager();
    GameManagerScript* manager = GameManagerScript::Instance();
    // Called for its repair: a level number outside the table becomes 1.
    if (manager) manager->GetCurrentLevel();
    // Objects are numbered from 1 and slots from 0, so HeroStateCave1 fills slot 0. setUpHeroes
    // skips a slot left empty.
    for (size_t i = 0; i < heroControllerArray.size(); ++i)
        if (Object* hero = world().find("HeroStateCave" + std::to_string(i + 1)))
            heroControllerArray[i] = hero->getComponent<PlatformerController2dCave>();
    loadSprites();
    if (Object* bar = world().find("PointsFieldsManager")) globalPanels = bar->getComponent<PointsManager>();

    if (const HeroGameState* h = hero()) {
        abilitiesListLevel = {h->magnetLevel, h->scoreBoosterLevel, h->vsPowerLevel, h->fearlessKillerLevel,
                              h->unbeatableSprinterLevel};
        // Only slots 2 to 4 take their counts from the save.
        itemsListCount[2] = h->indestructibilityCount;
        itemsListCount[3] = h->superAttackCount;
        itemsListCount[4] = h->extraLifeCount;
        newVekkUnlocked = h->newVekkUnlocked;
    }
    currentHeroState = manager ? heroStage(completedInARow(manager->gameLevels)) : 0;
    // Both setups rely on what was filled in above: newVekkUnlocked, and for the heroes also their
    // controllers and the stage.
    setUpCollection();
    setUpHeroes();
}

void CaveManager::onStart() {
    if (GameManagerScript* manager = GameManagerScript::Instance())
        manager->PlayInTimeMusic(SoundNames::menuMusic_1, Constants::musicMarkers1[2]);
}

void CaveManager::loadSprites() {
    sprites.clear();
    std::shared_ptr<Atlas> atlas = world().assets().load<Atlas>(atlasPath);
    if (!atlas) return;
    for (const std::string& id : atlas->ids()) {
        SpriteRef sprite = Sprite::load(world().assets(), std::string(atlasPath) + "/" + id);
        // Icons are matched by id, so the atlas may list them in any order. The copies must be
        // made before the move into sprites below, which gives the local reference away.
        for (size_t i = 0; i < powerupCount; ++i)
            if (id == powerupsListIcon[i]) powerupsIconSprites[i] = sprite;
        for (size_t i = 0; i < abilityCount; ++i)
            if (id == abilitiesListIcon[i]) abilitiesIconSprites[i] = sprite;
        sprites.push_back(std::move(sprite));
    }
}

void CaveManager::setUpHeroes() {
    using Lock = PlatformerController2dCave::ActveStatus;
    for (size_t i = 0; i < heroControllerArray.size(); ++i) {
        PlatformerController2dCave* hero = heroControllerArray[i].tryGet();
        if (!hero) continue;
        const int stage = static_cast<int>(i);
        // A stage just reached stays locked until its show opens the padlock.
        const bool reached = isTest || (stage < currentHeroState || (stage == currentHeroState && !newVekkUnlocked));
        // This only unlocks; a stage not reached keeps the state its controller already has. With
        // currentHeroState 1 and newVekkUnlocked set, only stage 0 opens here; with the flag
        // clear, stages 0 and 1 do.
        if (reached) hero->setStateLocked(Lock::UNLOCKED);
    }
}

void CaveManager::setUpCollection() {
    collectionObjects.clear();
    Object* wall = world().find("CollectionObject");
    if (!wall) return;
    std::vector<CollectionObject*> pieces;
    wall->getAllInChildren(pieces, true);
    for (CollectionObject* piece : pieces) collectionObjects.emplace_back(piece);

    auto* testArea = wall->get<BoxCollider>();
    if (testArea) testArea->setEnabled(isTest);
    // Test mode shows the first three pieces as unlocked and returns before the save is read.
    if (isTest) {
        for (size_t i = 0; i < pieces.size(); ++i)
            pieces[i]->setState(i < 3 ? CollectionObject::CollectionState::UNLOCKED
                                      : CollectionObject::CollectionState::LOCKED);
        newVekkUnlocked = false;
        return;
    }
    const HeroGameState* h = hero();
    if (!h) return;
    // A piece's position under the wall is its index in the saved collection, so reordering the
    // wall's children changes which piece is shown as found. Pieces beyond the end of the saved
    // array are locked.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const bool found = i < h->collectionObject.size() && h->collectionObject[i];
        pieces[i]->setState(found ? CollectionObject::CollectionState::UNLOCKED
                                  : CollectionObject::CollectionState::LOCKED);
    }
    const int last = h->lastCollectionObjectUnlocked;
    // An index outside the pieces, such as -1, ends the setup with no animation, badge or fanfare.
    if (last < 0 || last >= static_cast<int>(pieces.size())) return;
    pieces[static_cast<size_t>(last)]->startNewCollectionUnlockedAnimation();
    markManageCollection(true);
    // A new stage's show plays its own fanfare.
    if (!newVekkUnlocked) playSoundEffect(SoundNames::Fanfar);
}

bool CaveManager::buyForMeats(int cost) {
    HeroGameState* h = hero();
    // False when there is no hero or BuyForTheMeats refuses. The methods that raise a level do not
    // call this, so payment is a separate step for the caller.
    const bool paid = h && h->BuyForTheMeats(cost);
    save();
    return paid;
}

void CaveManager::increaseMeatMagnetLevel() { raise(&HeroGameState::magnetLevel); }
void CaveManager::increaseScoreBoosterLevel() { raise(&HeroGameState::scoreBoosterLevel); }
void CaveManager::increaseVSPowerLevel() { raise(&HeroGameState::vsPowerLevel); }
void CaveManager::increaseFearlessLevel() { raise(&HeroGameState::fearlessKillerLevel); }
void CaveManager::increaseUnbeatableSprinterLevel() { raise(&HeroGameState::unbeatableSprinterLevel); }

void CaveManager::buyDoubleJump() {
    if (HeroGameState* h = hero()) h->enableDoubleJump();
    save();
}

void CaveManager::buyToughSkin() {
    if (HeroGameState* h = hero()) h->enableToughSkin();
    save();
}

void CaveManager::buySlowMotion() {
    if (HeroGameState* h = hero()) h->enableTimeSlow();
    save();
}

void CaveManager::buyMultipackPowerups() {
    // Made of the three single purchases, each of which saves, so a change to one of them reaches
    // the multipack too.
    buyDoubleJump();
    buyToughSkin();
    buySlowMotion();
}

void CaveManager::markManageAbilities() {
    const HeroGameState* h = hero();
    const Object* list = world().find("ListContainerAbilities");
    if (!h || !list) return;
    bool any = false;
    const auto& rows = list->children();
    // Child 0 is passed over: abilities are looked for in children 1 to abilityCount, and a
    // shorter list ends the loop early.
    for (size_t i = 1; i <= abilityCount && i < rows.size(); ++i) {
        const auto* row = rows[i]->get<RowScrollViewAbilities>();
        if (!row) continue;
        // Meat equal to the price is enough: 50 collected marks a row that costs 50. A row at its
        // top level is not marked, however much there is.
        const bool affordable = !row->reachedMax && h->CurrentMeatsCollected() >= row->CostMeat;
        if (Object* badge = badgeOf(rows[i]->child("WykrzyknikObject"))) badge->setActive(affordable);
        any = any || affordable;
    }
    // The button's badge sums up the rows: it shows when at least one ability can be bought.
    if (Object* badge = badgeOf(world().find("abilities_btn"))) badge->setActive(any);
}

void CaveManager::markManageCollection(bool show) {
    CaveManager* cave = Instance();
    if (!cave) return;
    if (Object* badge = badgeOf(world().find("collection_btn"))) badge->setActive(show);
    // Showing the badge leaves the save alone; hiding it goes on to reset the collection count and
    // save.
    if (show) return;
    if (HeroGameState* h = hero()) h->setCollectionCount(-1);
    save();
}

void CaveManager::setVekkUnlockedBoolToFalse() {
    HeroGameState* h = hero();
    // Returns early once the flag is clear, so repeated calls do not save again. The saved flag is
    // what changes, not this object's copy.
    if (!h || !h->newVekkUnlocked) return;
    h->setNewVekkUnlocked(false);
    save();
}

void CaveManager::noMoney() {
    // Without a points bar in the scene the notice is dropped.
    if (PointsManager* bar = globalPanels.tryGet()) bar->TooFewMeat();
}

void CaveManager::NoDiamonds() {
    if (PointsManager* bar = globalPanels.tryGet()) bar->TooFewDiamonds();
}

}  // namespace zarn
