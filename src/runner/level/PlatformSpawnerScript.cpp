/*
 * Lays one row of platform from pooled pieces, left to right, at the row's starting height.
 * `platformEndX` is the cursor the spawn methods advance, and `lastSpawnedElementType` tells
 * `RandomSpawn` whether a strip or a gap comes next. `layPiece` remembers the newest piece and its
 * place, which the strip collider and `releaseLastPiece` depend on. Objects and ornaments offered
 * to the row are then checked against the same start and end marks.
 */
#include "runner/level/PlatformSpawnerScript.h"

#include <spdlog/spdlog.h>

#include "core/CoreServices.h"
#include "core/ui/ObjectPool.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"
#include "runner/level/RecyclerScript.h"
#include "runner/level/SpawnInitScript.h"
#include "runner/level/SpawnerManager.h"

namespace zarn {

void PlatformSpawnerScript::describe(Schema<PlatformSpawnerScript>& s) {
    s.field("lastSpawnedElementType", &PlatformSpawnerScript::lastSpawnedElementType)
        .field("leftElement", &PlatformSpawnerScript::leftElement)
        .field("middleElement", &PlatformSpawnerScript::middleElement)
        .field("rightElement", &PlatformSpawnerScript::rightElement)
        .field("platformEndX", &PlatformSpawnerScript::platformEndX)
        .field("minEmptyLength", &PlatformSpawnerScript::minEmptyLength)
        .field("maxEmptyLength", &PlatformSpawnerScript::maxEmptyLength)
        .field("minPlatformLength", &PlatformSpawnerScript::minPlatformLength)
        .field("maxPlatfromLength", &PlatformSpawnerScript::maxPlatfromLength)
        .field("spawnerManager", &PlatformSpawnerScript::spawnerManager)
        .method("restart", &PlatformSpawnerScript::restart)
        .method("stopSpawning", &PlatformSpawnerScript::stopSpawning);
}

void PlatformSpawnerScript::onCreate() {
    // Pieces are laid at this height and depth even if the row itself moves later.
    startPosition = position();
    World& world = World::current();
    platformsRoot = Ref<Object>(world.find("PlatformsRoot"));
    enemiesRoot = Ref<Object>(world.find("EnemiesRoot"));
    // A manager set by content is kept. Laying a strip needs one, since its colour and collider
    // size are read from it.
    if (!spawnerManager) spawnerManager = Ref<SpawnerManager>(world.findOfType<SpawnerManager>());
    if (!spawnerManager) spdlog::error("spawnerManager not found on scene");
}

void PlatformSpawnerScript::tint(Object& piece, const Color& color) {
    if (auto* renderer = piece.getInChildren<SpriteRenderer>(true)) renderer->color = color;
}

Object& PlatformSpawnerScript::layPiece(const TemplateRef& piece, float x) {
    const glm::vec3 at(x, startPosition.y, startPosition.z);
    Object& laid = Spawn(piece.object, at);
    laid.setParent(platformsRoot.tryGet(), true);
    tint(laid, LastColor);
    spawnedElement = laid.self();
    // Read back after the change of parent, because `releaseLastPiece` compares it exactly with
    // what the transform then reports.
    spawnedAt_ = laid.transform().position();
    return laid;
}

int PlatformSpawnerScript::SpawnLeftElement(int) {
    // A new strip gets a new colour.
    LastColor = spawnerManager->getRandomColor();
    // The strip's start mark is the centre of its left piece, not its outer edge.
    platformStartX = platformEndX - outsideElementsWidth / 2;
    layPiece(leftElement, platformEndX - outsideElementsWidth / 2);
    lastSpawnedElementType = SpawnedElementType::Left;
    platformEndX += outsideElementsWidth;
    return 0;
}

void PlatformSpawnerScript::SpawnMiddleElement() {
    layPiece(middleElement, platformEndX);
    platformEndX += middleElementWidth;
    lastSpawnedElementType = SpawnedElementType::Middle;
}

void PlatformSpawnerScript::SpawnRightElement(int) {
    // With middles 2 wide and edges 1 wide, a strip begun at 0 has its left piece at -0.5 and one
    // middle at 1, which leaves the cursor at 3. The right piece goes to 2.5, flush with the
    // middle's edge at 2, and the cursor ends at 4, where a next left piece would follow without a
    // gap.
    layPiece(rightElement, platformEndX - middleElementWidth / 2 + outsideElementsWidth / 2);
    lastSpawnedElementType = SpawnedElementType::Right;
    platformEndX += outsideElementsWidth;
}

void PlatformSpawnerScript::addStripCollider(Object& first, int length, float sizeEdges, float offsetEdges) {
    const float m = middleElementWidth, o = outsideElementsWidth;
    glm::vec2 size = spawnerManager->downPlatformSize;
    glm::vec2 offset = spawnerManager->downPlatformOffset;
    size.x += m * length + sizeEdges * o;
    offset.x += (m * length + offsetEdges * o) / 2;
    auto& box = first.add<BoxCollider>();
    box.setSize(size);
    box.setOffset(offset);
    // The piece that carries the whole strip's collider stays out until the strip's far end has passed.
    if (auto* recycler = first.get<RecyclerScript>()) recycler->PlatformColliderRecycler(m * length + 2);
}

void PlatformSpawnerScript::restart(int length) {
    platformEndX = lastSpawnEnemiesX = lastSpawnOrnamentX = platformStartX = -20.0f;
    // A length below 1 only resets the marks and leaves the row without a starting strip.
    if (length >= 1) SpawnStartingPlatform(length);
}

void PlatformSpawnerScript::SpawnStartingPlatform(int length) {
    SpawnLeftElement(length);
    // This has to come before the middles, since `spawnedElement` moves on with each piece laid.
    addStripCollider(*spawnedElement, length, 1.75f, 1.25f);
    for (int i = 0; i < length; ++i) SpawnMiddleElement();
    SpawnRightElement(length);
}

void PlatformSpawnerScript::releaseLastPiece() {
    Object* last = spawnedElement.tryGet();
    // Forgotten whatever the tests below decide, so a second call does nothing until another piece
    // is laid.
    spawnedElement.reset();
    if (!last || !last->activeInHierarchy() || !ObjectPool::IsSpawned(last->self())) return;
    // The pool hands the same copy out again for other uses: only a copy still where this row laid it is ours.
    if (last->transform().position() != spawnedAt_) return;
    Recycle(last->self());
}

void PlatformSpawnerScript::SpawnEndingPlatform(int length) {
    releaseLastPiece();
    // The ending platform overlaps where that piece was.
    platformEndX -= middleElementWidth;
    SpawnMiddleElement();
    addStripCollider(*spawnedElement, length, 3.0f, 1.25f);
    for (int i = 0; i < length; ++i) SpawnMiddleElement();
    SpawnRightElement(length);
}

void PlatformSpawnerScript::stopSpawning() { platformStartX = platformEndX = stopped; }

// Lets the row take over at a given x. The type passed in decides the next random step: `Middle`
// continues a strip without a left piece, and `Right` opens a gap.
void PlatformSpawnerScript::restartSpawning(float Xposition, SpawnedElementType type) {
    lastSpawnedElementType = type;
    platformEndX = lastSpawnEnemiesX = lastSpawnOrnamentX = platformStartX = Xposition - middleElementWidth / 2;
}

void PlatformSpawnerScript::RandomSpawn(int minEmpty, int maxEmpty, int minPlatform, int maxPlatform) {
    Random& random = CoreServices::current().system.gameRandom;
    if (lastSpawnedElementType != SpawnedElementType::Right) {
        // The integer range leaves out its upper end, hence the + 1 that makes the longest length
        // possible.
        const int n = random.range(minPlatform, maxPlatform + 1);
        if (lastSpawnedElementType != SpawnedElementType::Middle) SpawnLeftElement(n);
        for (int i = 0; i < n; ++i) SpawnMiddleElement();
        SpawnRightElement(n);
    } else {
        // A right piece has closed the strip, so this call only moves the cursor: a gap of 2 with
        // middles 2 wide advances it by 4. The `Empty` mark makes the next call start a full
        // strip.
        const int n = random.range(minEmpty, maxEmpty + 1);
        lastSpawnedElementType = SpawnedElementType::Empty;
        platformEndX += middleElementWidth * n;
    }
}

// Decides whether there is room at the row's own x, which is where the tests measure, not at the
// laid object's. For a picture 2 wide, x must be at least 1 past the strip's start, 2.2 past the
// last accepted one and 2 short of the strip's end. An object without a picture counts as width 0,
// and a gap refuses everything.
bool PlatformSpawnerScript::accept(Object& laid, float& lastAcceptedX) {
    if (auto* init = laid.get<SpawnInitScript>()) init->Initialize();
    const Drawable* picture = laid.getInChildren<Drawable>(true);
    const float w = picture ? picture->bounds().size().x : 0.0f;
    const float x = position().x;
    if (lastSpawnedElementType == SpawnedElementType::Empty || x - platformStartX < w / 2 ||
        x - lastAcceptedX < 1.1f * w || platformEndX - x < w)
        return false;
    // Moved only on success, so a refused object does not push back the next one.
    lastAcceptedX = x;
    return true;
}

void PlatformSpawnerScript::SpawnObjectOnPlatform(Object& objectToSpawn) {
    objectToSpawn.setParent(enemiesRoot.tryGet(), true);
    // A refused object stays under its root, switched off, whereas a refused ornament is recycled.
    // Each kind has its own last x, so an ornament never blocks an object.
    if (!accept(objectToSpawn, lastSpawnEnemiesX)) objectToSpawn.setActive(false);
}

void PlatformSpawnerScript::SpawnOrnamentOnPlatform(Object& objectToSpawn) {
    objectToSpawn.setParent(platformsRoot.tryGet(), true);
    if (!accept(objectToSpawn, lastSpawnOrnamentX)) Recycle(objectToSpawn.self());
}

}  // namespace zarn
