// The mission catalogue: which missions are offered, in which order, and what they pay; and the game's own table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "MissionsFixture.h"

namespace zarn::test {
namespace {

using State = Mission::MissionStates;

TEST(Catalogue, OffersTheLowestLevelFirstAndNoKindTwice) {
    // Ids follow the lines from 1, so level 1 holds missions 1, 2, 3 and 6, and level 2 holds 4
    // and 5. Mission 2 is passed over because mission 1 already fills the kind meat, which lets 6
    // into the third place.
    MissionsData catalogue(definitions({"meat none 10", "meat none 20", "distance none 100", "death none 1 2",
                                        "score none 500 2", "runTime singleRun 30"}));
    EXPECT_EQ(activeIds(catalogue.activeMissions), "1 3 6") << "the second meat mission waits, level 1 goes first";
    // Lists are indexed by level minus one: [0][1] is mission 2 and [1][0] is mission 4.
    EXPECT_EQ(catalogue.missionsArray[0][1].MissionState(), State::unlocked) << "level 1 starts unlocked";
    EXPECT_EQ(catalogue.missionsArray[1][0].MissionState(), State::locked) << "the others locked";

    // The meat mission done: its twin is offered, not a level-2 mission.
    catalogue.MissionFinished(*catalogue.activeMissions[0]);
    catalogue.InitActiveMissions();
    // Missions that stay are listed first, in catalogue order, and the newcomer follows: 3 and 6,
    // then 2. In the next round the stayers 6 and 2 become 2 and 6, before the new 4.
    EXPECT_EQ(activeIds(catalogue.activeMissions), "3 6 2");
    EXPECT_EQ(catalogue.missionsArray[0][0].MissionState(), State::disabled);

    // Level 1 has nothing left of a new kind: a locked level-2 mission comes next.
    catalogue.MissionFinished(*catalogue.activeMissions[0]);
    catalogue.InitActiveMissions();
    EXPECT_EQ(activeIds(catalogue.activeMissions), "2 6 4") << "kept in catalogue order";
}

TEST(Catalogue, AFailedMissionThatLeftTheListIsNeverOfferedAgain) {
    MissionsData catalogue(definitions({"meat noCollision 10", "distance none 100", "death none 1", "meat none 5"}));
    // Mission 4 shares the kind meat with mission 1 and can enter only when 1 has left. A failed
    // mission keeps its state on leaving, unlike a finished one, which becomes disabled.
    catalogue.activeMissions[0]->setMissionState(State::failed);
    catalogue.InitActiveMissions();
    EXPECT_EQ(activeIds(catalogue.activeMissions), "2 3 4");
    EXPECT_EQ(catalogue.missionsArray[0][0].MissionState(), State::failed);
}

TEST(Catalogue, RecyclesTheHighestLevelFromScratchOnceAllIsPlayed) {
    MissionsData catalogue(definitions({"meat none 10", "distance none 100", "death none 3 2", "score none 500 2"}));
    for (auto& list : catalogue.missionsArray)
        for (Mission& m : list) {
            m.setMissionState(State::finished);
            // Progress is filled to the target so that the check for 0 below proves a reset.
            m.setProgressValue(m.TargetValue());
        }
    catalogue.InitActiveMissions();
    // Level 2 has just missions 3 and 4, so the third place falls back to the first mission of
    // level 1.
    EXPECT_EQ(activeIds(catalogue.activeMissions), "3 4 1") << "level 2 again, then the last resort";
    EXPECT_EQ(catalogue.missionsArray[0][1].MissionState(), State::disabled) << "lower levels stay retired";
    for (const Mission* m : catalogue.activeMissions) {
        SCOPED_TRACE(m->id);
        EXPECT_EQ(m->MissionState(), State::active);
        EXPECT_EQ(m->ProgressValue(), 0) << "a mission offered again starts from nothing";
    }

    // Nothing else anywhere: the first level-1 mission is taken again, though it is in the list already.
    catalogue.missionsArray[0][0].setProgressValue(4);
    // The reset to 0 is for a mission brought back from retirement; mission 1 is active already,
    // so its 4 has to survive a second activation.
    EXPECT_EQ(catalogue.ActivateNewMission(catalogue.activeMissions)->id, 1);
    EXPECT_EQ(catalogue.missionsArray[0][0].ProgressValue(), 4) << "an active mission keeps its progress";
}

TEST(Catalogue, TakesOnlyWhatDefinesAMission) {
    auto defs = definitions({"meat singleRun 10 3 0"});
    // State, progress and reward belong to a game in play, so values left in a definition must not
    // reach the catalogue.
    defs.missions[0].setMissionState(State::finished);
    defs.missions[0].setProgressValue(9);
    defs.missions[0].setMeatRewardValue(5);
    MissionsData catalogue(std::move(defs));
    // One list per level up to the highest used: levels 1 and 2 are there but empty, and level 3
    // sits at index 2.
    ASSERT_EQ(catalogue.missionsArray.size(), 3u);
    Mission& m = catalogue.missionsArray[2][0];
    EXPECT_EQ(m.MissionState(), State::active) << "locked at level 3, and offered since nothing else is";
    EXPECT_EQ(m.ProgressValue(), 0);
    EXPECT_EQ(m.MeatRewardValue(), 300) << "the table pays, not the definition";
}

TEST(Catalogue, PaysByTheTable) {
    // Level times 100 fits 1 and 6, but 7 jumps to 800, so a plain formula would fail there with
    // 700. Levels outside 1 to 9 pay 0.
    const std::map<int, int> paid{{0, 0}, {1, 100}, {6, 600}, {7, 800}, {8, 900}, {9, 1000}, {10, 0}, {-1, 0}};
    for (auto [level, meat] : paid) EXPECT_EQ(MissionsData::getMissionMeatReward(level), meat) << level;
    Mission outside;
    outside.setDifficultyLevel(10);
    EXPECT_EQ(outside.MeatRewardValue(), 0) << "and stays not set, so it is asked again";
}

TEST(Catalogue, ReadsItsOwnSavedForm) {
    auto parsed = MissionsData::MissionContainer::Parse(R"(<MissionCollection><Missions>
  <Mission id="7"><MissionTarget>meatByMagnet</MissionTarget><FinishCondition>givenTime</FinishCondition>
    <Description>Pull in meat</Description><DifficultyLevel>2</DifficultyLevel><TargetValue>2.5</TargetValue>
    <MissionTime>40</MissionTime></Mission>
</Missions></MissionCollection>)");
    ASSERT_TRUE(parsed);
    const Mission& m = parsed->missions.at(0);
    EXPECT_EQ(m.id, 7);
    EXPECT_EQ(m.MissionTarget(), Mission::MissionTargets::meatByMagnet);
    EXPECT_EQ(m.FinishCondition(), Mission::MissionFinishConditions::givenTime);
    EXPECT_EQ(m.Description(), "Pull in meat");
    EXPECT_FLOAT_EQ(m.TargetValue(), 2.5f);
    EXPECT_FLOAT_EQ(m.MissionTime(), 40);
    EXPECT_EQ(m.MissionPlacement(), Mission::MissionPlacements::campaignMode) << "absent: the default";

    // A missing element falls back to its default, but a name that matches no kind makes the whole
    // parse fail, so one misspelt mission leaves no table at all.
    EXPECT_FALSE(
        MissionsData::MissionContainer::Parse("<MissionCollection><Missions><Mission id=\"1\">"
                                              "<MissionTarget>flying</MissionTarget></Mission></Missions>"
                                              "</MissionCollection>"))
        << "an unknown kind";
    // Missions is a valid inner element, yet the root has to be MissionCollection.
    EXPECT_FALSE(MissionsData::MissionContainer::Parse("<Missions/>")) << "another root";
}

// The game's missions: enough of them, every kind and rule, every level, and each one able to finish.
TEST(GameMissions, CoverEveryKindRuleAndLevel) {
    // Reads the game's real table, so an edit to that XML can fail this test without any change in
    // code.
    std::ifstream in(std::filesystem::path(ZARN_ASSETS_DIR) / "XmlData/Missions.xml");
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = MissionsData::MissionContainer::Parse(text.str());
    ASSERT_TRUE(parsed);
    const auto& missions = parsed->missions;
    EXPECT_GE(missions.size(), 45u);
    std::set<int> ids, levels, kinds, rules;
    for (const Mission& m : missions) {
        SCOPED_TRACE(m.id);
        EXPECT_TRUE(ids.insert(m.id).second) << "ids are unique";
        levels.insert(m.DifficultyLevel());
        kinds.insert(static_cast<int>(m.MissionTarget()));
        rules.insert(static_cast<int>(m.FinishCondition()));
        EXPECT_FALSE(m.Description().empty());
        EXPECT_GT(m.TargetValue(), 0);
        using Rule = Mission::MissionFinishConditions;
        using Kind = Mission::MissionTargets;
        // Checked both ways: a givenTime mission needs a time, and a mission with another rule
        // must have none.
        EXPECT_EQ(m.FinishCondition() == Rule::givenTime, m.MissionTime() > 0) << "a time goes with a time limit";
        if (m.FinishCondition() == Rule::givenTime && m.MissionTarget() == Kind::distance) {
            // A 20 s limit allows a target of at most 200 m; more could not be run in time.
            EXPECT_LE(m.TargetValue(), m.MissionTime() * 10) << "Zarn runs 10 m a second";
        }
        if (m.MissionTarget() == Kind::spendMeat || m.MissionTarget() == Kind::slotMachine) {
            EXPECT_EQ(m.FinishCondition(), Rule::none) << "spent outside a run";
        }
        if (m.MissionTarget() == Kind::runTime) {
            EXPECT_NE(m.FinishCondition(), Rule::givenTime) << "a run-time mission is its own time limit";
        }
    }
    // Compares the exact set, not its size, so that a level outside the reward table is caught
    // too.
    EXPECT_EQ(levels, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(Mission::kindCount));
    EXPECT_EQ(rules.size(), 4u);

    // The name missions refers into parsed, so the checks on it have to come before this move.
    MissionsData catalogue(std::move(*parsed));
    EXPECT_EQ(catalogue.activeMissions.size(), 3u) << "a new player has three missions";
}

}  // namespace
}  // namespace zarn::test
