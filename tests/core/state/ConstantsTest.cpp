/*
 * Pins the game's constant tables and the helpers that read them: time text, level bonus, run bar
 * changes and music markers. Plain tests cover what needs no services. The others use the core
 * fixture, because they read the log or depend on random draws or a value that changes during
 * play.
 */
#include <gtest/gtest.h>

#include <set>

#include "CoreFixture.h"
#include "core/state/HeroGameState.h"

namespace zarn::test {
namespace {

TEST(Constants, TimesReadAsMinutesAndSeconds) {
    // The whole time is rounded before it is split, so 119.7 becomes 120 and reads 2:00, not 1:60.
    // Half a second rounds up, and there is no hours field, so 3600 stays at 60 minutes.
    const std::pair<float, const char*> cases[] = {{75, "1:15"},   {75.6f, "1:16"}, {119.7f, "2:00"}, {5, "0:05"},
                                                   {0.5f, "0:01"}, {0, "0:00"},     {3600, "60:00"}};
    for (const auto& [time, text] : cases) EXPECT_EQ(Constants::TimeToString(time), text) << time;
}

class ConstantsLog : public CoreFixture {};

TEST_F(ConstantsLog, TheLevelBonusComesFromTwoPlacesOnAndFallsBackTo100) {
    const struct {
        // The place read is level + 1, counted from 0: level 7 reads place 8, which holds 500, and
        // level 43 reads 44, the last of the 45. Levels 44 to 63 are valid but past the table, so
        // they get 100 without a warning; a level outside 1 to 63 gets 100 with one.
        int level;
        int bonus;
        bool wrong;
    } cases[] = {{1, 100, false},    {3, 150, false},    {5, 300, false},    {7, 500, false},  {16, 1500, false},
                 {33, 13000, false}, {34, 15000, false}, {43, 50000, false}, {44, 100, false}, {63, 100, false},
                 {64, 100, true},    {0, 100, true},     {-2, 100, true}};
    for (const auto& c : cases) {
        clearLog();
        EXPECT_EQ(Constants::GetLevelFinishedMeatsBonus(c.level), c.bonus) << c.level;
        EXPECT_EQ(countLogged(spdlog::level::warn, "Wrong level number"), c.wrong ? 1 : 0) << c.level;
    }
}

TEST_F(ConstantsLog, ObstaclesMoveTheRunBarByTheirExactTag) {
    // The value of a collected piece is a variable that play changes, so it is set here to make
    // the last case's result known.
    Constants::BONE_COLLECT_VALUE = 4;
    const std::pair<const char*, float> cases[] = {
        {"Ptero", -5}, {"Stone", -5},    {"Thorns", -5},     {"BoneTunnel", -5},  {"Geiser", -5},    {"Swamp", -2},
        {"Snake", -5}, {"WaspNest", -5}, {"LavaStone", -50}, {"LavaGeiser", -50}, {"BoneCollect", 4}};
    for (const auto& [tag, value] : cases) EXPECT_EQ(Constants::getChaseBarChangeValue(tag), value) << tag;
    EXPECT_TRUE(errors().empty());
    // Case matters, and an unknown tag moves nothing but is logged as an error.
    EXPECT_EQ(Constants::getChaseBarChangeValue("thorns"), 0);
    EXPECT_EQ(errors(), std::vector<std::string>{"thorns not found in list of objects"});
}

TEST_F(ConstantsLog, MusicStartsAtOneOfItsMarkedPlaces) {
    std::set<float> menu, runner;
    // With three places per track, 200 draws make it all but certain that each turns up. The sets
    // drop repeats, so equality also rules out a fourth place.
    for (int i = 0; i < 200; ++i) {
        menu.insert(Constants::GetRandomSoundMarkerTime("menuMusic_1"));
        runner.insert(Constants::GetRandomSoundMarkerTime("runnerSceneMusic_1"));
    }
    EXPECT_EQ(menu, (std::set<float>{0, 15.87f, 47.936f}));
    EXPECT_EQ(runner, (std::set<float>{0, 21.146f, 56.454f}));
    EXPECT_EQ(Constants::GetRandomSoundMarkerTime("jump"), 0);
}

TEST(Constants, TablesHoldTheirEntries) {
    EXPECT_EQ(Constants::LevelsBonusArray.size(), 45u);
    EXPECT_EQ(Constants::LevelsBonusArray[8], 500);
    EXPECT_EQ(Constants::LevelsBonusArray[9], 600);
    EXPECT_EQ(Constants::LevelsBonusArray[21], 2500);
    EXPECT_EQ(Constants::LevelsBonusArray[35], 15000);
    EXPECT_EQ(Constants::LevelsBonusArray[43], 15000);
    using C = Constants::collectionObjects;
    const auto levelsOf = [](C object) { return Constants::collectionObjectsLevels[static_cast<int>(object)]; };
    EXPECT_EQ(levelsOf(C::COLLECTION_EGG), (std::array<int, 2>{3, 4}));
    EXPECT_EQ(levelsOf(C::COLLECTION_FEATHER), (std::array<int, 2>{23, 24}));
    EXPECT_EQ(levelsOf(C::COLLECTION_RUBY), (std::array<int, 2>{59, 60}));
    EXPECT_EQ(Constants::heroStandardInitialPosition, glm::vec3(-7.5f, 1, 0));
    EXPECT_EQ(Constants::enemyEscapingInitialPosition, glm::vec3(1, 1, 0));
    // Wrapped in a string so that the text is compared and not the address of a literal.
    EXPECT_EQ(std::string(Constants::GAME_SCENE_STORE), "ShopScene");
    EXPECT_EQ(std::string(Constants::GAME_SCENE_SLOTMACHINE), "SlotMachine");
}

TEST_F(ConstantsLog, EachEndlessLevelShrinksTheMeatPiecesValue) {
    Constants::BONE_COLLECT_VALUE = 5;
    HeroGameState hero;
    for (int level = 2; level <= 4; ++level) hero.NextEndlessLevel(level);
    // Each call keeps three quarters of the value: 5, 3.75, 2.8125, 2.109375.
    EXPECT_FLOAT_EQ(Constants::BONE_COLLECT_VALUE, 2.109375f);
    EXPECT_EQ(countLogged(spdlog::level::info, "Endless level 3 started"), 1);
}

}  // namespace
}  // namespace zarn::test
