/*
 * Checks pieces of meat and the bonuses they may turn into, both spawned from pools: how often a
 * fresh piece changes, what holds the change back, how the bonus takes its place, which kind it
 * draws, and how an eaten pickup shrinks and returns. Two static values carry over from piece to
 * piece, lastBonusSpawnTime and HeartSpawned, so the tests set them by hand where they need a
 * known start. A new lastBonusSpawnTime right after a spawn is the sign that the piece was chosen.
 * Chances are checked by counting thousands of draws.
 */
#include <array>
#include <map>

#include "PickupsFixture.h"
#include "core/ui/ObjectPool.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/render/ParticleSystem.h"
#include "runner/pickups/BoneCollectScript.h"
#include "runner/pickups/BonusCollectScript.h"
#include "runner/run/RunnerGameController.h"

namespace zarn::test {
namespace {

using Bonuses = BonusCollectScript::Bonuses;

class MeatAndBonusTest : public PickupsFixture {
protected:
    // The meat names the bonus template by the path that SetUp also pools, so CountSpawned(bonus)
    // sees the bonuses it makes. Here the bonus has five pictures, one for each kind, with
    // Test/bar for LifePoint.
    void content() override {
        write("Pickups/TestBonus.xml", R"(<object name="BonusCollect" tag="BonusCollect">
              <SpriteRenderer sprite="Test/icon"/><CircleCollider radius="0.4" trigger="true"/>
              <BonusCollectScript sprites="Test/icon, Test/icon2, Test/icon, Test/icon2, Test/bar"/>
              <object name="Glow"><ParticleSystem/></object></object>)");
        write("Pickups/TestMeat.xml", R"(<object name="BoneCollect" tag="BoneCollect">
              <CircleCollider radius="0.3" trigger="true"/><BoneCollectScript bonusCollect="Pickups/TestBonus"/>
              <object name="Glow"><ParticleSystem/></object></object>)");
    }
    void SetUp() override {
        PickupsFixture::SetUp();
        meat = Ref<Object>(world().assets().requireTemplate("Pickups/TestMeat"));
        bonus = Ref<Object>(world().assets().requireTemplate("Pickups/TestBonus"));
        // With one copy in each pool, a pickup given back is the one handed out next, which the
        // shrinking test checks by address.
        CreatePool(meat, 1);
        CreatePool(bonus, 1);
        // Positions passed to Spawn are relative to this row, so its offset of (10, -2) shows
        // whether a bonus lands where its piece was.
        row = &build(R"(<object name="Row" at="10 -2"/>)");
        frames(1);  // the clock leaves 0, so the first change may come
    }
    Object& lay(glm::vec3 at = {3, 1, 0}) { return Spawn(meat, row, at); }

    /// Of `n` pieces laid one after another, how many turned into a bonus; the spacing is waived between them.
    int changes(int n) {
        int changed = 0;
        for (int i = 0; i < n; ++i) {
            // -10 lies ten seconds before the clock's zero, so the spacing is met at any game time
            // after it. Game time does not reach it either, so any other value afterwards means
            // this piece was chosen.
            BoneCollectScript::lastBonusSpawnTime = -10.0f;
            Object& piece = lay();
            changed += BoneCollectScript::lastBonusSpawnTime != -10.0f;
            // Given back within the same frame, while a chosen piece is replaced a frame later, so
            // counting makes no bonuses.
            Recycle(piece.self());
        }
        return changed;
    }
    /// Of `n` pieces laid one after another, with the spacing kept, how many turned into a bonus.
    int changesKeepingTheSpacing(int n) {
        int changed = 0;
        for (int i = 0; i < n; ++i) {
            const float before = BoneCollectScript::lastBonusSpawnTime;
            Object& piece = lay();
            changed += BoneCollectScript::lastBonusSpawnTime != before;
            Recycle(piece.self());
        }
        return changed;
    }

