// The saved records' text is the save file's format: each is checked against the exact text a known state must
// give, element names, order and value forms included.

#include <gtest/gtest.h>

#include "core/state/Achievement.h"
#include "core/state/GameLevels.h"
#include "core/state/HeroGameState.h"
#include "core/state/SerializationExtensions.h"
#include "core/state/Settings.h"

namespace zarn {
namespace {

using Records = SerializationExtensions;

const std::string declaration = R"(<?xml version="1.0" encoding="utf-16"?>
)";
// Begins with a space so that it can be put straight after the root element's name. The order, xsi
// before xsd, is part of the exact comparison.
const std::string namespaces =
    R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema")";

// Gives settings in which some members are set and others are left alone, so the text shows both
// kinds. VibrationsEnabled and isAdsButtonTutorialShow are not set here, and their false in
// settingsText is the default. MusicVolume has a fraction, while EffectsVolume is whole and must
// come out as 1, without a decimal point.
Settings knownSettings() {
    Settings settings;
    settings.MusicVolume = 0.25f;
    settings.EffectsVolume = 1;
    settings.CameraShakeEnabled = false;
    settings.controlsMode = Settings::ControlsModes::Keyboard;
    // ControlsKeyCodes() hands out the list itself, so the assignment changes the record. Jump is
    // the first control, which is why W is the first KeyCode in settingsText and the six after it
    // are still the defaults.
    settings.ControlsKeyCodes()[static_cast<int>(Settings::ControlsNames::Jump)] = KeyCode::W;
    return settings;
}

// Nesting is shown by two spaces a level, and the text ends with a line break after the root's
// closing tag. Keys and the control scheme are stored by name, so renaming an enumerator would
// change the format. The keys carry no control name: their position in the list alone says which
// control they belong to.
const std::string settingsText = declaration + "<Settings" + namespaces + R"(>
  <MusicVolume>0.25</MusicVolume>
  <EffectsVolume>1</EffectsVolume>
  <VibrationsEnabled>false</VibrationsEnabled>
  <CameraShakeEnabled>false</CameraShakeEnabled>
  <controlsMode>Keyboard</controlsMode>
  <isAdsButtonTutorialShow>false</isAdsButtonTutorialShow>
  <ControlsKeyCodes>
    <KeyCode>W</KeyCode>
    <KeyCode>DownArrow</KeyCode>
    <KeyCode>LeftArrow</KeyCode>
    <KeyCode>C</KeyCode>
    <KeyCode>Space</KeyCode>
    <KeyCode>Z</KeyCode>
    <KeyCode>Slash</KeyCode>
  </ControlsKeyCodes>
</Settings>
)";

// Gives one level with all nine members set and one that leaves its progress, flags and bests
// alone. The second shows that defaults are written out too, as None, false and 0, and are not
// left out to save space.
GameLevels knownLevels() {
    GameLevels levels;
    GameLevel first;
    first.LevelStatus = GameLevel::LevelStatuses::Completed;
    first.LevelNumber = 1;
    first.levelProgress = GameLevel::LevelProgress::TwoCanine;
    first.perfectLevel = true;
    first.tutorialShowed = true;
    first.bestTime = 95.5f;
    first.bestScore = 2500;
    first.timeLimit = 100;
    first.scoreLimit = 3000;
    GameLevel second;
    second.LevelStatus = GameLevel::LevelStatuses::Unlocked;
    second.LevelNumber = 2;
    second.timeLimit = 110;
    second.scoreLimit = 3200;
    // Replaces the whole table, so whatever a new GameLevels holds has no influence on the
    // expected text.
    levels.gameLevelsArray = {first, second};
    return levels;
}

