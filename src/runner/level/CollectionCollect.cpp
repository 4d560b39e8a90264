/*
 * Works out from the current level number which collection object the item stands for, dresses it
 * in that sprite, and on touch plays a sound, tells the hero state and recycles the item.
 * SpawnIsValid uses the same table search as onEnable, so both agree on which levels have an
 * object.
 */
#include "runner/level/CollectionCollect.h"

#include <spdlog/spdlog.h>

#include "core/sound/SoundNames.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/render/SpriteRenderer.h"

namespace zarn {

void CollectionCollect::describe(Schema<CollectionCollect>& s) { s.field("Sprites", &CollectionCollect::Sprites); }

int CollectionCollect::objectOfLevel(int level) {
    for (int i = 0; i < Constants::collectionObjectsCount; ++i)
        for (int l : Constants::collectionObjectsLevels[i])
            if (l == level) return i;
    return -1;
}

bool CollectionCollect::SpawnIsValid(int currentLevel) { return objectOfLevel(currentLevel) >= 0; }

void CollectionCollect::onEnable() {
    currentNumber = objectOfLevel(GameManagerScript::CurrentLevelNumber);
    if (currentNumber < 0) {
        spdlog::error("Collection spawned in wrong level");
        Recycle(object().self());
        return;
    }
    // With too few sprites the renderer keeps the one it has.
    if (auto* renderer = object().get<SpriteRenderer>(); renderer && currentNumber < static_cast<int>(Sprites.size()))
        renderer->sprite = Sprites[currentNumber];
}

void CollectionCollect::onTriggerEnter(Collider&) {
    // A level without an object leaves currentNumber at -1, which must not be cast to a collection
    // object.
    if (currentNumber < 0) return;
    if (GameManagerScript* manager = GameManagerScript::Instance()) {
        manager->PlayVekkSound(SoundNames::Fanfar);
        manager->heroGameState.catchCollectionObject(static_cast<Constants::collectionObjects>(currentNumber));
    }
    Recycle(object().self());
}

}  // namespace zarn
