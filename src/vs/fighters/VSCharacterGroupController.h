#pragma once

#include <vector>

#include "platform/scene/Handle.h"
#include "vs/fighters/IVSCharacter.h"
#include "vs/fighters/VSControllerLink.h"

namespace zarn {

class BloodController;
class VSCharacterController;

/// Several enemies acting as one fighter. Each member is a child object with its own VSCharacterController
/// (isHero false) and Animator; see VSCharacterController for the template. At start the members freeze and
/// later members are drawn in front: every sprite below member k (not on the member's own object) sorts 20 k
/// higher. A blow is struck by one member picked at random; a death is every member's, each after its own
/// delay of 0 to 1.5 s, and the group reports it to the controller once, when the last death clip is over.
class VSCharacterGroupController final : public IVSCharacter {
public:
    static void describe(Schema<VSCharacterGroupController>& s);

    bool isHero = false;
    int score = 0;
    std::vector<Ref<Object>> enemyArray;  ///< the members, back to front
    VSControllerLink controller;          ///< the controller on the main camera
    bool isFirstRoundAttack = false;
    Ref<BloodController> bloodController;  ///< of the object "BloodController"

    bool IsHero() const override { return isHero; }
    void IsHero(bool value) override { isHero = value; }
    int Score() const override { return score; }
    void Score(int value) override { score = value; }
    void PrepareToFight() override;
    void PauseAnimationSpeed(bool value) override;
    void Attack(bool isCriticHit, bool _isFirstRoundAttack) override;
    void Death() override;
    void SetAnimationSpeed(float speed) override;

    /// A member's death clip is over (its AnimatorDeathEnd); the last of them ends the fight.
    void MemberDeathEnd(VSCharacterController& member);

private:
    void onStart() override;
    std::vector<VSCharacterController*> members() const;
    Routine idleAfter(Ref<VSCharacterController> member, float delay);
    Routine deathAfter(Ref<VSCharacterController> member, float delay);

    std::vector<Ref<VSCharacterController>> dead_;  ///< members whose death clip is over
    bool deathReported_ = false;
};

}  // namespace zarn