// The list is an element named after the member, and its items are named after their type,
// GameLevel. Numbers keep just the digits they need: 95.5 has its fraction, while the limit 100
// has none. A changed member order in the record breaks this text even if all the values are
// right.
const std::string levelsText = declaration + "<GameLevels" + namespaces + R"(>
  <gameLevelsArray>
    <GameLevel>
      <LevelStatus>Completed</LevelStatus>
      <LevelNumber>1</LevelNumber>
      <levelProgress>TwoCanine</levelProgress>
      <perfectLevel>true</perfectLevel>
      <tutorialShowed>true</tutorialShowed>
      <bestTime>95.5</bestTime>
      <bestScore>2500</bestScore>
      <timeLimit>100</timeLimit>
      <scoreLimit>3000</scoreLimit>
    </GameLevel>
    <GameLevel>
      <LevelStatus>Unlocked</LevelStatus>
      <LevelNumber>2</LevelNumber>
      <levelProgress>None</levelProgress>
      <perfectLevel>false</perfectLevel>
      <tutorialShowed>false</tutorialShowed>
      <bestTime>0</bestTime>
      <bestScore>0</bestScore>
      <timeLimit>110</timeLimit>
      <scoreLimit>3200</scoreLimit>
    </GameLevel>
  </gameLevelsArray>
</GameLevels>
)";

// The two achievements cover the forms a string can take: one title has a character that XML must
// escape, one description is empty, and the others are plain. Each also leaves some members unset,
// such as the reward of the second, which must be stored as 0.
std::vector<Achievement> knownAchievements() {
    Achievement quick;
    quick.Obtained = true;
    quick.ID = 3;
    quick.rank = 2;
    quick.title = "Tough & quick";
    quick.type = Achievement::Category::TIME;
    quick.reward_count = 10;
    quick.goal_id = Achievement::Goal::TIME;
    quick.goal_count = 5;
    Achievement friends;
    friends.wasShownToUser = true;
    friends.ID = 4;
    friends.title = "Pack";
    friends.description = "Invite 3 friends";
    friends.type = Achievement::Category::SOCIAL;
    friends.goal_id = Achievement::Goal::FRIEND;
    friends.goal_count = 3;
    return {quick, friends};
}

// A bare vector has no record around it, so its root takes the name ArrayOfAchievement. The
// ampersand of the title becomes &amp;, and the empty description is a self-closing element with a
// space before the slash, not an opening and closing pair.
const std::string achievementsText = declaration + "<ArrayOfAchievement" + namespaces + R"(>
  <Achievement>
    <Obtained>true</Obtained>
    <wasShownToUser>false</wasShownToUser>
    <ID>3</ID>
    <rank>2</rank>
    <title>Tough &amp; quick</title>
    <description />
    <type>TIME</type>
    <reward_count>10</reward_count>
    <goal_id>TIME</goal_id>
    <goal_count>5</goal_count>
  </Achievement>
  <Achievement>
    <Obtained>false</Obtained>
    <wasShownToUser>true</wasShownToUser>
    <ID>4</ID>
    <rank>0</rank>
    <title>Pack</title>
    <description>Invite 3 friends</description>
    <type>SOCIAL</type>
    <reward_count>0</reward_count>
    <goal_id>FRIEND</goal_id>
    <goal_count>3</goal_count>
  </Achievement>
</ArrayOfAchievement>
)";

// Gives a hero whose members are partly set and partly left at their defaults. The set values
// differ from the defaults where a mix-up should show. For example, vsTutorialShownFirstTime is
// made false because a fresh record has true.
HeroGameState knownHero() {
    HeroGameState hero;
    hero.bestEndlessDistance = 812.25f;
    hero.bestEndlessScore = 4420;
    hero.doubleJumpState = HeroGameState::PowerUpState::limited;
    hero.toughSkinState = HeroGameState::PowerUpState::unlimited;
    hero.doubleJumpCount = 3;
    hero.lastPopupDisplayDay = 14;
    hero.gameStartsCounter = 5;
    hero.vsTutorialShownFirstTime = false;
    hero.beginTime = 1250000;
    hero.initSecondsLeft = 3600;
    hero.magnetLevel = 4;
    hero.vsPowerLevel = 8;
    hero.currentLifePoints = 2;
    hero.rageBarValue = 37.5f;
    hero.runBarValue = 30;
    hero.currentScore = 1250;
    // 0.1 has no exact binary form; as a float it is about 0.100000001. The text must still say
    // 0.1, the shortest form that reads back to the same float.
    hero.currentDistance = 0.1f;
    hero.totalDistance = 1234.5f;
    hero.totalMeatsCollected = 900;
    hero.meatsSpent = 300;
    hero.visitIndiegogoPage = true;
    // Index 4 is the fifth item, so the fifth boolean in heroText is the true one.
    hero.collectionObject[4] = true;
    hero.lastCollectionObjectUnlocked = 4;
    // These three values are reached through functions and not as plain members. They are stored
    // last, under names with a capital first letter.
    hero.setFirstAppStart(false);
    // Setting the wallet does not touch the lifetime total: totalMeatsCollected stays at the 900
    // given above.
    hero.setCurrentMeatsCollected(600);
    hero.setDiamondsCount(4);
    // Run state that is never stored.
    hero.currentState = HeroGameState::HeroStates::dead;
    hero.levelMeatsCollected = 7;
    hero.isMagnetActive = true;
    hero.hitsToAvoid = 2;
    hero.collectPattern = true;
    return hero;
}

