/*
 * Checks that three fighters under one group controller act as a single opponent: they start one
 * after another, one of them strikes each blow, and the battle hears of one death. Calls go to the
 * group, which passes them on to its members; the tests read the members' animators directly and
 * the group's reports through the probe. Most tests first prepare the group and wait 2.5 s, so
 * that the last delayed start, at 2 s, is over before a blow or a death begins.
 */
#include <algorithm>
#include <set>

#include "FightersFixture.h"
#include "vs/fighters/VSCharacterController.h"
#include "vs/fighters/VSCharacterGroupController.h"

namespace zarn::test {
namespace {

class Group : public FightersFixture {
protected:
    // The base SetUp comes first because it builds the world that place() needs. Members are
    // collected in the order of enemyArray, and the tests rely on it: index 0 is the first to idle
    // and the furthest back.
    void SetUp() override {
        FightersFixture::SetUp();
        group_ = place("Group").get<VSCharacterGroupController>();
        for (const char* name : {"Back", "Middle", "Front"})
            members_.push_back(group_->object().child(name)->get<VSCharacterController>());
    }
    // Counts the members whose animator is in the attack state at this moment.
    int attacking() const {
        return static_cast<int>(
            std::count_if(members_.begin(), members_.end(), [](auto* m) { return m->anim->isInState("Attack"); }));
    }

