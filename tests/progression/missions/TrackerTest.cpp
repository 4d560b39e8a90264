// The mission tracker on the game manager: counting the game's events, finishing and paying, failing, the run start,
// and the record "Missions" across a restart of the game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "MissionsFixture.h"
#include "progression/Register.h"
#include "progression/missions/IRunClock.h"
#include "progression/missions/MissionsManager.h"

namespace zarn::test {
namespace {

using State = Mission::MissionStates;

/// A run controller's clock, set by the test.
class TestRunClock final : public Component, public IRunClock {
public:
    static void describe(Schema<TestRunClock>&) {}
    float RunClockTime() const override { return time; }
    bool IsRunGoing() const override { return going; }
    float time = 0;
    bool going = true;
};

class Tracker : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        registerProgressionComponents();
        ComponentType::add<TestRunClock>("TestRunClock");
    }

    /// Starts the game with these missions ("kind condition target [level [time]]") and its tracker.
    MissionsManager& start(const std::vector<std::string>& lines) {
        lines_ = lines;
        std::string xml = "<MissionCollection><Missions>\n";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Mission m = definition(static_cast<int>(i + 1), lines[i]);
            xml +=
                "<Mission id=\"" + std::to_string(m.id) + "\"><FinishCondition>" +
                std::string(enumNames<Mission::MissionFinishConditions>[static_cast<int>(m.FinishCondition())].first) +
                "</FinishCondition><MissionTarget>" +
                std::string(enumNames<Mission::MissionTargets>[static_cast<int>(m.MissionTarget())].first) +
                "</MissionTarget><Description>" + m.Description() + "</Description><DifficultyLevel>" +
                std::to_string(m.DifficultyLevel()) + "</DifficultyLevel><TargetValue>" +
                std::to_string(m.TargetValue()) + "</TargetValue><MissionTime>" + std::to_string(m.MissionTime()) +
                "</MissionTime></Mission>\n";
        }
        write("XmlData/Missions.xml", xml + "</Missions></MissionCollection>");
        manager_ = &startManager();
        manager_->InitMissionsManager();
        return tracker();
    }
    /// The game ends and starts again on the same save file, without any other save.
    MissionsManager& restart() {
        manager_ = &restartGame();
        manager_->InitMissionsManager();
        return tracker();
    }
    MissionsManager& tracker() { return *MissionsManager::live(); }
    HeroGameState& hero() { return manager_->heroGameState; }
    Mission& mission(int id) {
        for (auto& list : tracker().MissionsModel().missionsArray)
            for (Mission& m : list)
                if (m.id == id) return m;
        throw std::out_of_range("no mission " + std::to_string(id));
    }
    std::string active() { return activeIds(tracker().ActiveMissions()); }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }

    GameManagerScript* manager_ = nullptr;
    std::vector<std::string> lines_;
};

TEST_F(Tracker, AFirstStartWritesTheFreshMissionsAtOnce) {
    start({"meat none 10", "meat none 20", "death none 2", "distance none 100"});
    EXPECT_EQ(active(), "1 3 4");
    EXPECT_EQ(countLogged(spdlog::level::warn, "MissionsData not loaded"), 1);
    const std::string saved = store().getString(MissionsManager::missionsKey);
    EXPECT_NE(saved.find("<ArrayOfArrayOfMission"), std::string::npos);
    EXPECT_NE(saved.find("<MeatRewardValue>100</MeatRewardValue>"), std::string::npos) << "the reward looked up";
    EXPECT_TRUE(errors().empty());
}