// Lists all the stored members in their order, whether knownHero() sets them or not. The -1 of
// lastPopupPlusVersionDisplayDay, the 3 of initialLifePoints and the true of showRateDialog are
// defaults. A member newly stored must be added here at its place, and so must a changed default.
const std::string heroText = declaration + "<HeroGameState" + namespaces + R"(>
  <bestEndlessDistance>812.25</bestEndlessDistance>
  <bestEndlessScore>4420</bestEndlessScore>
  <doubleJumpState>limited</doubleJumpState>
  <toughSkinState>unlimited</toughSkinState>
  <timeSlowState>off</timeSlowState>
  <doubleJumpCount>3</doubleJumpCount>
  <toughSkinCount>0</toughSkinCount>
  <timeSlowCount>0</timeSlowCount>
  <lastPopupDisplayDay>14</lastPopupDisplayDay>
  <lastPopupPlusVersionDisplayDay>-1</lastPopupPlusVersionDisplayDay>
  <gameStartsCounter>5</gameStartsCounter>
  <vsTutorialShownFirstTime>false</vsTutorialShownFirstTime>
  <vsPowerTutorialWasShown>false</vsPowerTutorialWasShown>
  <tutorialIndestructibilityShown>false</tutorialIndestructibilityShown>
  <tutorialDoubleJumpShown>false</tutorialDoubleJumpShown>
  <tutorialToughSkinShown>false</tutorialToughSkinShown>
  <tutorialTimeSlowShown>false</tutorialTimeSlowShown>
  <beginTime>1250000</beginTime>
  <initSecondsLeft>3600</initSecondsLeft>
  <startedSlotMachine>0</startedSlotMachine>
  <addedLots>false</addedLots>
  <firstStartSlotMachine>true</firstStartSlotMachine>
  <usedLots>false</usedLots>
  <isAdvertisementAllowed>true</isAdvertisementAllowed>
  <magnetLevel>4</magnetLevel>
  <scoreBoosterLevel>0</scoreBoosterLevel>
  <vsPowerLevel>8</vsPowerLevel>
  <fearlessKillerLevel>0</fearlessKillerLevel>
  <unbeatableSprinterLevel>0</unbeatableSprinterLevel>
  <showRateDialog>true</showRateDialog>
  <lastLevelRateShowed>0</lastLevelRateShowed>
  <tutorialNewControlsDisplayed>false</tutorialNewControlsDisplayed>
  <currentLifePoints>2</currentLifePoints>
  <initialLifePoints>3</initialLifePoints>
  <rageBarValue>37.5</rageBarValue>
  <runBarValue>30</runBarValue>
  <currentScore>1250</currentScore>
  <currentDistance>0.1</currentDistance>
  <totalScore>0</totalScore>
  <totalDistance>1234.5</totalDistance>
  <levelDeaths>0</levelDeaths>
  <totalDeaths>0</totalDeaths>
  <totalMeatsCollected>900</totalMeatsCollected>
  <meatsSpent>300</meatsSpent>
  <friendsInvited>0</friendsInvited>
  <trophiesCollected>0</trophiesCollected>
  <vsEnemiesKilled>0</vsEnemiesKilled>
  <perfectLevels>0</perfectLevels>
  <bossesKilled>0</bossesKilled>
  <levelsFinished>0</levelsFinished>
  <fastFinishedLevels>0</fastFinishedLevels>
  <indestructibilityCount>0</indestructibilityCount>
  <superAttackCount>0</superAttackCount>
  <extraLifeCount>0</extraLifeCount>
  <lotsCount>0</lotsCount>
  <loginDay>0</loginDay>
  <lastLoginDayReward>0</lastLoginDayReward>
  <likeVekkFBPage>false</likeVekkFBPage>
  <likeQuorvelFBPage>false</likeQuorvelFBPage>
  <followQuorvelTwitterPage>false</followQuorvelTwitterPage>
  <visitQuorvelPage>false</visitQuorvelPage>
  <subscribeQuorvelYT>false</subscribeQuorvelYT>
  <visitIndiegogoPage>true</visitIndiegogoPage>
  <collectionObject>
    <boolean>false</boolean>
    <boolean>false</boolean>
    <boolean>false</boolean>
    <boolean>false</boolean>
    <boolean>true</boolean>
    <boolean>false</boolean>
    <boolean>false</boolean>
    <boolean>false</boolean>
    <boolean>false</boolean>
  </collectionObject>
  <lastCollectionObjectUnlocked>4</lastCollectionObjectUnlocked>
  <newVekkUnlocked>false</newVekkUnlocked>
  <isFBLoginPrizeRecived>false</isFBLoginPrizeRecived>
  <friendInvitePrizeRecived>false</friendInvitePrizeRecived>
  <isSingUpToNewsletter>false</isSingUpToNewsletter>
  <currentAdCounter>0</currentAdCounter>
  <FirstAppStart>false</FirstAppStart>
  <CurrentMeatsCollected>600</CurrentMeatsCollected>
  <DiamondsCount>4</DiamondsCount>
