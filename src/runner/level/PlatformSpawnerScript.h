#pragma once

#include <limits>

#include <glm/glm.hpp>

#include "platform/render/Color.h"
#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Schema.h"

namespace zarn {

class SpawnerManager;

/// A row of the level at a fixed height: it lays the ground strips that are no part of a pattern (the starting
/// platform of a run, the ending platform of a level), tinted with a colour of the level spawner, and keeps track of
/// where its strip ends. A strip is a left edge piece, middle pieces and a right edge piece side by side, each a pool
/// copy under "PlatformsRoot"; its first piece carries one box collider for the whole strip.
///
/// Widths are world units: an edge piece is 0.72 wide, a middle piece 1.525; a middle piece is centred on its x.
class PlatformSpawnerScript final : public Component {
public:
    enum class SpawnedElementType { Empty = 0, Left = 1, Middle = 2, Right = 3 };
    static constexpr float stopped = std::numeric_limits<float>::infinity();

    SpawnedElementType lastSpawnedElementType = SpawnedElementType::Empty;
    TemplateRef leftElement, middleElement, rightElement;  ///< Pooled piece templates.
    float platformEndX = 0;      ///< Where the row's strip ends; +infinity while the row is stopped.
    Ref<Object> spawnedElement;  ///< The piece laid last (it may have gone back to the pool since).
    float lastSpawnEnemiesX = 0, lastSpawnOrnamentX = 0;  ///< Row x at which an object or ornament was last accepted.
    float platformStartX = 0;                             ///< Where the row's current strip begins.
    float outsideElementsWidth = 0.72f;
    float middleElementWidth = 1.525f;
    int minEmptyLength = 2, maxEmptyLength = 4;         ///< Gap bounds in middle widths (RandomSpawn takes its own).
    int minPlatformLength = 5, maxPlatfromLength = 15;  ///< Strip bounds in middle pieces (likewise).
    glm::vec3 startPosition{0.0f};                      ///< The row's position when created; pieces take its y and z.
    Ref<Object> enemiesRoot, platformsRoot;
    Color LastColor = Color::white();    ///< Tint of the row's current strip.
    Ref<SpawnerManager> spawnerManager;  ///< The level's spawner; the scene's when left empty.

    static void describe(Schema<PlatformSpawnerScript>& s);

    /// Resets the row's positions to x -20 and, for `length` of 1 or more, lays a starting platform of that many
    /// middle pieces.
    void restart(int length);
    /// A left piece, `length` middle pieces and a right piece, under one collider on the left piece.
    void SpawnStartingPlatform(int length);
    /// The ground goes on over the last laid piece with 1 + `length` middle pieces and a right piece, under one
    /// collider on the first of them, in the row's current colour.
    void SpawnEndingPlatform(int length);
    /// One piece at the row's end; the arguments have no effect.
    int SpawnLeftElement(int length = 0);
    void SpawnMiddleElement();
    void SpawnRightElement(int length = 0);
    /// Stops the row: its start and end become +infinity.
    void stopSpawning();
    /// Sets the row's end (and start, and last accepted x) half a middle piece before `Xposition`.
    void restartSpawning(float Xposition, SpawnedElementType type);
    /// One step of random row generation: a strip of random length, or a gap of random width after a right piece.
    void RandomSpawn(int minEmptyLength, int maxEmptyLength, int minPlatformLength, int MaxPlatformLength);
    /// Accepts an object laid near the row (it becomes a child of "EnemiesRoot") or deactivates it.
    void SpawnObjectOnPlatform(Object& objectToSpawn);
    /// Accepts an ornament laid near the row (it becomes a child of "PlatformsRoot") or gives it back to the pool.
    void SpawnOrnamentOnPlatform(Object& objectToSpawn);

    /// Gives the last laid piece back to the pool while it is still out as this row's piece, and forgets it. A piece
    /// already given back, or handed out again by the pool since, is left alone.
    void releaseLastPiece();
    /// Tints the first sprite renderer on the object or below it.
    static void tint(Object& piece, const Color& color);

private:
    void onCreate() override;
    Object& layPiece(const TemplateRef& piece, float x);
    /// Adds the strip's box collider to its first piece and lengthens the piece's recycling distance.
    void addStripCollider(Object& first, int length, float sizeEdges, float offsetEdges);
    bool accept(Object& laid, float& lastAcceptedX);

    glm::vec3 spawnedAt_{0.0f};  ///< Where spawnedElement was laid, to tell it from a later use of the same copy.
};

template <>
inline const EnumNames<PlatformSpawnerScript::SpawnedElementType> enumNames<PlatformSpawnerScript::SpawnedElementType>{
    {"Empty", PlatformSpawnerScript::SpawnedElementType::Empty},
    {"Left", PlatformSpawnerScript::SpawnedElementType::Left},
    {"Middle", PlatformSpawnerScript::SpawnedElementType::Middle},
    {"Right", PlatformSpawnerScript::SpawnedElementType::Right}};

}  // namespace zarn
