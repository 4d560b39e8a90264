/*
 * Lays the level ahead of the camera as a chain of patterns joined end to end. The object rides in
 * front of the camera, and when its x reaches `startPatternX` the frame step alternates between
 * laying a pattern and planning where the next is due. A routine copies the pattern's pieces from
 * the pool over several waits, while `patternEndX` already tells where the pattern will end. Both
 * rows stand at +infinity while a pattern replaces them and take their end from `patternEndX`
 * afterwards. ResetLevel must run to set this state up; the remaining methods place the hero, the
 * bonus and the chasing enemy.
 */
#include "runner/level/SpawnerManager.h"

#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/ObjectPool.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/content/Assets.h"
#include "platform/content/ContentError.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "runner/enemies/EnemyChasingController.h"
#include "runner/hero/CharacterBehaviourScript.h"
#include "runner/level/CollectionCollect.h"
#include "runner/level/PlatformBlockGenerator.h"
#include "runner/level/PlatformSpawnerScript.h"
#include "runner/level/RecyclerScript.h"
#include "runner/run/RunnerGameController.h"

namespace zarn {

namespace {
Random& random() { return CoreServices::current().system.gameRandom; }
}  // namespace

// Running state such as `startPatternX` and `PlatformsLeft` is not described here; ResetLevel sets
// it for each run.
void SpawnerManager::describe(Schema<SpawnerManager>& s) {
    s.field("levelNo", &SpawnerManager::levelNo)
        .field("colorsArray", &SpawnerManager::colorsArray)
        .field("patternsArray", &SpawnerManager::patternsArray)
        .field("randomPatternWidth", &SpawnerManager::randomPatternWidth)
        .field("minPatternLength", &SpawnerManager::minPatternLength)
        .field("maxPatternLength", &SpawnerManager::maxPatternLength)
        .field("patternsEnemiesArray", &SpawnerManager::patternsEnemiesArray)
        .field("minEnemiesDistance", &SpawnerManager::minEnemiesDistance)
        .field("maxEnemiesDistance", &SpawnerManager::maxEnemiesDistance)
        .field("initialGameState", &SpawnerManager::initialGameState)
        .field("chasingEnemy", &SpawnerManager::chasingEnemy)
        .field("finalBoss", &SpawnerManager::finalBoss)
        .field("HeroState", &SpawnerManager::HeroState)
        .field("activeButtonsMode", &SpawnerManager::activeButtonsMode)
        .field("day", &SpawnerManager::day)
        .field("TutorialPrefab", &SpawnerManager::TutorialPrefab)
        .field("boneCollectValue", &SpawnerManager::boneCollectValue)
        .field("bonusPrefab", &SpawnerManager::bonusPrefab)
        .method("ResetLevel", &SpawnerManager::ResetLevel)
        .method("StartCutSceneChase", &SpawnerManager::StartCutSceneChase)
        .method("startEndChase", &SpawnerManager::startEndChase)
        .method("EnemyRunEnd", &SpawnerManager::EnemyRunEnd)
        .method("winChase", &SpawnerManager::winChase)
        .method("CollectionPrefabSpawnCheck", &SpawnerManager::CollectionPrefabSpawnCheck)
        .method("LoadHero", &SpawnerManager::LoadHero);
}

// The last colour is written in fractions because its green, 0.5066667 * 255 = 129.2, falls
// between two byte values.
std::vector<Color> SpawnerManager::defaultColors() {
    return {Color::bytes(174, 131, 44),  Color::bytes(190, 137, 25), Color::bytes(98, 114, 45),
            Color::bytes(114, 114, 103), Color::bytes(188, 98, 14),  Color{224 / 255.0f, 0.5066667f, 49 / 255.0f, 1}};
}

// Neither accessor checks its handle: onCreate throws unless both rows were found.
PlatformSpawnerScript& SpawnerManager::down() const { return *platforms[0]; }
PlatformSpawnerScript& SpawnerManager::middle() const { return *platforms[1]; }

// Creation and the loop ---------------------------------------------------------------------------------------------

void SpawnerManager::onCreate() {
    if (!world().findOfType<CharacterBehaviourScript>()) LoadHero();
    // The handle to the template is replaced by the handle to its live copy, so from here on
    // `chasingEnemy` means the enemy in the scene, and every later cue moves that copy.
    if (chasingEnemy) {
        Object& enemy = Spawn(chasingEnemy.object, nullptr, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
        chasingEnemy.object = enemy.self();
    }
    if (GameManagerScript::CURRENT_VS_ENEMY != 0 && initialGameState == Model::GameStates::State_Escape)
        if (Object* enemy = chasingEnemy.get()) enemy->setActive(false);
    Constants::BONE_COLLECT_VALUE = boneCollectValue;
    _transform = object().self();
    auto rowAt = [this](const char* path) {
        Object* row = object().child(path);
        return Ref<PlatformSpawnerScript>(row ? row->get<PlatformSpawnerScript>() : nullptr);
    };
    platforms[0] = rowAt("Spawners/DownPlatformSpawner");
    platforms[1] = rowAt("Spawners/MiddlePlatformSpawner");
    if (!platforms[0] || !platforms[1])
        throw std::runtime_error(
            fmt::format("level \"{}\" lacks its rows Spawners/DownPlatformSpawner and "
                        "Spawners/MiddlePlatformSpawner",
                        name()));
}

void SpawnerManager::onStart() {
    enemiesRoot = down().enemiesRoot;
    platformsRoot = down().platformsRoot;
    Camera* camera = Camera::main();
    cameraTransform = Ref<Object>(camera ? &camera->object() : nullptr);
}

void SpawnerManager::findRoots() {
    // The run controller may reset the level before the spawner's first frame.
    if (!enemiesRoot) enemiesRoot = down().enemiesRoot;
    if (!platformsRoot) platformsRoot = down().platformsRoot;
}

// With a drawn count of 3, PlatformsLeft reads 2, 1 and 0 after the three patterns: the first two
// are followed directly by another pattern, the third by a stretch of `randomPatternWidth`.
void SpawnerManager::onFrame() {
    if (!cameraTransform) {
        Camera* camera = Camera::main();
        cameraTransform = Ref<Object>(camera ? &camera->object() : nullptr);
        if (!cameraTransform) return;
    }
    // This must come before the comparison below, which works on the spawner's own x and not on
    // the camera's.
    transform().setPosition(cameraTransform->transform().position() + glm::vec3(aheadOfCamera, 0, 0));
    const float x = position().x;
    if (x < startPatternX) return;
    if (!platformSpawned) {
        // A new pattern is due; a new sequence when the last one is done.
        platformSpawned = true;
        // The upper bound of an integer range is exclusive, hence the + 1 that lets
        // maxPatternLength itself be drawn.
        if (PlatformsLeft == 0) PlatformsLeft = random().range(minPatternLength, maxPatternLength + 1);
        SpawnPattern(nullptr);
        --PlatformsLeft;
    } else if (PlatformsLeft >= 1) {
        // SpawnPattern left both rows at +infinity, so their ends are set again here. The next
        // pattern comes due `sequenceLead` before this one ends, which leaves time to lay it.
        down().platformEndX = patternEndX;
        middle().platformEndX = patternEndX - middleElementWidth;
        platformSpawned = false;
        startPatternX = patternEndX - sequenceLead;
    } else {
        platformSpawned = false;
        // The sequence is done: the next pattern waits until the spawner is `randomPatternWidth`
        // past the end, and both rows take up again from the pattern's end.
        startPatternX = patternEndX + randomPatternWidth;
        down().restartSpawning(patternEndX, PlatformSpawnerScript::SpawnedElementType::Middle);
        middle().restartSpawning(patternEndX, PlatformSpawnerScript::SpawnedElementType::Right);
    }
}

// Laying ------------------------------------------------------------------------------------------------------------

void SpawnerManager::ResetLevel() {
    object().setActive(true);
    // Ends pattern and bonus routines of the previous run, which would go on laying pieces into
    // the new one. Anything started below has to come after this.
    stopAll();
    findRoots();
    // Length of the starting ground in middle pieces: 40 of them, at 1.525 each, cover 61 units.
    int length = 40;
    Object* enemy = chasingEnemy.get();
    EnemyChasingController* chaser = chasingEnemyController();
    switch (initialGameState) {
        case Model::GameStates::State_VS: length = 0; break;
        case Model::GameStates::State_Chase:
            if (chaser) chaser->ResetState(true);
            length = GameManagerScript::CurrentLevelNumber == 45 ? 50 : 30;
            break;
        case Model::GameStates::State_Escape:
            if (!GameManagerScript::IsResumedOrRessurect) {
                if (chaser) chaser->ResetState(false);
                length = 30;
            } else {
                // A resumed or resurrected escape goes on without its enemy and gets the longer
                // ground.
                if (enemy) enemy->setActive(false);
                length = 40;
            }
            break;
        default: break;
    }
    if (initialGameState != Model::GameStates::State_VS) {
        down().restart(length);
        // The middle row gets no starting ground of its own, only the same end.
        middle().platformEndX = down().platformEndX;
    }
    platformSpawned = false;
    PlatformsLeft = 0;
    startPatternX = down().platformEndX;
    LastColor = getRandomColor();
    // A world x, not a distance: ChoosePattern compares it with the spawner's position.
    currentEnemiesSpawnX = random().range(minEnemiesDistance, maxEnemiesDistance);
    CollectionPrefabSpawnCheck();
    // Laid outside the counted sequence: `platformSpawned` stays false and PlatformsLeft stays 0,
    // so the frame step opens a new sequence with the pattern after this one.
    SpawnPattern(nullptr);
}

void SpawnerManager::SpawnPattern(const Object* pattern) {
    // A row is still stopped when a pattern follows another before the frame step has set the ends
    // again. The new pattern then begins where the last one ends; left at +infinity, it would have
    // no place.
    for (auto& row : platforms)
        if (row->platformEndX == PlatformSpawnerScript::stopped) row->platformEndX = patternEndX;
    if (!pattern) pattern = ChoosePattern();
    if (!pattern) {
        spdlog::error("level \"{}\" has no pattern to lay", name());
        return;
    }
    // The pattern replaces the ground's end.
    down().releaseLastPiece();
    // For now `patternEndX` is where the pattern begins; the routine adds the length of the final
    // blocks to it before its first wait.
    startPatternX = patternEndX = down().platformEndX;
    // Pieces are centred on their x, so the origin lies half a middle piece back: with a width of
    // 1.525 and ground ending at 100 it is 99.2375. It is read before the rows are stopped below,
    // which sets their ends to +infinity.
    const glm::vec3 origin(down().platformEndX - middleElementWidth / 2, 0, 0);
    start("spawnPattern", spawnPattern(Ref<Object>(const_cast<Object*>(pattern)), origin, false));
    for (auto& row : platforms) row->stopSpawning();
}

// Enemy patterns go first once their threshold is passed, then the ordinary ones. The result is
// null when the ordinary list is empty, which the caller has to handle.
const Object* SpawnerManager::ChoosePattern() {
    if (position().x >= currentEnemiesSpawnX && !patternsEnemiesArray.empty()) {
        // The next threshold counts from the old one, not from the spawner.
        currentEnemiesSpawnX += random().range(minEnemiesDistance, maxEnemiesDistance);
        return patternsEnemiesArray[random().range(0, static_cast<int>(patternsEnemiesArray.size()))].get();
    }
    const int n = static_cast<int>(patternsArray.size());
    if (n == 0) return nullptr;
    // Three patterns or fewer are drawn freely: barring the last two picks could leave nothing to
    // choose from.
    if (n < 4) return patternsArray[random().range(0, n)].get();
    int pick = 0;
    do pick = random().range(0, n);
    while (std::find(lastRandoms.begin(), lastRandoms.end(), pick) != lastRandoms.end());
    lastRandoms.push_back(pick);
    // Only the last two picks are remembered, so with four or more patterns at least two stay open
    // and the loop above can end.
    if (lastRandoms.size() > 2) lastRandoms.erase(lastRandoms.begin());
    return patternsArray[pick].get();
}

Color SpawnerManager::getRandomColor() {
    if (colorsArray.empty()) return Color::white();
    return colorsArray[random().range(0, static_cast<int>(colorsArray.size()))];
}

// `edgesType` indexes both tables and must lie in 0 to 3. For length 4 and type 0, with widths
// 1.525 and 0.72, the size grows by 6.1 + 1.26 = 7.36 and the offset by (6.1 + 0.9) / 2 = 3.5. The
// offset is halved because the box hangs on the first piece and has to be centred over the whole
// block.
SpawnerManager::BlockCollider SpawnerManager::blockCollider(int length, int edgesType, bool low) const {
    // Edge widths added to the size and to twice the offset, by PlatformBlockGenerator::edgeElements.
    static constexpr float sizeEdges[] = {1.75f, 1.0f, 0.0f, 1.0f};
    static constexpr float offsetEdges[] = {1.25f, 0.5f, 0.0f, -0.25f};
    const float m = middleElementWidth, o = outsideElementsWidth;
    BlockCollider c{low ? downPlatformSize : otherPlatformSize, low ? downPlatformOffset : otherPlatformOffset};
    c.size.x += m * length + sizeEdges[edgesType] * o;
    c.offset.x += (m * length + offsetEdges[edgesType] * o) / 2;
    return c;
}

// The block itself is never copied: only its children are, each found in the pool by name and
// placed at the sum of pattern origin, block position and piece position. The block must carry a
// PlatformBlockGenerator when `platformBlock` is true, since its length and edges are read without
// a check.
void SpawnerManager::layBlock(const Object& block, glm::vec3 position, bool platformBlock) {
    const auto* generator = block.get<PlatformBlockGenerator>();
    Object* parent = platformsRoot.tryGet();
    const glm::vec3 blockAt = position + block.transform().localPosition();
    bool first = true;
    for (const auto& piece : block.children()) {
        Ref<Object> prefab = ObjectPool::findPrefabByName(*piece);
        const glm::vec3 at = blockAt + piece->transform().localPosition();
        // Laid in the world, then put under the root: the root may stand anywhere.
        Object& laid = Spawn(prefab, nullptr, at, piece->transform().localRotation());
        laid.setParent(parent, true);
        if (!platformBlock) continue;
        PlatformSpawnerScript::tint(laid, LastColor);
        if (!first) continue;
        first = false;
        // One collider on the first piece spans the whole block.
        const BlockCollider c = blockCollider(generator->length, static_cast<int>(generator->PlatfromEdgesType),
                                              laid.transform().position().y < -2.0f);
        auto& box = laid.add<BoxCollider>();
        box.setSize(c.size);
        box.setOffset(c.offset);
        // The first piece holds up the whole block, so it must outlast the usual 20 units behind
        // the camera: at length 4 and width 1.525 it stays 6.1 + 2 = 8.1 units longer. The call
        // also has the box removed when the piece goes back, so that the pooled copy does not keep
        // it.
        if (auto* recycler = laid.get<RecyclerScript>())
            recycler->PlatformColliderRecycler(middleElementWidth * generator->length + 2);
    }
}

Routine SpawnerManager::spawnPattern(Ref<Object> platformToSpawn, glm::vec3 position, bool) {
    platformIsSpawning = true;
    // Done before any wait, so the frame step can plan the next pattern from the finished end
    // while this one is still being laid.
    for (const auto& child : platformToSpawn->children())
        if (auto* block = child->get<PlatformBlockGenerator>(); block && block->finalPlatform)
            patternEndX += block->getPlatformEndX();
    bool firstPlatformBlock = true;
    // The template outlives the routine, but it is reached through its handle after every wait all the same.
    for (size_t i = 0; platformToSpawn && i < platformToSpawn->children().size(); ++i) {
        const Object* child = platformToSpawn->children()[i].get();
        if (auto* block = child->get<PlatformBlockGenerator>()) {
            const bool platformBlock = child->name() == "PlatformPattern";
            if (platformBlock) {
                // The first platform block continues the colour of the ground it joins; later ones
                // draw their own.
                LastColor = firstPlatformBlock ? down().LastColor : getRandomColor();
                firstPlatformBlock = false;
                // The ground after the pattern goes on in the colour of its final block.
                if (block->finalPlatform) down().LastColor = LastColor;
                // Each platform block and each loose object waits 0.05 s, which spreads the work
                // over frames: 3 blocks and 5 objects take about 0.4 s. After the wait the child
                // is looked up again, as the old pointer may no longer hold.
                co_await seconds(0.05f);
                if (!platformToSpawn) break;
                child = platformToSpawn->children()[i].get();
            }
            layBlock(*child, position, platformBlock);
        } else {
            co_await seconds(0.05f);
            if (!platformToSpawn) break;
            child = platformToSpawn->children()[i].get();
            Ref<Object> prefab = ObjectPool::findPrefabByName(const_cast<Object&>(*child));
            Object& laid = Spawn(prefab, nullptr, position + child->transform().localPosition(),
                                 child->transform().localRotation());
            // Loose objects go under the enemies' root, while block pieces go under the platforms'
            // root.
            laid.setParent(enemiesRoot.tryGet(), true);
        }
    }
    platformIsSpawning = false;
}

// Special patterns and the end ----------------------------------------------------------------------------------

void SpawnerManager::SpawnSpecialPattern(const Object* pattern, bool) {
    if (!pattern) {
        spdlog::error("special pattern is null");
        return;
    }
    start(specialPattern(Ref<Object>(const_cast<Object*>(pattern))));
}

Routine SpawnerManager::specialPattern(Ref<Object> pattern) {
    while (platformIsSpawning) co_await nextFrame();
    // Set as if the frame step had laid the pattern itself, so that its next step plans what
    // follows instead of laying another pattern. PlatformsLeft is untouched: a special pattern
    // does not use up a place in the sequence.
    platformSpawned = true;
    SpawnPattern(pattern.get());
}

float SpawnerManager::SpawnEndPlatfrom() {
    if (down().platformEndX == PlatformSpawnerScript::stopped) down().platformEndX = patternEndX;
    // Read before the ending ground is laid, so the caller gets the x at which that ground begins.
    const float endX = down().platformEndX;
    down().SpawnEndingPlatform(endPlatformLength);
    // No x reaches +infinity, so the frame step lays nothing more until ResetLevel sets a new
    // start.
    startPatternX = PlatformSpawnerScript::stopped;
    PlatformsLeft = 0;
    middle().stopSpawning();
    return endX;
}

void SpawnerManager::CollectionPrefabSpawnCheck() {
    if (!bonusPrefab) return;
    const int object = CollectionCollect::objectOfLevel(levelNo);
    if (object < 0) return;
    GameManagerScript* manager = GameManagerScript::Instance();
    // An object already collected is not offered again; without a game manager it counts as not
    // collected.
    if (manager && manager->heroGameState.collectionObject[object]) return;
    // Only a fresh run draws a new time. After a resume the old time and flag stand, so a bonus
    // already laid does not come twice.
    if (!GameManagerScript::IsResumedOrRessurect) {
        bonusPrefabSpawned = false;
        bonusPrefabTime = random().range(Constants::bonusPrefabTimes[0], Constants::bonusPrefabTimes[1]);
    }
    if (!bonusPrefabSpawned) start("CollectionPrefab", collectionPattern());
}

Routine SpawnerManager::collectionPattern() {
    // The level time is polled once a second, so the bonus may come up to about a second after its
    // drawn time.
    co_await seconds(1.0f);
    while (!bonusPrefabSpawned && RunnerGameController::LevelTime() < bonusPrefabTime) co_await seconds(1.0f);
    bonusPrefabSpawned = true;
    SpawnSpecialPattern(bonusPrefab.get(), false);
}

// The chasing enemy's cues ----------------------------------------------------------------------------------------

EnemyChasingController* SpawnerManager::chasingEnemyController() const {
    Object* enemy = chasingEnemy.get();
    return enemy ? enemy->get<EnemyChasingController>() : nullptr;
}

void SpawnerManager::StartCutSceneChase() {
    EnemyChasingController* enemy = chasingEnemyController();
    if (!enemy) return;
    // Placed relative to the spawner, which rides ahead of the camera; startEndChase starts from
    // the camera instead.
    glm::vec3 at = position() + Constants::enemyChasingCutScene1Init;
    at.z = 0;
    enemy->transform().setPosition(at);
    enemy->CutScene(1);
}

void SpawnerManager::startEndChase() {
    spdlog::info("startEndChase(): ----                      startEndChase");
    EnemyChasingController* enemy = chasingEnemyController();
    Camera* camera = Camera::main();
    if (!enemy || !camera) return;
    glm::vec3 at = camera->position() + Constants::enemyChasingInitialPosition;
    at.z = 0;
    enemy->transform().setPosition(at);
    enemy->ChaseEnd();
}

void SpawnerManager::EnemyRunEnd() {
    EnemyChasingController* enemy = chasingEnemyController();
    if (!enemy) return;
    if (initialGameState == Model::GameStates::State_Escape)
        enemy->Slow();
    else
        enemy->RunFast();
}

void SpawnerManager::winChase() {
    EnemyChasingController* enemy = chasingEnemyController();
    if (!enemy) return;
    if (CharacterBehaviourScript* hero = CharacterBehaviourScript::Instance())
        enemy->transform().setPosition(hero->position() + glm::vec3(15, 2, 0));
    // ResetLevel or onCreate may have switched the enemy off in an escape, so it is switched on
    // before its cue. Without a hero it appears where it last stood.
    enemy->object().setActive(true);
    enemy->SlowToWin();
}

void SpawnerManager::LoadHero() {
    Assets& assets = World::current().assets();
    // A body whose file is bad counts as missing: the level around it must still stand.
    auto load = [&assets](const char* path) -> Object* {
        try {
            return assets.loadTemplate(path);
        } catch (const ContentError& e) {
            spdlog::error("{}", e.what());
            return nullptr;
        }
    };
    Object* body = load("HeroStates/HeroMultiple");
    // In endless mode the highest unlocked state replaces the level's own, and it has to do so
    // before the copy is named and the state is handed to the manager.
    if (Model::GAME_STATE == Model::GameStates::State_Endless)
        if (GameManagerScript* manager = GameManagerScript::Instance()) HeroState = manager->MaxUnlockedHeroState();
    Object* copy = nullptr;
    if (body) {
        copy = &instantiate(*body);
        // The same body serves every state and only the name tells them apart: state 3 gives
        // "HeroState3". The fallback body keeps its own name.
        copy->setName("HeroState" + std::to_string(HeroState));
    } else {
        spdlog::error("Failed to load hero:{}", HeroState);
        spdlog::error("Trying to load Default hero:");
        if (Object* fallback = load("HeroStates/HeroState1")) copy = &instantiate(*fallback);
    }
    // Empty when neither body could be loaded; the level then stands without a hero.
    hero_ = Ref<Object>(copy);
    if (GameManagerScript* manager = GameManagerScript::Instance()) manager->currentHeroState = HeroState;
}

}  // namespace zarn