</HeroGameState>
)";

// Compares whole texts, so spacing, order and the last line break count as much as the values. The
// expectations do not stop the test, so one run reports all the records that differ.
TEST(RecordForm, EachRecordIsWrittenExactlyInTheSaveFilesForm) {
    EXPECT_EQ(Records::XmlSerializeToString(knownSettings()), settingsText);
    EXPECT_EQ(Records::XmlSerializeToString(knownLevels()), levelsText);
    EXPECT_EQ(Records::XmlSerializeToString(knownAchievements()), achievementsText);
    EXPECT_EQ(Records::XmlSerializeToString(knownHero()), heroText);
}

// Reads each expected text and writes it again. A member lost in reading would come back as its
// default, so the loss shows where the known value is not the default. That is why the known
// records set so many members.
TEST(RecordForm, EachRecordReadsBackToTheSameText) {
    EXPECT_EQ(Records::XmlSerializeToString(Records::XmlDeserializeFromString<Settings>(settingsText)), settingsText);
    EXPECT_EQ(Records::XmlSerializeToString(Records::XmlDeserializeFromString<GameLevels>(levelsText)), levelsText);
    EXPECT_EQ(
        Records::XmlSerializeToString(Records::XmlDeserializeFromString<std::vector<Achievement>>(achievementsText)),
        achievementsText);
    EXPECT_EQ(Records::XmlSerializeToString(Records::XmlDeserializeFromString<HeroGameState>(heroText)), heroText);

    // Equal text does not prove that the values reached the right members, because two members
    // swapped in both reading and writing would cancel out. So some values are checked in the
    // record itself, mainly those behind functions.
    const HeroGameState hero = Records::XmlDeserializeFromString<HeroGameState>(heroText);
    EXPECT_EQ(hero.CurrentMeatsCollected(), 600);
    EXPECT_EQ(hero.DiamondsCount(), 4);
    EXPECT_FALSE(hero.FirstAppStart());
    EXPECT_EQ(hero.beginTime, 1250000);
    EXPECT_FLOAT_EQ(hero.currentDistance, 0.1f);
}

