/*
 * Releases a group of enemies over time: each enabling looks up the common parent and starts a
 * routine that waits, then spawns one enemy at a random x offset, until the count is reached.
 */
#include "runner/level/EnemiesContainer.h"

#include "core/CoreServices.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void EnemiesContainer::describe(Schema<EnemiesContainer>& s) {
    s.field("enemy", &EnemiesContainer::enemy).method("SpawnEnemy", &EnemiesContainer::SpawnEnemy);
}

void EnemiesContainer::onEnable() {
    root = Ref<Object>(World::current().find("EnemiesRoot"));
    start("rebuild", rebuild());
}

Routine EnemiesContainer::rebuild() {
    GameManagerScript* manager = GameManagerScript::Instance();
    // A fearless-killer level of 2 gives 3 enemies, the last after about 0.15 s; without a manager
    // there is one.
    noEnemies = (manager ? manager->heroGameState.fearlessKillerLevel : 0) + 1;
    for (int i = 0; i < noEnemies; ++i) {
        co_await seconds(interval);
        SpawnEnemy(0);
    }
}

void EnemiesContainer::SpawnEnemy(int) {
    if (!enemy) return;
    const float r = CoreServices::current().system.gameRandom.range(-spread, spread);
    // The position is read anew for each enemy, as the container may move between them.
    Spawn(enemy.object, root.tryGet(), position() + glm::vec3(r, 0, 0), glm::quat(1, 0, 0, 0));
}

void EnemiesContainer::SpawnEnemyEditor(int value) {
    if (!enemy) return;
    const float r = CoreServices::current().system.gameRandom.range(-spread, spread);
    SetOrderInLayer(instantiate(*enemy.get(), nullptr, glm::vec3(r, 0, 0)), value);
}

void EnemiesContainer::SetOrderInLayer(Object& obj, int newOrder) {
    // Order 4 moves the object 2 units along z; repeated calls add up.
    obj.transform().setPosition(obj.transform().position() + glm::vec3(0, 0, 0.5f * newOrder));
}

}  // namespace zarn
