#pragma once

#include "platform/scene/Handle.h"
#include "vs/fighters/IVSCharacter.h"
#include "vs/fighters/VSControllerLink.h"

namespace zarn {

class Animator;
class BloodController;
class VSCharacterGroupController;

/// One animated fighter of a battle: the hero, a single enemy, or one member of a group. It starts frozen
/// (speed 0) and stands still through the entrance until PrepareToFight; its clips' events pace the rounds.
///
/// What a fighter template holds (HeroStates/VS_ZarnState1..5, VSEnemies/VS_Enemy1..8)
/// ====================================================================================
///
/// The battle copies the template under "HeroContainer" or "EnemyContainer" and gives the copy the template's
/// own position and scale as its local position and scale. The containers put their origin on the ground line
/// (y = -2.6 in the scene; the hero on the left third of the view, the enemy on the right third), so:
///
/// - The root's origin is the point on the ground between the feet: feet (or belly, or tail tip resting on the
///   ground) at y 0 of the root. Keep `at="0 0"` unless the creature hovers. The hero faces right (+x), an
///   enemy faces left, towards the hero. An ordinary fighter is 2 to 3.2 units tall and at most 4 wide, a boss
///   up to 4.5 tall and 5 wide, measured from its origin in its rest pose; the blow may reach 1.5 further
///   forward. The view is 10.4 units high: the top bar fills the top 1.4, the words (VS, CRITIC, MISS) sit in
///   the middle above y 0.
/// - Enemy roots carry tag="Enemy" (the battle and its preview remove every object tagged "Enemy" before they
///   place theirs); the hero's root carries no tag.
///
/// A single fighter's root carries exactly these two components (the clips' events call the components of the
/// object the Animator sits on, so both must be on the root):
///
///     <object name="VS_Enemy3" from="Rigs/VSEnemy3" tag="Enemy">
///       <VSCharacterController isHero="false"/>        <!-- isHero="true" on VS_ZarnState1..5 -->
///       <Animator controller="Animations/VSEnemy3/VSEnemy3"/>
///     </object>
///
/// Its state machine (one layer) holds:
/// - trigger "Attack1", trigger "Death";
/// - state "Idle": the default, looping. Its first frame is the pose held, frozen, through the entrance;
/// - an attack state (its clip named as you like, e.g. "Attack"): from "Idle" when "Attack1", back to "Idle"
///   by an exit time. Wind-up, impact, recoil;
/// - state "Death": from any state when "Death" (interrupt="true"), not looping, ending in the pose the
///   fighter lies in (the end screen freezes it there).
///
/// Events (fixed names; each on a clip of that fighter):
/// - `AnimatorAttackEnd` — once, at the end of the attack clip, at a time no later than the exit time back to
///   "Idle" (exit="0.95": put the event at 0.9 of the clip's length). It tells the controller the blow is over.
/// - `AnimatorShowBlood` — once in the attack clip, at the moment of impact: the battle's blood splashes
///   between the fighters, unless the blow missed.
/// - `AnimatorDeathEnd` — once, at the end of the death clip. A group's members each raise it; the group
///   reports the fight's end once, when its last member's death is over.
/// - `AnimatorPlayRoarSound` — optional, at a roar (the attack's wind-up suits it). The hero roars by its
///   stage; enemies 4 and 5 roar with the big roars, the others stay silent.
/// - `AnimatorPlayJawSnapSound` — optional, where jaws snap shut in a bite.
/// - `AnimatorPlayDeadSound` — in the hero's death clip, where it falls (enemies stay silent).
///
/// Drawing: every sprite on the sorting layer "Default", with orders 0 to 19 inside the fighter (a group lifts
/// member k's orders by 20 k, so a member must keep within 20). The background draws on "Background", blood
/// and signs on "Foreground", the top bar, the words and the VS power button on "UI".
///
/// A group of enemies (VS_Enemy<N> as several creatures acting as one) has no Animator on its root:
///
///     <object name="VS_Enemy6" tag="Enemy">
///       <VSCharacterGroupController enemyArray="Back, Middle, Front"/>
///       <object name="Back" from="Rigs/VSEnemy6" at="1.2 0.15">
///         <VSCharacterController isHero="false"/> <Animator controller="Animations/VSEnemy6/VSEnemy6"/>
///       </object>
///       ...
///     </object>
///
/// Each member follows the single fighter's rules above (its own feet on the root's ground line, give or take
/// 0.3 for depth); member 0 is drawn behind the others. The battle needs no other child names inside a
/// fighter: name the rig's pieces as you like.
class VSCharacterController final : public IVSCharacter {
public:
    static void describe(Schema<VSCharacterController>& s);

    bool isHero = false;  ///< true on the hero's template
    int score = 0;
    Ref<Animator> anim;
    /// The battle's controller, found when the fighter starts.
    VSControllerLink controller;
    bool isFirstRoundAttack = false;  ///< the blow being played is the first of its round
    Ref<BloodController> bloodController;
    bool isVSPowerActive = false;  ///< the blow being played is the VS-power attack; stays set
    /// The group this fighter is a member of (set by the group when it starts), or empty.
    Ref<VSCharacterGroupController> group;

    bool IsHero() const override { return isHero; }
    void IsHero(bool value) override { isHero = value; }
    int Score() const override { return score; }
    void Score(int value) override { score = value; }
    void PrepareToFight() override;
    void PauseAnimationSpeed(bool value) override;
    void Attack(bool isCriticHit, bool _isFirstRoundAttack) override;
    void Death() override;
    void SetAnimationSpeed(float speed) override;

    /// The hero's VS-power attack: its attack clip ends with the controller's VSPowerAttack.
    void VSPowerAttack();
    /// The hero's blow just asked for is a super attack: it plays the hero's "SuperAttack" clip, a wider
    /// wind-up and a heavier bite, instead of the ordinary one. The fight's numbers do not change.
    void ShowSuperBlow();
    void SetIsFirstRoundAttack(bool value) { isFirstRoundAttack = value; }
    /// Enters "Idle" from its start, without touching the speed (the group starts its members' idles).
    void PlayIdle();

    // Animation events ----------------------------------------------------------------------------------
    void AnimatorAttackEnd();
    void AnimatorDeathEnd();
    void AnimatorShowBlood();
    void AnimatorPlayJawSnapSound();
    void AnimatorPlayRoarSound();
    void AnimatorPlayDeadSound();

private:
    void onStart() override;
    /// The animator, found on the same object when not yet known. Required content: throws without one.
    Animator& animator();
    /// Every opponent still standing reels from this fighter's blow: the target, or the whole pack.
    void recoilOpponents();

    bool blowPending_ = false;   ///< a blow was asked for and its end not yet reported
    bool deathPending_ = false;  ///< a death was asked for and its end not yet reported
};

}  // namespace zarn