// Checks a new hero by fragments, so it names just the defaults that are not zero or false, or
// that matter most.
TEST(RecordForm, AFreshHeroRecordStoresItsDefaults) {
    const std::string text = Records::XmlSerializeToString(HeroGameState{});
    // Each fragment runs on to the bracket of the closing tag, so the whole value is compared: 3
    // followed by a bracket cannot match 30.
    for (const char* element :
         {"<lastPopupDisplayDay>-1<", "<vsTutorialShownFirstTime>true<", "<firstStartSlotMachine>true<",
          "<isAdvertisementAllowed>true<", "<showRateDialog>true<", "<initialLifePoints>3<",
          "<lastCollectionObjectUnlocked>-1<", "<FirstAppStart>true<", "<doubleJumpState>off<"})
        EXPECT_NE(text.find(element), std::string::npos) << element;
    // The joined text reaches from the opening to the closing tag with nine items between, so
    // eight or ten items would not match.
    std::string falseItems;
    for (int i = 0; i < 9; ++i) falseItems += "    <boolean>false</boolean>\n";
    EXPECT_NE(text.find("<collectionObject>\n" + falseItems + "  </collectionObject>"), std::string::npos);
    // The closing bracket matters in perfectLevel, since the stored perfectLevels begins with the
    // same letters. OnDiamonds has no bracket, so it covers all element names that start that way.
    for (const char* unstored :
         {"<currentState>", "<levelMeatsCollected>", "<isMagnetActive>", "<hitsToAvoid>", "<collectPattern>",
          "<perfectLevel>", "<scoreBoosterActive>", "<indestructibilityWorking>", "<OnDiamonds"})
        EXPECT_EQ(text.find(unstored), std::string::npos) << unstored;
}

// Makes an older record out of heroText by taking one element out and putting an unknown one in.
TEST(RecordForm, AnOlderRecordKeepsTheDefaultsOfWhatItLacksAndSkipsWhatIsGone) {
    std::string older = heroText;
    // Holds the indentation and the line break too, so erasing it leaves no empty line. If the
    // text were not found, erase() would throw and the test would fail, not pass unnoticed.
    const std::string member = "  <visitIndiegogoPage>true</visitIndiegogoPage>\n";
    older.erase(older.find(member), member.size());
    // The unknown element goes right before DiamondsCount. Reading 4 diamonds below therefore
    // shows that the reader skips it and goes on with the next member.
    older.insert(older.find("  <DiamondsCount>"), "  <retiredCounter>12</retiredCounter>\n");
    HeroGameState hero = Records::XmlDeserializeFromString<HeroGameState>(older);
    // The known hero had true here, so false can only be the default of a new record.
    EXPECT_FALSE(hero.visitIndiegogoPage);
    EXPECT_EQ(hero.DiamondsCount(), 4);
    EXPECT_EQ(hero.magnetLevel, 4);

    // Everything but one value is missing, and the text has no line breaks or indentation, so the
    // reader cannot depend on the layout the writer uses.
    const Settings settings = Records::XmlDeserializeFromString<Settings>(
        declaration + "<Settings" + namespaces + "><MusicVolume>0.75</MusicVolume></Settings>");
    EXPECT_FLOAT_EQ(settings.MusicVolume, 0.75f);
    Settings copy = settings;
    // A list missing from the text leaves the default keys in place, not an empty list, and this
    // holds before repair() has been called.
    EXPECT_EQ(copy.ControlsKeyCodes(),
              std::vector<KeyCode>(Settings::defaultKeys().begin(), Settings::defaultKeys().end()));
}

// Covers two refusals: a well-formed record of another type, found by its root element, and a
// value that is no name of its enum.
TEST(RecordForm, TextThatIsNotTheRecordIsRefusedWithItsLine) {
    EXPECT_THROW(Records::XmlDeserializeFromString<GameLevels>(settingsText), Records::ReadError);
    try {
        Records::XmlDeserializeFromString<Settings>(declaration +
                                                    "<Settings>\n  <controlsMode>Joystick</controlsMode>\n</Settings>");
        // Reached only if nothing was thrown. Without it the test would pass when the bad value is
        // accepted.
        ADD_FAILURE() << "an unknown control scheme was read";
    } catch (const Records::ReadError& error) {
        EXPECT_NE(std::string(error.what()).find("line 3"), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace zarn
