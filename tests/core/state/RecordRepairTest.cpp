// Stored values are not trusted: a member the game cannot use is mended, with a warning, and the rest of the
// record is kept.

#include <gtest/gtest.h>

#include <functional>

#include "CoreFixture.h"
#include "core/state/SerializationExtensions.h"

namespace zarn::test {
namespace {

using Records = SerializationExtensions;

/// The text of `record` with the element `<member>...</member>` (its first one) replaced by `replacement`.
template <class T>
std::string withMember(const T& record, const std::string& member, const std::string& replacement) {
    // The member has to be written as an opening and closing pair. If it is absent or
    // self-closing, the opening tag is not found and replace() throws, so a misspelt name cannot
    // leave the record unchanged.
    std::string text = Records::XmlSerializeToString(record);
    const std::size_t from = text.find("<" + member + ">");
    const std::string close = "</" + member + ">";
    // The search for the closing tag starts at the opening one, and its length is added so that
    // the tag itself is replaced too.
    const std::size_t to = text.find(close, from) + close.size();
    return text.replace(from, to - from, replacement);
}

// Builds a key map of any length, which a Settings object would not show on its own. An unknown
// key name would make the reading fail, not the repair.
std::string keys(std::initializer_list<const char*> names) {
    std::string text = "<ControlsKeyCodes>";
    for (const char* name : names) text += std::string("<KeyCode>") + name + "</KeyCode>";
    return text + "</ControlsKeyCodes>";
}

// Builds a collection of count items with a single true at index trueAt. An index outside the
// count gives items that are all false.
std::string bools(int count, int trueAt) {
    std::string text = "<collectionObject>";
    for (int i = 0; i < count; ++i) text += i == trueAt ? "<boolean>true</boolean>" : "<boolean>false</boolean>";
    return text + "</collectionObject>";
}

// Reads records in two steps, as text first and then through repair(), so the tests see what the
// game would work with. The warnings are counted through the log that CoreFixture gives access to.
class RecordRepairTest : public CoreFixture {
protected:
    /// A settings record read as the game manager reads it.
    Settings readSettings(const std::string& text) {
        Settings settings = Records::XmlDeserializeFromString<Settings>(text);
        settings.repair();
        return settings;
    }
    HeroGameState readHero(const std::string& text) {
        HeroGameState hero = Records::XmlDeserializeFromString<HeroGameState>(text);
        hero.repair();
        return hero;
    }
};

TEST_F(RecordRepairTest, AKeyMapOfTheWrongLengthKeepsWhatFitsAndTakesDefaultsForTheRest) {
    Settings known;
    known.MusicVolume = 0.3f;
    const struct {
        std::string map;
        std::vector<KeyCode> expected;
    } cases[] = {
        {keys({"W", "S"}),
         {KeyCode::W, KeyCode::S, KeyCode::LeftArrow, KeyCode::C, KeyCode::Space, KeyCode::Z, KeyCode::Slash}},
        {keys({"A", "B", "C", "D", "E", "F", "G", "H", "I"}),
         {KeyCode::A, KeyCode::B, KeyCode::C, KeyCode::D, KeyCode::E, KeyCode::F, KeyCode::G}},
        {"<ControlsKeyCodes />", {Settings::defaultKeys().begin(), Settings::defaultKeys().end()}},
    };
    for (const auto& c : cases) {
        // The log gathers over the loop, so it is emptied for each case. Otherwise the second case
        // would count two warnings.
        clearLog();
        Settings settings = readSettings(withMember(known, "ControlsKeyCodes", c.map));
        EXPECT_EQ(settings.ControlsKeyCodes(), c.expected) << c.map;
        EXPECT_FLOAT_EQ(settings.MusicVolume, 0.3f);
        EXPECT_EQ(countLogged(spdlog::level::warn, "Settings: the stored ControlsKeyCodes has"), 1) << c.map;
        // Every control has a key to ask for.
        EXPECT_EQ(settings.GetControlKeyCode(Settings::ControlsNames::TimeSlow), c.expected[6]);
    }
}

// Short collections are filled up with false and long ones are cut. In the case of twelve items
// the true is at index 8, the last position that survives the cut.
TEST_F(RecordRepairTest, ACollectionOfTheWrongLengthIsMadeNineLong) {
    HeroGameState known;
    known.setDiamondsCount(12);
    for (const auto& [stored, expected] : std::vector<std::pair<std::string, std::vector<bool>>>{
             {bools(3, 1), {false, true, false, false, false, false, false, false, false}},
             {bools(12, 8), {false, false, false, false, false, false, false, false, true}},
             {"<collectionObject />", std::vector<bool>(9, false)}}) {
        clearLog();
        HeroGameState hero = readHero(withMember(known, "collectionObject", stored));
        EXPECT_EQ(hero.collectionObject, expected) << stored;
        EXPECT_EQ(hero.DiamondsCount(), 12);
        EXPECT_EQ(countLogged(spdlog::level::warn, "HeroGameState: the stored collectionObject has"), 1);
        // The ruby's place is index 8, the last of the nine, so catching it depends on the mended
        // length.
        hero.catchCollectionObject(Constants::collectionObjects::COLLECTION_RUBY);
        EXPECT_TRUE(hero.collectionObject[8]);
    }
}

TEST_F(RecordRepairTest, AbilityLevelsOutsideZeroToEightAreBroughtBack) {
    HeroGameState known;
    known.scoreBoosterLevel = 5;
    // The pointer to member lets one loop check four different fields. A level of 8 is the upper
    // limit itself and must pass without a warning, while 9 and the largest 32-bit int both come
    // down to 8 and -1 goes up to 0.
    const struct {
        const char* member;
        const char* stored;
        int HeroGameState::*field;
        int expected;
        bool mended;
    } cases[] = {
        {"magnetLevel", "9", &HeroGameState::magnetLevel, 8, true},
        {"vsPowerLevel", "-1", &HeroGameState::vsPowerLevel, 0, true},
        {"fearlessKillerLevel", "2147483647", &HeroGameState::fearlessKillerLevel, 8, true},
        {"unbeatableSprinterLevel", "8", &HeroGameState::unbeatableSprinterLevel, 8, false},
    };
    for (const auto& c : cases) {
        clearLog();
        const std::string element = std::string("<") + c.member + ">" + c.stored + "</" + c.member + ">";
        HeroGameState hero = readHero(withMember(known, c.member, element));
        EXPECT_EQ(hero.*c.field, c.expected) << c.member;
        EXPECT_EQ(hero.scoreBoosterLevel, 5);
        EXPECT_EQ(countLogged(spdlog::level::warn, c.member), c.mended ? 1 : 0) << c.member;
    }
}

// NaN and INF are valid numbers to the reader, so the record loads and it is left to repair() to
// replace them. The total score of 5000 shows that sound neighbours stay.
TEST_F(RecordRepairTest, NumbersThatAreNotFiniteTakeTheirDefaults) {
    HeroGameState hero;
    hero.totalScore = 5000;
    std::string text = withMember(hero, "totalDistance", "<totalDistance>NaN</totalDistance>");
    // The 20 characters replaced are the opening tag, the digit 0 and the bracket after it, so the
    // rest of the closing tag stays in place.
    HeroGameState read = readHero(text.replace(text.find("<bestEndlessScore>0<"), 20, "<bestEndlessScore>INF<"));
    EXPECT_EQ(read.totalDistance, 0);
    EXPECT_EQ(read.bestEndlessScore, 0);
    EXPECT_EQ(read.totalScore, 5000);
    EXPECT_EQ(countLogged(spdlog::level::warn, "HeroGameState: the stored totalDistance is NaN"), 1);
    EXPECT_EQ(countLogged(spdlog::level::warn, "HeroGameState: the stored bestEndlessScore is INF"), 1);

    Settings settings = readSettings(withMember(Settings{}, "EffectsVolume", "<EffectsVolume>-INF</EffectsVolume>"));
    // The default volume is 0.5 and not 0, so a repair that merely cleared the value would fail
    // here.
    EXPECT_FLOAT_EQ(settings.EffectsVolume, 0.5f);
    EXPECT_EQ(countLogged(spdlog::level::warn, "Settings: the stored EffectsVolume"), 1);
}

// The template's levels have time limits 100, 101, 102 and 103, so a limit tells which position a
// level was taken from.
TEST_F(RecordRepairTest, ALevelTableOfTheWrongLengthIsMendedFromTheTemplatesTable) {
    std::vector<GameLevel> templateLevels(4);
    for (int i = 0; i < 4; ++i) {
        templateLevels[i].LevelNumber = i + 1;
        templateLevels[i].timeLimit = 100.0f + static_cast<float>(i);
        templateLevels[i].scoreLimit = 3000;
    }
    // Combines two faults in one table: two levels are missing, and a level that is present has a
    // score limit that is not a number.
    GameLevels stored;
    stored.gameLevelsArray = {templateLevels[0], templateLevels[1]};
    stored.gameLevelsArray[0].LevelStatus = GameLevel::LevelStatuses::Completed;
    stored.gameLevelsArray[0].bestScore = 2800;
    stored.gameLevelsArray[1].scoreLimit = std::numeric_limits<float>::quiet_NaN();

    GameLevels shorter = Records::XmlDeserializeFromString<GameLevels>(Records::XmlSerializeToString(stored));
    shorter.repair(templateLevels);
    // Stops the test on a wrong size, since the lines below read up to index 3.
    ASSERT_EQ(shorter.gameLevelsArray.size(), 4u);
    EXPECT_EQ(shorter.gameLevelsArray[0].LevelStatus, GameLevel::LevelStatuses::Completed);
    EXPECT_EQ(shorter.gameLevelsArray[0].bestScore, 2800);
    // A level that is kept has its bad member replaced by the template's value at the same
    // position, while the progress of its neighbour stays.
    EXPECT_EQ(shorter.gameLevelsArray[1].scoreLimit, 3000);
    EXPECT_EQ(shorter.gameLevelsArray[3].LevelNumber, 4);
    EXPECT_EQ(shorter.gameLevelsArray[3].timeLimit, 103);
    EXPECT_EQ(countLogged(spdlog::level::warn, "GameLevels: the stored gameLevelsArray has 2 items instead of 4"), 1);
    EXPECT_EQ(countLogged(spdlog::level::warn, "gameLevelsArray[1].scoreLimit"), 1);

    GameLevels longer;
    longer.gameLevelsArray = templateLevels;
    // Adds two default levels behind the four real ones, and the repair has to cut the table back
    // to the template's length.
    longer.gameLevelsArray.resize(6);
    longer.repair(templateLevels);
    EXPECT_EQ(longer.gameLevelsArray.size(), 4u);
}

}  // namespace
}  // namespace zarn::test
