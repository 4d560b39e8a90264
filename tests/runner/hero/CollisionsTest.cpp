// What the hero's contacts cost and do, by the other object's tag: the hit table, repeats of the same trigger,
// the shared swamp and lava timer, protection, stones, battle triggers, the fall out of the world, the distance count
// and the restart at the start of a run.

#include <gtest/gtest.h>

#include "HeroFixture.h"
#include "core/state/Constants.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "runner/run/VSCollisionTrigger.h"

namespace zarn::test {

namespace {

// Puts a running hero in contact with one object at a time and reads the outcome from the life
// record, the run journal and the scene. A test first calls start, which builds ground, objects
// and hero, waits until the hero stands and only then lets the journal listen. After that, touch
// brings a parked trigger to the hero and takes it away again, so one call gives one entry. Life,
// last contact and timers carry over from touch to touch within a test, so the order of touches is
// part of what is tested.
class Collisions : public HeroFixture {
protected:
    /// A trigger of `tag` far from the hero, named `name`; meat and bonuses carry their scripts.
    static std::string thing(const std::string& name, const std::string& tag) {
        const std::string script = tag == "BoneCollect"    ? "<BoneCollectScript/>"
                                   : tag == "BonusCollect" ? "<BonusCollectScript/>"
                                                           : "";
        // Height 40 is far above the hero, who runs at about y -2.5, so nothing is met before a
        // test moves it.
        return "<object name=\"" + name + "\" tag=\"" + tag +
               "\" at=\"0 40\"><BoxCollider trigger=\"true\" size=\"1 1\"/>" + script + "</object>";
    }
    void start(const std::string& things) {
        write("Fx/Blood.xml", R"(<object name="Blood"/>)");
        std::string xml = heroXml;
        // The offset is the length of the tag without its closing "/>", so the attribute lands
        // inside the element.
        xml.insert(xml.find("<CharacterBehaviourScript/>") + std::string("<CharacterBehaviourScript").size(),
                   R"( BloodFx="Fx/Blood")");
        play(groundRow(-10, 200) + things + xml);
        ASSERT_TRUE(settle());
        journal().listen();
    }
    /// Brings a trigger onto the hero for a few frames, then far away again.
    void touch(const std::string& name) {
        Object& o = *world().find(name);
        // At no more than 10 units a second the hero covers about 0.5 units in three frames, too
        // little to leave a box one unit wide centred on it. The three frames after the move away
        // let the contact end, so that the next touch is a new entry.
        o.transform().setPosition(at());
        frames(3);
        o.transform().setPosition(glm::vec3(0, 40, 0));
        frames(3);
    }
    int life() { return record().currentLifePoints; }
    int blood() {
        int n = 0;
        // The blood template has no tag, so its copies are looked up among the untagged objects
        // and told from the ground by name.
        for (Object* o : world().findAllWithTag("Untagged")) n += o->name() == "Blood(Clone)";
        return n;
    }
};

TEST_F(Collisions, EachTagCostsWhatTheRunRulesSay) {
    const struct {
        const char* tag;
        int lifeAfter;  // from 10
        int meat;
        bool eaten;  // the pickup's own script took it: its collider is off
    } cases[] = {
        {"Thorns", 9, 0, false}, {"PoisonedBushes", 0, 0, false},  {"Swamp", 9, 0, false},
        {"Lava", 0, 0, false},   {"BoneCollect", 10, 1, true},     {"BonusCollect", 10, 0, true},
        {"Geiser", 9, 0, false}, {"LavaGeiser", 0, 0, false},      {"Ptero", 9, 0, false},
        {"Snake", 9, 0, false},  {"BigBossTrigger", 10, 0, false}, {"Untagged", 10, 0, false},
        {"Stone", 10, 0, false},  // a stone counts only as a solid body
    };
    std::string things;
    for (const auto& c : cases) things += thing(c.tag, c.tag);
    start(things);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // 70 frames are about 1.17 s. Lava follows Swamp in the table, and without the wait it
        // would fall within the swamp's second and cost nothing.
        frames(70);  // past the swamp and lava second
        // One hero goes through the whole table, so life, meat and journal are reset for each row;
        // the bushes, for example, leave life at 0 for the next one.
        record().currentLifePoints = 10;
        record().levelMeatsCollected = 0;
        journal().heard.clear();
        touch(c.tag);
        EXPECT_EQ(life(), c.lifeAfter);
        EXPECT_EQ(record().levelMeatsCollected, c.meat);
        EXPECT_EQ(!world().find(c.tag)->get<BoxCollider>()->enabled(), c.eaten);
        EXPECT_EQ(journal()["GameOver"], c.lifeAfter == 0 ? 1 : 0);
    }
}

TEST_F(Collisions, AGeiserThrowsTheHeroUp) {
    start(thing("Geiser", "Geiser"));
    // Takes the highest vertical speed over five frames of one physics step each. The throw shows
    // only briefly: about 0.82 after its step, and nearly nothing one step later, since gravity
    // takes 0.78 a step.
    auto fastestRise = [&] {
        float v = -1e9f;
        for (int i = 0; i < 5; ++i) {
            frames(1, 0.02f);
            v = std::max(v, body().velocity().y);
        }
        return v;
    };
    EXPECT_LT(fastestRise(), 0.1f) << "standing";
    world().find("Geiser")->transform().setPosition(at());
    // 400 N through one step on 5 kg: 1.6 units a second up, less what gravity takes in that step.
    EXPECT_NEAR(fastestRise(), 1.6f - 0.78f, 0.2f);
}

TEST_F(Collisions, TheSameTriggerAgainCostsNothingUntilAnotherCameBetween) {
    start(thing("Bush", "Thorns") + thing("Meat", "BoneCollect") + thing("Snake", "Snake"));
    world().find("Meat")->setName("BoneCollect(Clone)");  // as the pool names meat pieces
    touch("Bush");
    touch("Bush");
    EXPECT_EQ(life(), 9) << "twice in a row: one hit";
    touch("BoneCollect(Clone)");
    touch("Bush");
    EXPECT_EQ(life(), 9) << "meat never comes between";
    touch("Snake");
    touch("Bush");
    EXPECT_EQ(life(), 7) << "after the snake the bush costs again";
    // The three are the first bush, the snake and the last bush; the repeats and the meat are not
    // reported.
    EXPECT_EQ(journal()["OnCollision"], 3);
}

TEST_F(Collisions, SwampAndLavaShareOneSecond) {
    start(thing("Swamp", "Swamp") + thing("Lava", "Lava"));
    touch("Swamp");  // 6 frames
    frames(42);      // 0.8 s after the first entry
    touch("Swamp");
    EXPECT_EQ(life(), 9);
    // The next touch comes 114 frames, or 1.9 s, after the first hit. It costs again although no
    // other trigger came between: the swamp goes by time, not by the last contact.
    frames(60);
    touch("Swamp");
    EXPECT_EQ(life(), 8);
    frames(24);  // 0.5 s after that hit
    touch("Lava");
    // Lava that counted would have taken life to 0.
    EXPECT_EQ(life(), 8) << "the lava waits for the swamp's second";
}

TEST_F(Collisions, AHeroInsideATriggerEntersItOnceWhateverItsFloorCircleDoes) {
    // The swamp reaches from x -200 to 200, so the hero cannot run out of it during the test.
    start(R"(<object name="Swamp" tag="Swamp" at="0 -2.5"><BoxCollider trigger="true" size="400 3"/></object>)");
    frames(2);
    // Passing through platforms switches the floor circle off and on; the hero stays inside all along.
    for (int i = 0; i < 4; ++i) {
        frames(40);
        hero().get<CircleCollider>()->setEnabled(false);
        frames(2);
        hero().get<CircleCollider>()->setEnabled(true);
        frames(2);
    }
    EXPECT_EQ(life(), 9) << "one swamp hit";
}

TEST_F(Collisions, ProtectionHoldsOffTheBloodButNotTheRules) {
    start(thing("Bush", "Thorns") + thing("Ptero", "Ptero"));
    touch("Bush");
    EXPECT_EQ(blood(), 2) << "two drops, the second at least 2 units from the first";
    // Set after the first bush, so that hit still costs a life and draws blood. The Ptero then
    // comes between the two bush contacts, without which the second would not count.
    record().hitsToAvoid = 2;
    touch("Ptero");
    touch("Bush");
    EXPECT_EQ(blood(), 2);
    EXPECT_EQ(record().hitsToAvoid, 0) << "both hits reached the rules";
    EXPECT_EQ(journal()["ToughSkinEffect"], 2);
    EXPECT_EQ(life(), 9);
}

TEST_F(Collisions, AStoneExplodesAndHitsProtectedOrNot) {
    start(R"(<object name="Stone" tag="Stone" at="20 -2.6"><Rigidbody mass="20" gravityScale="0"/>
               <CircleCollider radius="0.5"/><StoneScript/></object>)");
    record().hitsToAvoid = 1;
    // The stone starts 2 units ahead and flies at the hero, so they meet within 0.2 s, well inside
    // the 30 frames.
    world().find("Stone")->transform().setPosition(at() + glm::vec3(2.0f, -0.3f, 0.0f));
    world().find("Stone")->get<Rigidbody>()->setVelocity({-10, 0});
    frames(30);
    EXPECT_EQ(world().find("Stone"), nullptr) << "burst and put away";
    EXPECT_EQ(record().hitsToAvoid, 0);
    EXPECT_EQ(blood(), 0);
}

TEST_F(Collisions, ABattleTriggerServesALiveHeroAndABossOneAllButAnEmptiedRunBar) {
    using State = HeroGameState::HeroStates;
    const struct {
        bool boss;
        State state;
        bool fires;
    } cases[] = {
        {false, State::alive, true},   {false, State::win, false}, {false, State::endlessLevelChangeRun, false},
        {false, State::dead, false},   {true, State::win, true},   {true, State::dead, true},
        {true, State::deadRun, false},
    };
    start(R"(<object name="Battle" at="0 40"><BoxCollider trigger="true" size="1 1"/>
               <VSCollisionTrigger enemyType="7"/></object>)");
    auto& trigger = *world().find("Battle")->get<VSCollisionTrigger>();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << c.boss << ", hero state " << static_cast<int>(c.state));
        // These statics outlast a touch, so each row starts from values that differ from the
        // trigger's enemy type 7.
        GameManagerScript::IsResumedOrRessurect = false;
        GameManagerScript::CURRENT_VS_ENEMY = GameManagerScript::BOSS_VS = 0;
        trigger.isBoss = c.boss;
        record().currentState = c.state;
        touch("Battle");
        EXPECT_EQ(GameManagerScript::IsResumedOrRessurect, c.fires);
        EXPECT_EQ(GameManagerScript::CURRENT_VS_ENEMY, c.fires ? 7 : 0);
        EXPECT_EQ(GameManagerScript::BOSS_VS, c.fires && c.boss ? 7 : 0);
    }
    // Statics also outlive the scene, so they are put back for the tests that follow.
    GameManagerScript::IsResumedOrRessurect = false;
    GameManagerScript::CURRENT_VS_ENEMY = 1;
    GameManagerScript::BOSS_VS = 0;
}

