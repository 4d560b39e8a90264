/*
 * Walks along a strip from left to right, adding a random gap and the drawn ornament's width each
 * time, until the next one would reach the end. The position is worked out before each wait and
 * the ornament is laid after it, under whatever `root` is at that moment.
 */
#include "runner/level/RandomOrnamentsScript.h"

#include "core/CoreServices.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/render/Drawable.h"
#include "platform/system/SystemServices.h"
#include "runner/level/OrnamentRandomizerScript.h"
#include "runner/level/SpawnInitScript.h"

namespace zarn {

void RandomOrnamentsScript::describe(Schema<RandomOrnamentsScript>& s) {
    s.field("Ornaments", &RandomOrnamentsScript::Ornaments)
        .field("minFree", &RandomOrnamentsScript::minFree)
        .field("maxFree", &RandomOrnamentsScript::maxFree)
        .field("root", &RandomOrnamentsScript::root);
}

void RandomOrnamentsScript::spawnOrnaments(int length, glm::vec3 position, Ref<Object> newRoot) {
    start(Spawn(length, position));
    // The routine lays nothing before its first wait, so it finds the new root.
    root = std::move(newRoot);
}

Routine RandomOrnamentsScript::Spawn(int length, glm::vec3 position) {
    if (Ornaments.empty()) co_return;
    Random& random = CoreServices::current().system.gameRandom;
    const float end = position.x + length * 1.525f;
    // Half a middle piece before the start, less minFree, which the first gap makes good. From
    // position.x 0 with minFree 1 this is -1.7625; a gap of 1 and a width of 2 then centre the
    // ornament at 0.2375, its left edge at -0.7625.
    float last = position.x - 0.7625f - minFree;
    for (;;) {
        const TemplateRef& drawn = Ornaments[random.range(0, static_cast<int>(Ornaments.size()))];
        const Drawable* picture = drawn ? drawn.get()->getInChildren<Drawable>(true) : nullptr;
        const float w = picture ? picture->bounds().size().x : 0.0f;
        const float gap = random.range(minFree, maxFree);
        const glm::vec3 spot(last + gap + w / 2, position.y, position.z);
        last += gap + w;
        if (!(last < end)) co_return;
        // `drawn` refers into Ornaments, which may change during the wait, so the handle is copied
        // first.
        Ref<Object> prefab = drawn.object;
        co_await seconds(0.05f);
        if (!prefab) co_return;
        Object& laid = zarn::Spawn(prefab, spot, glm::quat(1, 0, 0, 0));
        if (auto* randomizer = laid.get<OrnamentRandomizerScript>()) randomizer->Randomize();
        if (auto* init = laid.get<SpawnInitScript>()) init->Initialize();
        laid.setParent(root.tryGet(), true);
    }
}

}  // namespace zarn
