/*
 * Picks the growth stage and dresses the motor in the matching body. Creation takes the stage from
 * the level's spawner, and later calls of LoadHeroState swap the body through wearBody.
 */
#include "runner/hero/PlatformerMultipleCharacter2D.h"

#include <spdlog/spdlog.h>
#include <algorithm>

#include "platform/content/Assets.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/World.h"
#include "runner/hero/CharacterBehaviourScript.h"
#include "runner/level/SpawnerManager.h"

namespace zarn {

void PlatformerMultipleCharacter2D::describe(Schema<PlatformerMultipleCharacter2D>& s) {
    describeMotor(s);
    s.method("LoadHeroState", &PlatformerMultipleCharacter2D::LoadHeroState);
}

void PlatformerMultipleCharacter2D::onCreate() {
    // This override does not run the base onCreate, so it takes the rigid body itself; wearBody
    // binds the rest.
    rigBody = object().get<Rigidbody>();
    // The level's layout names the stage the hero starts at.
    int stage = defaultStage;
    if (const SpawnerManager* spawner = World::current().findOfType<SpawnerManager>()) stage = spawner->HeroState;
    LoadHeroState(stage);
}

void PlatformerMultipleCharacter2D::LoadHeroState(int state) {
    heroState = state;
    spdlog::info("{}{}", bodyPath, heroState);
    // Stage 7 is logged as 7 but loads body 3.
    heroState = std::clamp(heroState, 1, 3);
    const Object& body = World::current().assets().requireTemplate(bodyPath + std::to_string(heroState));
    wearBody(body, currentCharacter, [this] {
        if (CharacterBehaviourScript* collisions = object().get<CharacterBehaviourScript>())
            collisions->UpdateHeroState();
    });
}

}  // namespace zarn