    Ref<Object> meat;
    Ref<Object> bonus;
    Object* row = nullptr;
};

TEST_F(MeatAndBonusTest, APieceTurnsIntoABonusWithASixPercentChanceAndFourAfterAHeart) {
    struct Case {
        bool heartSpawned;
        double chance;
    };
    constexpr int laid = 6000;
    for (const Case& c : {Case{false, 0.06}, Case{true, 0.04}}) {
        BonusCollectScript::HeartSpawned = c.heartSpawned;
        const double expected = laid * c.chance;
        // Of 6000 pieces 360 should change at 6 percent and 240 at 4. The margin is about four
        // standard deviations, 76 and 62, so chance hardly ever fails the test.
        EXPECT_NEAR(changes(laid), expected, 4.0 * std::sqrt(expected)) << c.chance;
    }
}

TEST_F(MeatAndBonusTest, NoPieceChangesWithin10SecondsOfTheLastChangeNorWhileTheHeroIsNotAlive) {
    // No frame runs in this loop, so the clock stands still and the change found has just
    // happened.
    while (changesKeepingTheSpacing(1) == 0) {
    }
    const float changedAt = BoneCollectScript::lastBonusSpawnTime;
    // At 6 percent about 48 of 800 pieces would change if the spacing did not hold them back, so a
    // count of 0 is not luck.
    EXPECT_EQ(changesKeepingTheSpacing(800), 0) << "at once after a change";
    run(9.9f);
    EXPECT_EQ(changesKeepingTheSpacing(800), 0) << "9.9 s later";
    EXPECT_FLOAT_EQ(BoneCollectScript::lastBonusSpawnTime, changedAt);
    world().time().scale = 0.0f;
    run(1.0f);
    EXPECT_EQ(changesKeepingTheSpacing(800), 0) << "paused time does not count";
    world().time().scale = 1.0f;
    // 9.9 s and 0.2 s make 10.1 s of game time; the second at scale 0 adds nothing.
    run(0.2f);
    // All 800 are laid at the same game time: the first change starts the spacing anew and blocks
    // the rest.
    EXPECT_EQ(changesKeepingTheSpacing(800), 1) << "past 10 s of game time one piece changes, and one only";

    using State = HeroGameState::HeroStates;
    for (State state : {State::dead, State::win, State::deadRun, State::endlessLevelChangeRun}) {
        hero().currentState = state;
        // changes() waives the spacing, so the hero's state alone is left to hold the pieces back.
        EXPECT_EQ(changes(800), 0) << static_cast<int>(state);
    }
    hero().currentState = State::alive;
    EXPECT_GT(changes(800), 0);
}

TEST_F(MeatAndBonusTest, TheBonusTakesThePiecesPlaceInItsRowOneFrameLaterAndThePieceGoesBackUneaten) {
    Object* piece = nullptr;
    // Pieces that were not chosen go back at once; the chosen one stays laid, since it must still
    // be there when the next frame replaces it.
    while (!piece) {
        BoneCollectScript::lastBonusSpawnTime = -10.0f;
        Object& laid = lay({4, 1.5f, 0});
        if (BoneCollectScript::lastBonusSpawnTime != -10.0f)
            piece = &laid;
        else
            Recycle(laid.self());
    }
    EXPECT_EQ(CountSpawned(bonus), 0);
    const int meatBefore = hero().levelMeatsCollected;
    frames(1);
    EXPECT_FALSE(piece->activeSelf()) << "back in its pool";
    EXPECT_FALSE(ObjectPool::IsSpawned(piece->self()));
    ASSERT_EQ(CountSpawned(bonus), 1);
    Object& made = *GetSpawned(bonus)[0].get();
    EXPECT_EQ(made.parent(), row);
    // The row's (10, -2) plus the piece's (4, 1.5).
    EXPECT_EQ(made.transform().position(), glm::vec3(14, -0.5f, 0));
    EXPECT_EQ(hero().levelMeatsCollected, meatBefore) << "the replaced piece counts nothing";
}

TEST_F(MeatAndBonusTest, TheDrawGivesEachKindItsShareAndNoHeartOnceOneWasDrawn) {
    Object& b = Spawn(bonus, row, glm::vec3(0.0f));
    BonusCollectScript& script = *b.get<BonusCollectScript>();
    constexpr int draws = 12000;
    for (bool heart : {false, true}) {
        std::array<int, 5> counts{};
        for (int i = 0; i < draws; ++i) {
            // Set again before each draw, because drawing a heart sets the flag and would change
            // the shares of the draws after it.
            BonusCollectScript::HeartSpawned = heart;
            script.RandomBonus();
            ++counts[static_cast<size_t>(script.currentBonus)];
            EXPECT_TRUE(!heart || script.currentBonus != Bonuses::LifePoint);
        }
        // With no heart drawn yet the heart weighs twice as much as each other kind: 4000 of 12000
        // draws against 2000 each. After one the other four share alike, 3000 each.
        const std::array<double, 5> shares =
            heart ? std::array<double, 5>{0.25, 0.25, 0.25, 0.25, 0} : std::array<double, 5>{1, 1, 1, 1, 2};
        const double total = heart ? 1.0 : 6.0;
        for (size_t k = 0; k < 5; ++k) {
            const double expected = draws * shares[k] / total;
            EXPECT_NEAR(counts[k], expected, 4.0 * std::sqrt(expected) + 1.0) << "kind " << k << " heart " << heart;
        }
    }
    // The last pass left the flag set, and with it set no heart is drawn, so the loop below would
    // not end.
    BonusCollectScript::HeartSpawned = false;
    while (script.currentBonus != Bonuses::LifePoint) script.RandomBonus();
    EXPECT_TRUE(BonusCollectScript::HeartSpawned) << "drawing a heart marks the run";
    EXPECT_EQ(b.get<SpriteRenderer>()->sprite->name(), "Test/bar") << "and shows its picture";
    // Both sums fit the shares above: four kinds at 0.01 make 0.04, and the heart's 0.02 brings
    // them to 0.06.
    EXPECT_FLOAT_EQ(BonusCollectScript::GetProbabilitiesSum(), 0.04f);
    BonusCollectScript::HeartSpawned = false;
    EXPECT_FLOAT_EQ(BonusCollectScript::GetProbabilitiesSum(), 0.06f);
}

TEST_F(MeatAndBonusTest, AnEatenPickupShrinksOnGameTimeThenGoesBackToItsPool) {
    struct Case {
        bool isBonus;
        float timeScale;
        float seconds;  ///< of real time: a scale of length sqrt 3 at 2 a second of game time
    };
    // A scale of (1, 1, 1) has length 1.732, which at 2 a second is gone in 0.866 s, or in twice
    // that at half the time scale.
    const Case cases[] = {{false, 1.0f, 0.866f}, {true, 1.0f, 0.866f}, {false, 0.5f, 1.732f}};
    for (const Case& c : cases) {
        BoneCollectScript::lastBonusSpawnTime = gameTime();  // no change into a bonus meanwhile
        Object& o = c.isBonus ? Spawn(bonus, row, glm::vec3(0.0f)) : lay();
        Collider& collider = *o.get<Collider>();
        ASSERT_TRUE(collider.enabled());
        world().time().scale = c.timeScale;
        if (c.isBonus)
            o.get<BonusCollectScript>()->Eat();
        else
            o.get<BoneCollectScript>()->EatAnim();
        EXPECT_FALSE(collider.enabled()) << "eaten once";
        EXPECT_FALSE(o.child("Glow")->get<ParticleSystem>()->isPlaying()) << "the glow stops";
        run(c.seconds / 2.0f);
        // This 0.866 is a length, half of 1.732, and is the same in each case whatever the time
        // scale. The tolerance is about two frames of shrinking.
        EXPECT_NEAR(glm::length(o.transform().localScale()), 0.866f, 0.07f) << "half way";
        run(c.seconds / 2.0f + 0.05f);
        EXPECT_FALSE(o.activeSelf()) << "back in its pool";
        world().time().scale = 1.0f;

        Object& again = c.isBonus ? Spawn(bonus, row, glm::vec3(0.0f)) : lay();
        EXPECT_EQ(&again, &o) << "the pool gives the same copy";
        // The copy went back shrunk and with its collider off, so spawning must undo both or a
        // reused pickup could not be seen or eaten.
        EXPECT_EQ(again.transform().localScale(), glm::vec3(1.0f)) << "at its first size";
        EXPECT_TRUE(again.get<Collider>()->enabled());
        Recycle(again.self());
    }
}

TEST_F(MeatAndBonusTest, NoPieceChangesWhileABonusPatternRunsAndAnEatenBonusIsGrantedByTheRun) {
    RunnerGameController& run =
        *build(R"(<object name="GUI"><RunnerGameController/></object>)").get<RunnerGameController>();
    frames(1);
    // The hero is alive and changes() waives the spacing, so this flag alone stops the changes,
    // and clearing it lets them come again.
    run.specialPlatfrom = true;
    EXPECT_EQ(changes(800), 0);
    run.specialPlatfrom = false;
    EXPECT_GT(changes(800), 0);

    Object& b = Spawn(bonus, row, glm::vec3(0.0f));
    BonusCollectScript& script = *b.get<BonusCollectScript>();
    // The kind is set by hand because a spawned bonus has a random one. Eat() must hand it to the
    // run at once: no frame passes before the hero's points are checked.
    script.currentBonus = Bonuses::LifePoint;
    hero().currentLifePoints = 2;
    script.Eat();
    EXPECT_EQ(run.lastBonusActivated, Bonuses::LifePoint);
    EXPECT_EQ(hero().currentLifePoints, 3) << "the run grants the heart";
}

}  // namespace
}  // namespace zarn::test
