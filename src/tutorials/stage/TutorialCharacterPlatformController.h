#pragma once

#include "platform/scene/Codec.h"
#include "runner/hero/PlatformerCharacter2D.h"

namespace zarn {

/// The tutorials' hero: the run's motor wearing a body below it (its child "CurrentCharacter"), drawn as a black
/// silhouette on the sorting layer "UI" in front of the frozen run. The tutorial player drives it one step at a
/// time through MoveTutorial. Running into a bone tunnel bursts it, and a pterodactyl draws blood, as in a run,
/// but nothing here hurts: the stage only shows what would.
class TutorialCharacterPlatformController final : public PlatformerCharacter2D {
public:
    static void describe(Schema<TutorialCharacterPlatformController>& s);

    /// The jump impulse of every step: with the body's mass of 0.39 it lifts the hero as high as in a run.
    static constexpr float tutorialJumpForce = 6.5f;

    TemplateRef BonesFx;
    TemplateRef BloodFx;

    /// One motor step: the run factor `newMove` × the top speed of 10, and the moves asked for.
    void MoveTutorial(float newMove, bool crouch, bool jump, bool attack, bool down, bool isTutorial);
    /// Every sprite under `root` on the sorting layer `layerName`.
    static void SetUILayerNameRecursive(Object& root, const SortingLayer& layerName);
    /// A clip event of the body; nothing lands hard in a tutorial.
    void landEffect() {}
    /// Spawns `fx` at `at` drawn over the stage: it and its first child at order 2 on "UI".
    static Object* spawnOverStage(const TemplateRef& fx, glm::vec3 at);

private:
    void onCreate() override;
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
};

}  // namespace zarn
