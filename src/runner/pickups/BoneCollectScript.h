#pragma once

#include <glm/glm.hpp>

#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// A piece of meat of the run, eaten by running through it. It is a pooled copy of the template "BoneCollect",
/// whose collider carries the tag "BoneCollect". Each time it is laid it may turn itself into a bonus pickup:
/// at most one piece every 10 s of game time (across runs), never while a bonus's special pattern runs or the
/// hero is anything but alive, with a chance of 6 % (4 % once a heart has been drawn in the run).
class RunnerGameController;

class BoneCollectScript final : public Component {
public:
    static void describe(Schema<BoneCollectScript>& s);

    /// The hero touched the piece: it stops glowing and shrinks away into its pool. What it is worth is counted
    /// by the hero's collision handling.
    void EatAnim();

    /// Game-clock seconds of the last change of a piece into a bonus; lives as long as the application.
    static inline float lastBonusSpawnTime = -10.0f;
    /// Seconds that must pass between two changes of a piece into a bonus.
    static constexpr float bonusSpacing = 10.0f;

    TemplateRef bonusCollect;  ///< The bonus pickup that replaces the piece.

    /// The scene's run controller, found once and shared by every piece; looked for again once it is gone (a new
    /// scene). Null outside a run.
    static RunnerGameController* runnerGameController();

private:
    void onCreate() override;
    void onEnable() override;
    Collider* collider() const;
    /// Whether this placement of the piece turns it into a bonus; a change claims the 10-second spacing.
    bool drawBonus();
    Routine SpawnBonus();

    glm::vec3 initScale{1.0f};
    Ref<ParticleSystem> systemParticles;
    static inline Ref<RunnerGameController> runnerGameController_;
};

}  // namespace zarn