// One pickup with the magnet on finishes a meat mission and a magnet mission: both are paid, and what was paid
// is on disk with the finished missions, though nothing else saves the hero before the game ends.
TEST_F(Tracker, APaidMissionStaysPaidAfterTheGameEnds) {
    start({"meat none 3", "meatByMagnet singleRun 1", "death none 5 2", "winVS none 2 2", "slotMachine none 2 2"});
    hero().collectMeats(2);
    hero().isMagnetActive = true;
    const int before = hero().CurrentMeatsCollected();
    hero().collectMeats(1);
    EXPECT_EQ(mission(1).MissionState(), State::finished);
    EXPECT_EQ(mission(2).MissionState(), State::finished);
    EXPECT_EQ(hero().CurrentMeatsCollected() - before, 1 + 200) << "both paid, and no more";

    hero().isMagnetActive = false;
    const int paid = hero().CurrentMeatsCollected();
    restart();
    EXPECT_EQ(hero().CurrentMeatsCollected(), paid);
    EXPECT_EQ(mission(1).MissionState(), State::disabled);
    EXPECT_EQ(mission(2).MissionState(), State::disabled);
    EXPECT_EQ(active(), "3 4 5");
    hero().collectMeats(1);
    EXPECT_EQ(hero().CurrentMeatsCollected(), paid + 1) << "never paid twice";
}

TEST_F(Tracker, CountsTheMeatAsTheRunCountsItAndNotWhatIsGiven) {
    start({"meat none 5", "death none 1", "winVS none 1"});
    hero().SetScoreBoosterActive(true);
    hero().collectMeats(1);
    EXPECT_EQ(mission(1).ProgressValue(), 2) << "the score booster doubles a single piece";
    hero().AddSlotMeats(50);
    EXPECT_EQ(mission(1).ProgressValue(), 2) << "prizes and rewards are not eaten";
}

TEST_F(Tracker, AnUnreadableRecordIsKeptAsideAndTheFreshMissionsUsed) {
    start({"meat none 3", "death none 2", "winVS none 1"});
    store().setString(MissionsManager::missionsKey, "<ArrayOfArrayOfMission><ArrayOfMission><Mission id=\"1\">");
    store().save();
    restart();
    EXPECT_EQ(active(), "1 2 3");
    EXPECT_EQ(store().getString(std::string(MissionsManager::missionsKey) + ".unreadable"),
              "<ArrayOfArrayOfMission><ArrayOfMission><Mission id=\"1\">");
    EXPECT_NE(store().getString(MissionsManager::missionsKey).find("<Description>death 2</Description>"),
              std::string::npos)
        << "the fresh missions saved over it";
}

// A hit fails a mission without a hit quietly; the next run brings it back from nothing, and restarts every count
// that is for one run, while a mission over many runs keeps its progress.
TEST_F(Tracker, TheRunStartRevivesAndResets) {
    start({"meat noCollision 10", "death none 5", "eatSmallVekk singleRun 4"});
    hero().collectMeats(1);
    HeroGameState::OnDeath();
    GameManagerScript::OnEatSmallVekk();
    HeroGameState::OnCollision();
    EXPECT_EQ(mission(1).MissionState(), State::failed);
    hero().collectMeats(1);
    EXPECT_EQ(mission(1).ProgressValue(), 1) << "a failed mission counts no more";

    GameManagerScript::OnRestartGame();
    EXPECT_EQ(active(), "1 2 3");
    EXPECT_EQ(mission(1).MissionState(), State::active);
    EXPECT_EQ(mission(1).ProgressValue(), 0);
    EXPECT_EQ(mission(2).ProgressValue(), 1) << "over many runs";
    EXPECT_EQ(mission(3).ProgressValue(), 0);
}