    VSCharacterGroupController* group_ = nullptr;
    std::vector<VSCharacterController*> members_;
};

TEST_F(Group, LaterMembersDrawInFrontOfEarlierOnes) {
    // Added to the body's own order of 3, these give 3, 23 and 43, so a later member's parts lie
    // wholly in front of an earlier one's.
    const int lift[] = {0, 20, 40};
    for (size_t k = 0; k < members_.size(); ++k) {
        SCOPED_TRACE(members_[k]->name());
        EXPECT_EQ(members_[k]->object().child("body")->get<SpriteRenderer>()->order, 3 + lift[k]);
        // The member's own object keeps its order.
        EXPECT_EQ(members_[k]->object().get<SpriteRenderer>()->order, 1);
    }
}

TEST_F(Group, MembersStartFrozenAndIdleOneSecondApart) {
    for (auto* m : members_) EXPECT_EQ(m->anim->speed, 0.0f);
    for (auto* m : members_) m->anim->play("Attack");  // so that a start of "Idle" shows
    group_->PrepareToFight();
    for (auto* m : members_) EXPECT_EQ(m->anim->speed, 1.0f) << "all run at once";
    frames(1);
    EXPECT_TRUE(members_[0]->anim->isInState("Idle"));
    EXPECT_TRUE(members_[1]->anim->isInState("Attack"));
    // A running attack would fall back to Idle by itself after about 0.475 s. With the speed at 0,
    // a change to Idle can only be the group's delayed start, which works on a stopped animator
    // too.
    for (auto* m : members_) m->anim->speed = 0.0f;  // hold the others where they are
    // 63 frames and the one before make about 1.07 s: the second member's start at 1 s is past and
    // the third's at 2 s is still to come.
    seconds(1.05f);
    EXPECT_TRUE(members_[1]->anim->isInState("Idle"));
    EXPECT_TRUE(members_[2]->anim->isInState("Attack"));
    seconds(1.0f);
    EXPECT_TRUE(members_[2]->anim->isInState("Idle"));
}

TEST_F(Group, SpeedsReachEveryMember) {
    group_->SetAnimationSpeed(0.75f);
    for (auto* m : members_) EXPECT_EQ(m->anim->speed, 0.75f);
    group_->PauseAnimationSpeed(true);
    for (auto* m : members_) EXPECT_EQ(m->anim->speed, 0.0f);
    // Resuming sets the speed to 1 and does not bring back the 0.75 from before the pause.
    group_->PauseAnimationSpeed(false);
    for (auto* m : members_) EXPECT_EQ(m->anim->speed, 1.0f);
}

TEST_F(Group, OneMemberStrikesEachBlowAndReportsItOnce) {
    group_->PrepareToFight();
    seconds(2.5f);
    std::set<std::string> strikers;
    for (int blow = 0; blow < 24; ++blow) {
        probe().calls.clear();
        // Even blows open a round and odd ones answer, so the expected report alternates between
        // "SecondAttack false" and "NextRound".
        const bool first = blow % 2 == 0;
        group_->Attack(false, first);
        // Six frames are enough to enter the attack, and it is still far from its end at 0.45 s,
        // so a second striker would show in the count.
        seconds(0.1f);
        EXPECT_EQ(attacking(), 1);
        for (auto* m : members_)
            if (m->anim->isInState("Attack")) strikers.insert(m->name());
        seconds(1.0f);
        EXPECT_EQ(probe().calls, std::vector<std::string>{first ? "SecondAttack false" : "NextRound"});
    }
    // With even odds, the chance that 24 blows leave a member out is about 3 * (2/3)^24, or
    // 0.0002.
    EXPECT_EQ(strikers.size(), 3u) << "every member gets its turn";
}

TEST_F(Group, TheGroupReportsItsDeathOnceWhenTheLastMemberHasDied) {
    group_->PrepareToFight();
    seconds(2.5f);
    group_->Death();
    // Every member falls within 1.5 s, each at its own moment; the end comes only after the last death clip.
    std::vector<float> fell(members_.size(), -1.0f);
    float reportedAt = -1.0f;
    // 180 frames are 3 s, which covers the longest delay of 1.5 s and the 0.6 s death clip after
    // it.
    for (int frame = 1; frame <= 180; ++frame) {
        frames(1);
        const float t = frame / 60.0f;
        // Notes the first frame in which each member is seen in Death; -1 stands for not yet.
        for (size_t k = 0; k < members_.size(); ++k)
            if (fell[k] < 0 && members_[k]->anim->isInState("Death")) fell[k] = t;
        if (reportedAt < 0 && !probe().calls.empty()) reportedAt = t;
    }
    for (float t : fell) {
        EXPECT_GE(t, 0.0f);
        // Two frames of slack, as a fall is seen only after the frame in which it happens.
        EXPECT_LE(t, 1.5f + 2.0f / 60.0f);
    }
    const float last = *std::max_element(fell.begin(), fell.end());
    // The clip's 0.6 s less 0.05 s for frame rounding. A report that never came leaves -1 and
    // fails here too.
    EXPECT_GE(reportedAt, last + 0.55f) << "the last death clip lasts 0.6 s";
    EXPECT_EQ(probe().calls, std::vector<std::string>{"ShowEndScreen true"});
}

TEST_F(Group, MembersDieAtDifferentMoments) {
    // Over several groups the delays are spread, not all the same.
    std::set<int> moments;
    // Four groups of three give twelve falls. More than four different frames among them shows
    // that the delays vary, while some may still coincide.
    for (int round = 0; round < 4; ++round) {
        Object& g = place("Group");
        g.get<VSCharacterGroupController>()->PrepareToFight();
        g.get<VSCharacterGroupController>()->Death();
        std::vector<int> fell(3, -1);
        // 100 frames are about 1.67 s, a little more than the longest delay of 1.5 s.
        for (int frame = 1; frame <= 100; ++frame) {
            frames(1);
            int k = 0;
            for (const char* name : {"Back", "Middle", "Front"}) {
                if (fell[k] < 0 && g.child(name)->get<Animator>()->isInState("Death")) fell[k] = frame;
                ++k;
            }
        }
        moments.insert(fell.begin(), fell.end());
        destroy(g);
    }
    EXPECT_GT(moments.size(), 4u);
}

TEST_F(Group, AMemberFrozenWhileDyingHoldsTheEndBack) {
    group_->PrepareToFight();
    seconds(2.5f);
    group_->Death();
    // No frame has run since Death(), so this member's clip cannot have started. The 3 s that
    // follow would be ample for the whole group if nobody were frozen.
    members_[1]->SetAnimationSpeed(0.0f);  // frozen before its death has begun
    seconds(3.0f);
    EXPECT_TRUE(probe().calls.empty());
    members_[1]->SetAnimationSpeed(1.0f);
    // Once released, the member plays its 0.6 s death clip, and its end completes the group and
    // brings the single report.
    seconds(1.0f);
    EXPECT_EQ(probe().calls, std::vector<std::string>{"ShowEndScreen true"});
}

}  // namespace
}  // namespace zarn::test
