/*
 * Plays the hero's rules directly, without a running scene, and checks the record's members
 * together with the events raised on the way. A test sets the game mode, puts the hero in a known
 * state, calls one rule and then reads the hero and the journal. The mode, the meat value and the
 * current level number are globals, so they have to be set before the rule that reads them. The
 * level-end tests also start the game manager and work on its hero, because winning changes the
 * level table and the open stage.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CoreFixture.h"
#include "RunJournal.h"

namespace zarn::test {
namespace {

using Mode = Model::GameStates;
using State = HeroGameState::HeroStates;

// Holds a hero that belongs to the test alone and the journal that listens to it. Tests that run
// through a table call freshRun() for each row, so neither counts nor bars carry over.
class RunRules : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Model::GAME_STATE = Mode::State_Standard;
        // Moving to another endless level changes this global, so it is set again for each test.
        // Results such as 30 + 5 = 35 for a piece of meat rest on it.
        Constants::BONE_COLLECT_VALUE = 5;
        freshRun();
    }
    /// A hero at the start of a run in `mode`, and a run controller that has heard nothing.
    void freshRun(Mode mode = Mode::State_Standard) {
        Model::GAME_STATE = mode;
        // The events are static and outlast a single run, so the previous listener is destroyed
        // before the next one subscribes. The first call has none to destroy.
        if (journalObject_) destroy(*journalObject_);
        frames(1);
        journalObject_ = &world().createObject("GUI");
        journal_ = &journalObject_->add<RunJournal>();
        journal_->listen();
        hero = HeroGameState{};
        // The journal is already listening at this point, so a test that expects zero events also
        // requires that starting a run raises none of them.
        hero.ResetLevel();
    }
    RunJournal& heard() { return *journal_; }

    HeroGameState hero;

private:
    Object* journalObject_ = nullptr;
    RunJournal* journal_ = nullptr;
};

TEST_F(RunRules, ARunStartsAliveWithFullLifeAndTheBarsAtTheirStart) {
    // Moves the members away from their starting values first, or the reset would have nothing to
    // prove. Five initial life points, not the default three, show that the life is taken from
    // that member.
    hero.initialLifePoints = 5;
    hero.currentLifePoints = 0;
    hero.rageBarValue = 100;
    hero.currentScore = 700;
    hero.currentState = State::dead;
    hero.hitsToAvoid = 2;
    hero.isMagnetActive = true;
    hero.ResetLevel();
    EXPECT_EQ(hero.currentState, State::alive);
    EXPECT_EQ(hero.currentLifePoints, 5);
    EXPECT_EQ(hero.rageBarValue, 0);
    EXPECT_EQ(hero.runBarValue, 30);
    EXPECT_EQ(hero.currentScore, 0);
    EXPECT_EQ(hero.hitsToAvoid, 0);
    EXPECT_TRUE(hero.isMagnetActive);  // the magnet's own business

    // Resurrect() gives back life and the alive state but, unlike ResetLevel(), keeps the score
    // and the rage of the run.
    hero.rageBarValue = 60;
    hero.currentScore = 500;
    hero.currentLifePoints = 0;
    hero.currentState = State::dead;
    hero.SetIndestructibility(false);
    hero.Resurrect();
    EXPECT_EQ(hero.currentState, State::alive);
    EXPECT_EQ(hero.currentLifePoints, 5);
    EXPECT_EQ(hero.rageBarValue, 60);
    EXPECT_EQ(hero.currentScore, 500);
    EXPECT_EQ(hero.runBarValue, 30) << "a bar that was not empty keeps its value";

    // A chase that ended with an empty run bar: the new life must not be lost at once to the same empty bar.
    hero.runBarValue = 0;
    hero.currentState = State::dead;
    hero.Resurrect();
    EXPECT_EQ(hero.runBarValue, 30);
    // Even a low bar is left as it is; just an empty one is filled to 30.
    hero.runBarValue = 12;
    hero.Resurrect();
    EXPECT_EQ(hero.runBarValue, 12);

    // Between the fights the run bar goes back to 30 and the hero is alive again, but the single
    // life point is kept, so this is no full reset.
    hero.runBarValue = 70;
    hero.currentState = State::win;
    hero.currentLifePoints = 1;
    hero.ResetLevelBetweenBigBossFight();
    EXPECT_EQ(hero.runBarValue, 30);
    EXPECT_EQ(hero.currentState, State::alive);
    EXPECT_EQ(hero.currentLifePoints, 1);
}

TEST_F(RunRules, DistanceMovesTheBarOfTheMode) {
    // In a chase, 10 units at speed 8 cost 5 points, 30 to 25, while at speed 9 they bring 0.5. An
    // escape has the same two outcomes at speeds 2 and 12. Standard, endless and inactive modes
    // add 0.5 to the rage instead, even at speed 1, and the VS mode moves neither bar.
    const struct {
        Mode mode;
        float distance, speed;
        float rage, run;  // the bars after, from 0 and 30
    } cases[] = {
        {Mode::State_Chase, 10, 8, 0, 25},        {Mode::State_Chase, 10, 9, 0, 30.5f},
        {Mode::State_Escape, 10, 12, 0, 30.5f},   {Mode::State_Escape, 10, 2, 0, 25},
        {Mode::State_Standard, 10, 1, 0.5f, 30},  {Mode::State_Endless, 10, 12, 0.5f, 30},
        {Mode::State_Inactive, 10, 12, 0.5f, 30}, {Mode::State_VS, 10, 12, 0, 30},
    };
    for (const auto& c : cases) {
        freshRun(c.mode);
        // Starts above zero so that adding to the lifetime distance can be told from overwriting
        // it: 100 + 10 = 110, in all the modes.
        hero.totalDistance = 100;
        hero.AddDistance(c.distance, c.speed);
        EXPECT_FLOAT_EQ(hero.rageBarValue, c.rage) << static_cast<int>(c.mode) << " at " << c.speed;
        EXPECT_FLOAT_EQ(hero.runBarValue, c.run) << static_cast<int>(c.mode) << " at " << c.speed;
        EXPECT_EQ(hero.currentDistance, 10);
        EXPECT_EQ(hero.totalDistance, 110);
    }
}

TEST_F(RunRules, TheBarsEndTheRunWhenTheyFillOrEmpty) {
    // Starting from 99, 5 more rage stops at 100 in standard mode but stays at 104 in endless
    // mode, where the run goes on to a level change and not to a win. The run bar is held between
    // 0 and 100: 30 - 31 gives 0, 30 + 75 gives 100. Rage has no lower limit, so -12 stays. A full
    // rage bar is reported through RunBarFilledUp as well, and once only, since later pieces find
    // the hero no longer alive.
    const struct {
        const char* name;
        Mode mode;
        std::function<void(HeroGameState&)> act;
        float rage, run;
        State state;
        int filledUp, chasingEnd;
    } cases[] = {
        {"rage fills", Mode::State_Standard, [](HeroGameState& h) { h.rageBarValue = 99, h.AddRageBarValue(5); }, 100,
         30, State::win, 1, 0},
        {"a piece after the win", Mode::State_Standard,
         [](HeroGameState& h) { h.rageBarValue = 99, h.AddRageBarValue(5), h.AddRageBarValue(5); }, 100, 30, State::win,
         1, 0},
        {"endless rage fills", Mode::State_Endless, [](HeroGameState& h) { h.rageBarValue = 99, h.AddRageBarValue(5); },
         104, 30, State::endlessLevelChangeRun, 1, 0},
        {"rage has no floor", Mode::State_Standard, [](HeroGameState& h) { h.AddRageBarValue(-12); }, -12, 30,
         State::alive, 0, 0},
        {"run bar empties", Mode::State_Chase, [](HeroGameState& h) { h.AddRunBarValue(-31); }, 0, 0, State::deadRun, 0,
         1},
        {"run bar fills", Mode::State_Escape, [](HeroGameState& h) { h.AddRunBarValue(75); }, 0, 100, State::win, 1, 0},
        {"nothing moves unless alive", Mode::State_Chase,
         [](HeroGameState& h) { h.Death(), h.AddRunBarValue(-40), h.AddRageBarValue(200); }, 0, 30, State::dead, 0, 0},
    };
    for (const auto& c : cases) {
        freshRun(c.mode);
        c.act(hero);
        EXPECT_FLOAT_EQ(hero.rageBarValue, c.rage) << c.name;
        EXPECT_FLOAT_EQ(hero.runBarValue, c.run) << c.name;
        EXPECT_EQ(hero.currentState, c.state) << c.name;
        EXPECT_EQ(heard()["RunBarFilledUp"], c.filledUp) << c.name;
        EXPECT_EQ(heard()["ChasingEnd"], c.chasingEnd) << c.name;
    }
    // The surplus over 100 is not carried along: 104 becomes 0. The value of a piece of meat falls
    // from the 5 given in SetUp() to 3.75, so the next bar takes longer to fill.
    freshRun(Mode::State_Endless);
    hero.rageBarValue = 104;
    hero.currentState = State::endlessLevelChangeRun;
    hero.NextEndlessLevel(2);
    EXPECT_EQ(hero.rageBarValue, 0);
    EXPECT_EQ(hero.currentState, State::alive);
    EXPECT_FLOAT_EQ(Constants::BONE_COLLECT_VALUE, 3.75f);
    EXPECT_EQ(countLogged(spdlog::level::info, "Endless level 2 started"), 1);
}

TEST_F(RunRules, HitsCostLifeUnlessAbsorbed) {
    enum class Guard { none, indestructible, toughSkin };
    // A plain hit costs one life point, and in chase or escape mode also part of the run bar: 5
    // for Thorns, 2 for Swamp. Lava and poisoned bushes end the run whatever the life, without a
    // life change event and without touching the bar. Indestructibility swallows even lava and
    // raises nothing. Tough skin swallows the hit but reports its effect. An unknown tag such as
    // Fog still costs a life point, but nothing from the bar.
    const struct {
        Mode mode;
        const char* tag;
        int life;
        Guard guard;
        int lifeAfter;
        float runAfter;
        int collisions, lifeChanges, toughSkin, gameOvers;
    } cases[] = {
        {Mode::State_Chase, "Thorns", 3, Guard::none, 2, 25, 1, 1, 0, 0},
        {Mode::State_Chase, "Swamp", 3, Guard::none, 2, 28, 1, 1, 0, 0},
        {Mode::State_Escape, "Ptero", 3, Guard::none, 2, 25, 1, 1, 0, 0},
        {Mode::State_Standard, "Thorns", 3, Guard::none, 2, 30, 1, 1, 0, 0},
        {Mode::State_Standard, "Thorns", 1, Guard::none, 0, 30, 1, 1, 0, 1},
        {Mode::State_Standard, "LavaStone", 10, Guard::none, 0, 30, 1, 0, 0, 1},
        {Mode::State_Chase, "LavaGeiser", 10, Guard::none, 0, 30, 1, 0, 0, 1},
        {Mode::State_Chase, "PoisonedBushes", 5, Guard::none, 0, 30, 1, 0, 0, 1},
        {Mode::State_Standard, "LavaStone", 10, Guard::indestructible, 10, 30, 0, 0, 0, 0},
        {Mode::State_Chase, "Thorns", 3, Guard::toughSkin, 3, 30, 0, 0, 1, 0},
        {Mode::State_Chase, "Fog", 3, Guard::none, 2, 30, 1, 1, 0, 0},
    };
    for (const auto& c : cases) {
        freshRun(c.mode);
        hero.currentLifePoints = c.life;
        if (c.guard == Guard::indestructible) {
            hero.AddSlotIndestructibility(1);
            hero.SetIndestructibility(true);
        }
        // One hit to avoid is granted here and must be used up by the hit, which is why the check
        // below expects 0 in all the cases.
        if (c.guard == Guard::toughSkin) hero.hitsToAvoid = 1;
        hero.GetHit(c.tag);
        const std::string name = std::string(c.tag) + " on " + std::to_string(c.life);
        EXPECT_EQ(hero.currentLifePoints, c.lifeAfter) << name;
        EXPECT_FLOAT_EQ(hero.runBarValue, c.runAfter) << name;
        EXPECT_EQ(heard()["OnCollision"], c.collisions) << name;
        EXPECT_EQ(heard()["OnLifePointsChange"], c.lifeChanges) << name;
        EXPECT_EQ(heard()["ToughSkinEffect"], c.toughSkin) << name;
        EXPECT_EQ(heard()["GameOver"], c.gameOvers) << name;
        EXPECT_EQ(hero.hitsToAvoid, 0) << name;
        if (c.gameOvers) {
            EXPECT_EQ(heard().gameOverDelay, 2);
            EXPECT_FALSE(heard().gameOverBlood);
        }
    }
    // The log is not cleared inside the loop, so a single error means that the other tags were all
    // known.
    EXPECT_EQ(countLogged(spdlog::level::err, "Fog not found in list of objects"), 1);

    freshRun(Mode::State_Chase);
    hero.currentLifePoints = 3;
    // A hero already running to his death is not hurt again, so the life stays at 3.
    hero.currentState = State::deadRun;
    hero.GetHit("Thorns");
    EXPECT_EQ(hero.currentLifePoints, 3);
    hero.currentState = State::win;  // a won run can still be hurt
    hero.GetHit("Thorns");
    EXPECT_EQ(hero.currentLifePoints, 2);
}

TEST_F(RunRules, EatenMeatFillsTheBarOfTheModeOutsideMeatPatterns) {
    // A piece of meat arrives through GetHit() like an obstacle but is no collision and costs no
    // life. It adds the 5 of BONE_COLLECT_VALUE to the rage or the run bar, depending on the mode.
    // Inside a meat pattern neither bar moves.
    const struct {
        Mode mode;
        bool inPattern;
        float rage, run;
    } cases[] = {{Mode::State_Standard, false, 5, 30}, {Mode::State_Endless, false, 5, 30},
                 {Mode::State_Chase, false, 0, 35},    {Mode::State_Escape, false, 0, 35},
                 {Mode::State_Standard, true, 0, 30},  {Mode::State_Chase, true, 0, 30}};
    for (const auto& c : cases) {
        freshRun(c.mode);
        hero.collectPattern = c.inPattern;
        hero.GetHit("BoneCollect");
        EXPECT_FLOAT_EQ(hero.rageBarValue, c.rage);
        EXPECT_FLOAT_EQ(hero.runBarValue, c.run);
        EXPECT_EQ(heard()["OnCollision"], 0);
        EXPECT_EQ(hero.currentLifePoints, 3);
    }
}

TEST_F(RunRules, LifeStaysWithinZeroAndTenAndDeathIsCounted) {
    // The values are life before, change and life after: 9 + 2 stops at 10, and 1 - 3 stops at 0.
    // A change of 0 still raises the event.
    const std::tuple<int, int, int> cases[] = {{9, 2, 10}, {1, -3, 0}, {3, 1, 4}, {10, 0, 10}};
    for (const auto& [life, change, after] : cases) {
        freshRun();
        hero.currentLifePoints = life;
        hero.AddLifePoint(change);
        EXPECT_EQ(hero.currentLifePoints, after);
        EXPECT_EQ(heard()["OnLifePointsChange"], 1);
    }
    // Goes on with the hero of the last case, who has 10 life points, so Death() has to take them
    // all. The counters start at different values to show that both grow by one.
    hero.levelDeaths = 1;
    hero.totalDeaths = 6;
    hero.Death();
    EXPECT_EQ(hero.currentLifePoints, 0);
    EXPECT_EQ(hero.currentState, State::dead);
    EXPECT_EQ(hero.levelDeaths, 2);
    EXPECT_EQ(hero.totalDeaths, 7);
    EXPECT_EQ(heard()["OnDeath"], 1);
}

TEST_F(RunRules, MeatScoresTenAPickUpAndCountsDoubleUnderTheBooster) {
    const struct {
        bool booster;
        int value;
        int counted;
        // The booster doubles a single piece, 1 to 2, but leaves a pile of 20 at 20. The score
        // grows by 10 a call, whatever the value, even for 0. With a value of 0 the wallet is not
        // reported as changed.
        int walletCalls;
    } cases[] = {{false, 1, 1, 1}, {true, 1, 2, 1}, {true, 20, 20, 1}, {false, 20, 20, 1}, {false, 0, 0, 0}};
    for (const auto& c : cases) {
        freshRun();
        int walletCalls = 0;
        hero.OnCurrentMeatCollectedChanched = [&] { ++walletCalls; };
        hero.AddSlotMeats(50);
        // Filling the wallet may call the handler too, so the counter is cleared and just the
        // calls of collectMeats() are counted.
        walletCalls = 0;
        hero.totalScore = 100;
        hero.SetScoreBoosterActive(c.booster);
        hero.collectMeats(c.value);
        EXPECT_EQ(hero.levelMeatsCollected, c.counted);
        EXPECT_EQ(hero.CurrentMeatsCollected(), 50 + c.counted);
        EXPECT_EQ(hero.totalMeatsCollected, 50 + c.counted);
        EXPECT_EQ(hero.currentScore, 10);
        EXPECT_EQ(hero.totalScore, 110);
        EXPECT_EQ(walletCalls, c.walletCalls);
        EXPECT_EQ(heard()["OnClickedMeatCollect"], 1);
        // The event carries the amount after doubling, not the one passed in.
        EXPECT_EQ(heard().values["OnClickedMeatCollect"], c.counted);
    }
    hero.currentScore = 1234;
    hero.MissionScore();
    EXPECT_EQ(heard().values["OnScore"], 1234);
    hero.AddVsEnemiesKilled();
    EXPECT_EQ(hero.vsEnemiesKilled, 1);
    EXPECT_EQ(heard()["OnVSWin"], 1);
}

// Starts the game manager after the common set-up, so the mode is already in place. These tests
// must use the hero that runner() returns, not the one inherited from the fixture, because the
// manager's levels and stage belong to the former.
class LevelEnd : public RunRules {
protected:
    void SetUp() override {
        RunRules::SetUp();
        manager_ = &startManager();
    }
    GameManagerScript& manager() { return *manager_; }
    // Levels are numbered from 1, while the table is indexed from 0.
    GameLevel& level(int number) { return manager().gameLevels.gameLevelsArray[static_cast<std::size_t>(number - 1)]; }
    HeroGameState& runner() {
        HeroGameState& h = manager().heroGameState;
        // Starts a new run but keeps lifetime counters such as levelsFinished, so tests compare
        // them with the value before.
        h.ResetLevel();
        return h;
    }

private:
    GameManagerScript* manager_ = nullptr;
};

TEST_F(LevelEnd, WinningALevelRecordsItAndScoresItsTime) {
    using Status = GameLevel::LevelStatuses;
    using PowerUp = HeroGameState::PowerUpState;
    struct Expected {
        int progress;
        bool completed, perfect, bestScore;
        float score;
    };
    // A win in time adds 1000 to the score, 30 s over the limit adds 500, and 60 s over adds
    // nothing. The canines are judged after the bonus: 800 + 1000 = 1800 is the 60 % that earns
    // two. The flags report what is new, so a repeated win with 1000 against a best of 3200
    // returns false for all three, and a hit costs only the perfect one.
    const struct {
        const char* name;
        int number;
        float scoreBefore, time;
        std::function<void(GameLevel&, HeroGameState&)> before;
        Expected expected;
    } cases[] = {
        {"first completion, in time", 9, 2500, 95, {}, {3, true, true, true, 3500}},
        {"30 s over: half the bonus", 1, 1000, 130, {}, {1, true, true, true, 1500}},
        {"60 s over: no bonus", 7, 1000, 160, {}, {1, true, true, true, 1000}},
        {"two canines", 2, 900, 100, {}, {2, true, true, true, 1900}},
        {"exactly 60 % of the limit: two canines", 3, 800, 100, {}, {2, true, true, true, 1800}},
        {"again, weaker",
         4,
         0,
         100,
         [](GameLevel& l, HeroGameState&) {
             l.LevelStatus = Status::Completed, l.bestScore = 3200, l.perfectLevel = true;
             l.levelProgress = GameLevel::LevelProgress::ThreeCanine;
         },
         {1, false, false, false, 1000}},
        {"hit in the run",
         5,
         0,
         100,
         [](GameLevel&, HeroGameState& h) { h.GetHit("Thorns"); },
         {1, true, false, true, 1000}},
    };
    for (const auto& c : cases) {
        GameManagerScript::CurrentLevelNumber = c.number;
        HeroGameState& hero = runner();
        const int finished = hero.levelsFinished;
        GameLevel& l = level(c.number);
        // Has to come after runner(), since starting the run would undo the hit. An empty function
        // means there is nothing to prepare.
        if (c.before) c.before(l, hero);
        hero.currentScore = c.scoreBefore;
        const ScoreInfo info = hero.Win(c.time, false);
        EXPECT_EQ(info.progress, c.expected.progress) << c.name;
        EXPECT_EQ(info.completed, c.expected.completed) << c.name;
        EXPECT_EQ(info.perfect, c.expected.perfect) << c.name;
        EXPECT_EQ(info.bestScore, c.expected.bestScore) << c.name;
        EXPECT_FLOAT_EQ(hero.currentScore, c.expected.score) << c.name;
        EXPECT_EQ(l.LevelStatus, Status::Completed) << c.name;
        EXPECT_EQ(hero.levelsFinished, finished + (c.expected.completed ? 1 : 0)) << c.name;
        // The else branch holds fixed numbers because just one case, the weaker repeat, fails to
        // beat its best score.
        if (c.expected.bestScore) {
            EXPECT_EQ(l.bestScore, c.expected.score) << c.name;
            EXPECT_EQ(static_cast<int>(l.levelProgress), c.expected.progress) << c.name;
        } else {
            // The stored canines are those of the best score.
            EXPECT_EQ(l.bestScore, 3200) << c.name;
            EXPECT_EQ(l.levelProgress, GameLevel::LevelProgress::ThreeCanine) << c.name;
        }
    }
    // Level 9, the first of the table: the time slow lent for three uses, the next stage opened.
    HeroGameState& hero = manager().heroGameState;
    EXPECT_EQ(level(9).bestTime, 95);
    EXPECT_EQ(hero.timeSlowState, PowerUp::limited);
    EXPECT_EQ(hero.timeSlowCount, 3);
    EXPECT_EQ(manager().openStage, stagesEnum::first);
    EXPECT_EQ(hero.fastFinishedLevels, 1);
    // Of the seven wins, the repeat was perfect before and the run with the hit was not perfect,
    // which leaves five. Only the 95 s win was under 100 s, hence the single fast finish above.
    EXPECT_EQ(hero.perfectLevels, 5);
}

TEST_F(LevelEnd, ChapterEndsOpenTheNextStageAndSomeANewHeroStage) {
    // The rows build on each other: the stage opened by one is the starting point of the next, so
    // their order matters. Levels 18, 27 and 36 each open a stage, but 27 brings no new hero
    // stage. Levels 63 and 20 open nothing.
    const struct {
        int number;
        bool newStage;
        stagesEnum openAfter;
    } cases[] = {{18, true, stagesEnum::second},
                 {27, false, stagesEnum::third},
                 {36, true, stagesEnum::fourth},
                 {63, false, stagesEnum::fourth},
                 {20, false, stagesEnum::fourth}};
    manager().openStage = stagesEnum::first;
    for (const auto& c : cases) {
        GameManagerScript::CurrentLevelNumber = c.number;
        HeroGameState& hero = runner();
        // Cleared before each win, so a true afterwards comes from this level and not from an
        // earlier row.
        hero.newVekkUnlocked = false;
        hero.Win(50, false);
        EXPECT_EQ(hero.newVekkUnlocked, c.newStage) << c.number;
        EXPECT_EQ(manager().openStage, c.openAfter) << c.number;
    }
    // A stage that is already further on must not be set back by the first win of an earlier
    // chapter's end.
    manager().openStage = stagesEnum::seventh;
    GameManagerScript::CurrentLevelNumber = 54;
    runner().Win(50, false);
    EXPECT_EQ(manager().openStage, stagesEnum::seventh);
    // A second win of a chapter's end opens nothing.
    manager().openStage = stagesEnum::second;
    GameManagerScript::CurrentLevelNumber = 18;
    runner().Win(50, false);
    EXPECT_EQ(manager().openStage, stagesEnum::second);
}

TEST_F(LevelEnd, FirstCompletionsLendPowerUpsAndCountBossesAndFastFinishes) {
    using PowerUp = HeroGameState::PowerUpState;
    HeroGameState& hero = manager().heroGameState;
    // Prepares two kinds of owners: an unlimited power-up, to which a loan must add nothing, and a
    // limited one with one use left, to which three are added, 1 + 3 = 4.
    hero.enableToughSkin();
    hero.doubleJumpState = PowerUp::limited;
    hero.doubleJumpCount = 1;
    for (int number : {3, 6}) {
        GameManagerScript::CurrentLevelNumber = number;
        // The second argument marks a boss level. It is true for level 6 alone, so one boss is
        // counted. Both times are under 100 s and count as fast.
        runner().Win(99.5f, number == 6);
    }
    EXPECT_EQ(hero.doubleJumpState, PowerUp::limited);
    EXPECT_EQ(hero.doubleJumpCount, 4);
    EXPECT_EQ(hero.toughSkinState, PowerUp::unlimited);
    EXPECT_EQ(hero.toughSkinCount, 0);
    EXPECT_EQ(hero.bossesKilled, 1);
    EXPECT_EQ(hero.fastFinishedLevels, 2);

    // Fast only when under 100 s and no fast time was recorded before.
    const std::tuple<float, float, int, float> fastCases[] = {
        {0, 100, 0, 100}, {120, 95, 1, 95}, {90, 95, 0, 90}, {100, 99, 1, 99}};
    for (const auto& [bestBefore, time, fast, bestAfter] : fastCases) {
        GameManagerScript::CurrentLevelNumber = 12;
        // The same level is won four times, so the later cases also show that a fast finish does
        // not depend on a first completion.
        level(12).bestTime = bestBefore;
        const int before = hero.fastFinishedLevels;
        runner().Win(time, false);
        EXPECT_EQ(hero.fastFinishedLevels - before, fast) << bestBefore << " then " << time;
        EXPECT_EQ(level(12).bestTime, bestAfter) << bestBefore << " then " << time;
    }
}

TEST_F(LevelEnd, AnEndlessRunKeepsItsBestsAndSavesTheGame) {
    HeroGameState& hero = runner();
    // The two bests are kept apart: 640 beats 500 and is stored, while 7000 leaves the 9000 alone.
    // The returned flag is about the score only, so the better distance does not set it.
    hero.bestEndlessDistance = 500;
    hero.bestEndlessScore = 9000;
    hero.currentDistance = 640;
    hero.currentScore = 7000;
    ScoreInfo info = hero.GameOverEndless(80);
    EXPECT_FALSE(info.bestScore);
    EXPECT_EQ(info.progress, 0);
    EXPECT_EQ(hero.bestEndlessDistance, 640);
    EXPECT_EQ(hero.bestEndlessScore, 9000);
    // Looks into the stored text itself. Finding 640 there shows that the record was saved after
    // the new best was set, not before.
    EXPECT_NE(store().getString("HeroGameState").find("<bestEndlessDistance>640<"), std::string::npos);

    hero.currentScore = 9500;
    info = hero.GameOverEndless(80);
    EXPECT_TRUE(info.bestScore);
    EXPECT_EQ(hero.bestEndlessScore, 9500);
}

}  // namespace
}  // namespace zarn::test