// The run clock counts on in the menus after a run; only a run being played wins a run-time mission or loses a
// timed one.
TEST_F(Tracker, TheRunClockCountsOnlyDuringARun) {
    start({"runTime singleRun 30", "meat givenTime 50 1 20", "death none 5"});
    seconds(5);
    EXPECT_EQ(mission(1).ProgressValue(), 0);
    EXPECT_EQ(mission(2).MissionState(), State::active) << "no run, no time limit";

    auto* clock = build(R"(<object name="GUI"><TestRunClock/></object>)").get<TestRunClock>();
    clock->time = 12;
    seconds(2.1f);
    EXPECT_EQ(mission(1).ProgressValue(), 12);
    EXPECT_EQ(mission(2).MissionState(), State::active);
    clock->time = 21;
    seconds(1.1f);
    EXPECT_EQ(mission(2).MissionState(), State::failed) << "past its 20 s";

    clock->going = false;  // the run is over: the result dialog waits
    clock->time = 40;
    seconds(4.1f);
    EXPECT_EQ(mission(1).MissionState(), State::active);
    clock->going = true;
    seconds(2.1f);
    EXPECT_EQ(mission(1).MissionState(), State::finished);
}

TEST_F(Tracker, CountsTheDistanceRunSinceItLastLooked) {
    start({"distance singleRun 100", "death none 5", "winVS none 1"});
    hero().totalDistance = 1000;  // run before: a new subscription counts from here
    tracker().UpdateMissions();
    hero().totalDistance = 1040;
    seconds(2.1f);
    EXPECT_EQ(mission(1).ProgressValue(), 40);
    hero().totalDistance = 1070;
    tracker().UpdateProgressValues();  // the mission panel opens
    EXPECT_EQ(mission(1).ProgressValue(), 70);
    hero().totalDistance = 1100;
    seconds(2.1f);
    EXPECT_EQ(mission(1).MissionState(), State::finished);
}

// Each kind hears its own event.
struct KindCase {
    const char* kind;
    void (*raise)(HeroGameState&);
    float counted;
};

class EachKind : public Tracker, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EachKind, HearsItsEvent) {
    const KindCase& c = GetParam();
    start({std::string(c.kind) + " none 1000", "distance none 100000 2", "runTime singleRun 1000 2"});
    c.raise(hero());
    EXPECT_EQ(mission(1).ProgressValue(), c.counted);
}

GameManagerScript& manager() { return *GameManagerScript::Instance(); }

INSTANTIATE_TEST_SUITE_P(
    Kinds, EachKind,
    ::testing::Values(
        KindCase{"score", [](HeroGameState& h) { h.currentScore = 40, h.MissionScore(); }, 40},
        KindCase{"powerUps", [](HeroGameState&) { manager().EventFearlessKiller(); }, 1},
        KindCase{"powerUpScoreBooster", [](HeroGameState&) { manager().EventScoreBooster(); }, 1},
        KindCase{"powerUpUnbeatableSprinter", [](HeroGameState&) { manager().EventUnbeatableSprinter(); }, 1},
        KindCase{"powerupMeatMagnet", [](HeroGameState&) { manager().EventMagnet(); }, 1},
        KindCase{"powerupFearlessKiller", [](HeroGameState&) { manager().EventFearlessKiller(); }, 1},
        KindCase{"extraLife", [](HeroGameState& h) { h.extraLifeCount = 1, h.UseExtraLife(); }, 1},
        KindCase{"indestructibility",
                 [](HeroGameState& h) { h.indestructibilityCount = 1, h.SetIndestructibility(true); }, 1},
        KindCase{"superPowerVS", [](HeroGameState& h) { h.superAttackCount = 1, h.DecreaseSlotSuperAttack(); }, 1},
        KindCase{"winVS", [](HeroGameState& h) { h.AddVsEnemiesKilled(); }, 1},
        KindCase{"eatSmallVekk", [](HeroGameState&) { manager().EventEatSmallVekk(); }, 1},
        KindCase{"spendMeat", [](HeroGameState& h) { h.setCurrentMeatsCollected(100), h.BuyForTheMeats(40); }, 40},
        KindCase{"slotMachine", [](HeroGameState& h) { h.AddLots(1), h.decreaseLots(); }, 1},
        KindCase{"death", [](HeroGameState& h) { h.Death(); }, 1},
        KindCase{"meatByMagnet", [](HeroGameState& h) { h.collectMeats(3); }, 0}),
    [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace zarn::test
