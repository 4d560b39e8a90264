#include "vs/fighters/VSSpawnerManager.h"

#include <string>

#include "platform/content/Assets.h"
#include "platform/scene/Schema.h"
#include "platform/scene/World.h"

namespace zarn {

void VSSpawnerManager::describe(Schema<VSSpawnerManager>& s) {
    s.field("enemyID", &VSSpawnerManager::enemyID).field("tempEnemy", &VSSpawnerManager::tempEnemy);
}

void VSSpawnerManager::onLateFrame() {
    // In play the battle places its own enemy: the aid steps aside at once.
    if (world().isPlaying()) {
        setEnabled(false);
        return;
    }
    preview();
}

void VSSpawnerManager::onEdit() { preview(); }

void VSSpawnerManager::preview() {
    if (enemyID == currentEnemy || !World::exists()) return;
    Object* container = world().findPath("EnemyContainer");
    if (!container) return;
    currentEnemy = enemyID;
    for (Object* placed : world().findAllWithTag("Enemy")) destroy(*placed);
    tempEnemy.clear();
    // As the battle places its enemy: the template's own position and scale, under the container.
    const Object& original = world().assets().requireTemplate("VSEnemies/VS_Enemy" + std::to_string(enemyID));
    const glm::vec3 at = original.transform().localPosition();
    const glm::vec3 scale = original.transform().localScale();
    Object& enemy = instantiate(original, container);
    enemy.transform().setLocalPosition(at);
    enemy.transform().setLocalScale(scale);
    tempEnemy.push_back(Ref<Object>(enemy));
}

}  // namespace zarn