TEST_F(Collisions, FallingOutOfTheWorldEndsTheRunAfterASecond) {
    start("");
    hero().transform().setPosition(glm::vec3(0, -11, 0));
    frames(1);
    // A lower bound, so repeated reports while the hero stays below are accepted.
    EXPECT_GE(journal()["GameOver"], 1);
    EXPECT_FLOAT_EQ(journal().gameOverDelay, 1.0f);
    EXPECT_FALSE(journal().gameOverBlood);
}

TEST_F(Collisions, DistanceCountsOnlyWhileAlive) {
    start("");
    const float before = record().currentDistance;
    const float x = at().x;
    frames(60);
    EXPECT_NEAR(record().currentDistance - before, at().x - x, 0.01f);
    // Only the state changes here; the next 60 frames must add nothing to the distance.
    record().currentState = HeroGameState::HeroStates::dead;
    const float counted = record().currentDistance;
    frames(60);
    EXPECT_FLOAT_EQ(record().currentDistance, counted);
}

TEST_F(Collisions, RestartAndResurrectionPutTheHeroAtItsModesStart) {
    const struct {
        Model::GameStates mode;
        bool resurrect;
        glm::vec3 start;
    } cases[] = {
        {Model::GameStates::State_Standard, false, Constants::heroStandardInitialPosition},
        {Model::GameStates::State_Chase, true, Constants::heroEscapeInitialPosition},
        {Model::GameStates::State_Escape, false, Constants::heroEscapeInitialPosition},
        {Model::GameStates::State_Endless, true, Constants::heroStandardInitialPosition},
    };
    start("");
    auto& behaviour = *hero().get<CharacterBehaviourScript>();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Half a second of running takes the hero away from the last start position and past the
        // previous row's 0.2 s hold.
        frames(30);
        // Set before the call, because the start position depends on the mode. HeroFixture::SetUp
        // returns it to standard for the next test.
        Model::GAME_STATE = c.mode;
        if (c.resurrect) {
            // Dead first, so that the alive state checked below can only come from the
            // resurrection.
            record().currentState = HeroGameState::HeroStates::dead;
            behaviour.ResurrectCharacter();
            EXPECT_EQ(record().currentState, HeroGameState::HeroStates::alive);
        } else {
            behaviour.RestartCharacter();
        }
        EXPECT_EQ(at(), c.start);
        EXPECT_EQ(body().bodyType(), Rigidbody::BodyType::Dynamic);
        // Counted from the call, the checks fall at 2, 10 and 14 frames: 0.03 s and 0.17 s are
        // inside the hold, 0.23 s is past it.
        frames(2);
        EXPECT_EQ(body().bodyType(), Rigidbody::BodyType::Kinematic) << "ignores physics after one frame";
        frames(8);
        EXPECT_EQ(body().bodyType(), Rigidbody::BodyType::Kinematic);
        frames(4);
        EXPECT_EQ(body().bodyType(), Rigidbody::BodyType::Dynamic) << "for 0.2 s";
    }
}

}  // namespace
}  // namespace zarn::test
