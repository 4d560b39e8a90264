#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "core/state/Constants.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// A bonus pickup of the run, a pooled copy that a piece of meat turned into (tag "BonusCollect"). Each time it is
/// laid it draws one of the five bonus kinds and shows its picture; eaten, it shrinks away and the run controller
/// grants the bonus.
class RunnerGameController;

class BonusCollectScript final : public Component {
public:
    enum class Bonuses { Magnet = 0, ScoreBooster = 1, FearlessKiller = 2, UnbeatableSprinter = 3, LifePoint = 4 };
    static constexpr int bonusKinds = 5;

    static void describe(Schema<BonusCollectScript>& s);

    /// The hero touched the pickup: it shrinks away into its pool and the run controller grants `currentBonus`.
    void Eat();
    /// The width of the bonus draw: the sum of the five kinds' chances, or of the first four once a heart has
    /// been drawn in this run.
    static float GetProbabilitiesSum();
    /// Draws the kind: a number from 0 to GetProbabilitiesSum() falls into one kind's share of `probabilites`.
    /// When it falls into none, the kind and picture stay as they were.
    void RandomBonus();

    /// A life-point bonus was drawn in this run; the run controller clears it when a fresh run starts.
    static inline bool HeartSpawned = false;

    /// One weight per kind, in the order of Bonuses.
    std::vector<float> probabilites{Constants::magnetProbability, Constants::scoreBoosterProbability,
                                    Constants::fearlessKillerProbability, Constants::unbeatableSprinterProbability,
                                    Constants::lifePointProbability};
    Bonuses currentBonus = Bonuses::Magnet;
    std::vector<SpriteRef> sprites;  ///< The picture of each kind, in the order of Bonuses.

    /// The pickup's collider: its own, else the first among its children; looked up once.
    Collider* Collider2D();

private:
    void onCreate() override;
    void onEnable() override;

    glm::vec3 initScale{1.0f};
    Ref<ParticleSystem> systemParticles;
    Ref<SpriteRenderer> spriteRendrer;
    Ref<Collider> newCollider2D;
    Ref<RunnerGameController> runnerGameController;
};

template <>
inline const EnumNames<BonusCollectScript::Bonuses> enumNames<BonusCollectScript::Bonuses>{
    {"Magnet", BonusCollectScript::Bonuses::Magnet},
    {"ScoreBooster", BonusCollectScript::Bonuses::ScoreBooster},
    {"FearlessKiller", BonusCollectScript::Bonuses::FearlessKiller},
    {"UnbeatableSprinter", BonusCollectScript::Bonuses::UnbeatableSprinter},
    {"LifePoint", BonusCollectScript::Bonuses::LifePoint}};

}  // namespace zarn
