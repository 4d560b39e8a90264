#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "core/state/Model.h"
#include "platform/render/Color.h"
#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Schema.h"
#include "runner/level/GameStatesNames.h"

namespace zarn {

class EnemyChasingController;
class PlatformSpawnerScript;

/// The level layout, on the root of every level template (and of the endless spawner). While the hero runs to the
/// right it lays the level from hand-made patterns one pattern ahead of the camera: a ground platform at the start,
/// then patterns chosen at random from the level's lists, with an enemies pattern at intervals. On request it inserts
/// special patterns (power-up patterns, the final boss, the level's collection item), lays the ending platform, cues
/// the chasing enemy of chase and escape levels and loads the hero's body when the scene has none. It also carries
/// the level's values that the rest of the run reads (number, mode, day or night, hero stage, buttons, tutorial).
///
/// It works with two rows: the down row lays the ground and every pattern is attached to its end; the middle row lays
/// nothing in a run and only keeps its end in step. Laid pieces are pool copies given back by their recyclers.
/// Distances are world units along x; times are seconds of game time.
class SpawnerManager final : public Component {
public:
    enum class activeButtonsModes { all = 0, three = 1, two = 2, one = 3, none = 4 };

    /// The spawner stands this far ahead of the camera.
    static constexpr float aheadOfCamera = 32.0f;
    /// Inside a sequence the next pattern comes when the spawner is this far before the newest pattern's end.
    static constexpr float sequenceLead = 20.48f;
    /// Pieces of the ending platform.
    static constexpr int endPlatformLength = 75;

    float patternEndX = 0;  ///< Where the last laid pattern ends.
    float outsideElementsWidth = 0.72f;
    float middleElementWidth = 1.525f;
    float startPatternX = 0;  ///< The loop acts once the spawner's x reaches this.
    Ref<Object> enemiesRoot, platformsRoot;
    int levelNo = 0;
    std::vector<Color> colorsArray = defaultColors();
    Color LastColor = Color::white();
    bool platformSpawned = false;
    std::vector<TemplateRef> patternsArray;
    float randomPatternWidth = 50;
    int minPatternLength = 1, maxPatternLength = 1;
    std::vector<TemplateRef> patternsEnemiesArray;
    float minEnemiesDistance = 300, maxEnemiesDistance = 300;
    Model::GameStates initialGameState = Model::GameStates::State_Standard;
    int PlatformsLeft = 0;
    float currentEnemiesSpawnX = 0;
    /// The chasing enemy: its template until the spawner is created, its live copy afterwards.
    TemplateRef chasingEnemy;
    TemplateRef finalBoss;
    int HeroState = 1;
    activeButtonsModes activeButtonsMode = activeButtonsModes::all;
    bool day = true;
    TemplateRef TutorialPrefab;
    float boneCollectValue = 5;
    std::vector<int> lastRandoms;  ///< The last ordinary picks, at most 2, oldest first.
    TemplateRef bonusPrefab;       ///< The pattern that carries the level's collection item.
    /// Run time at which the collection pattern is due, and whether it was laid in this level. They outlive the
    /// spawner, so that a run continued after a battle or a resurrection keeps them.
    static inline float bonusPrefabTime = 0;
    static inline bool bonusPrefabSpawned = false;
    Ref<Object> cameraTransform;
    bool platformIsSpawning = false;
    Ref<Object> _transform;
    glm::vec2 downPlatformOffset{0.0f, -0.5f};
    glm::vec2 otherPlatformOffset{0.0f, -0.5f};
    glm::vec2 downPlatformSize{0.0f, 1.5f};
    glm::vec2 otherPlatformSize{0.0f, 0.9f};
    std::array<Ref<PlatformSpawnerScript>, 2> platforms;  ///< [0] the down row, [1] the middle row.

    static void describe(Schema<SpawnerManager>& s);
    static std::vector<Color> defaultColors();

    Object* Hero() const { return hero_.tryGet(); }
    void setHero(Object* hero) { hero_ = Ref<Object>(hero); }

    /// Lays the start of the level afresh: the starting platform and the first pattern.
    void ResetLevel();
    /// Attaches a pattern to the end of the down row; null chooses one.
    void SpawnPattern(const Object* pattern);
    const Object* ChoosePattern();
    /// The laying routine of one pattern at `position`; `added` has no effect.
    Routine spawnPattern(Ref<Object> platformToSpawn, glm::vec3 position, bool added);
    Color getRandomColor();
    /// Lays `pattern` as soon as no pattern is being laid; the flag has no effect.
    void SpawnSpecialPattern(const Object* pattern, bool stopGeneratePatter);
    /// Lays the ending platform, stops the pattern stream and returns the x at which the ending platform begins.
    float SpawnEndPlatfrom();
    /// Plans the level's collection pattern.
    void CollectionPrefabSpawnCheck();
    void StartCutSceneChase();
    void startEndChase();
    void EnemyRunEnd();
    void winChase();
    void LoadHero();

    /// The collider that a platform block of `length` middle pieces with these edges gets on its first piece, for a
    /// piece standing low (world y below -2) or not.
    struct BlockCollider {
        glm::vec2 size, offset;
    };
    BlockCollider blockCollider(int length, int edgesType, bool low) const;
    /// The chasing enemy's live copy, or null.
    Object* chasingEnemyObject() const { return chasingEnemy.get(); }

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void findRoots();
    Routine specialPattern(Ref<Object> pattern);
    Routine collectionPattern();
    EnemyChasingController* chasingEnemyController() const;
    PlatformSpawnerScript& down() const;
    PlatformSpawnerScript& middle() const;
    /// Lays one block of a pattern: its pieces under "PlatformsRoot", tinted and under one collider when it is a
    /// platform block.
    void layBlock(const Object& block, glm::vec3 position, bool platformBlock);

    Ref<Object> hero_;
};

template <>
inline const EnumNames<SpawnerManager::activeButtonsModes> enumNames<SpawnerManager::activeButtonsModes>{
    {"all", SpawnerManager::activeButtonsModes::all},
    {"three", SpawnerManager::activeButtonsModes::three},
    {"two", SpawnerManager::activeButtonsModes::two},
    {"one", SpawnerManager::activeButtonsModes::one},
    {"none", SpawnerManager::activeButtonsModes::none}};

}  // namespace zarn
