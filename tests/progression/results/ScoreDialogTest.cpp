/*
 * Checks the dialog that ends a level: its score, time and meat counters run up to their targets,
 * then the canines light one by one, each with a burst of stars. A panel is built from generated
 * XML, opened by activating its parent, given its results with ShowScore and then left to run for
 * a number of frames, 60 to the second. Activation resets the counters and canines and writes the
 * title, so the level number has to be set before opening. Many cases stop game time, as the
 * dialog must work on real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ResultsFixture.h"
#include "platform/render/ParticleSystem.h"
#include "progression/results/ScoreDialogScript.h"

namespace zarn::test {
namespace {

/// A win panel with three canines (each with its stars) or a game-over panel, under a dialog that starts hidden.
std::string panelXml(bool win, int canines = 3) {
    // Canines are named from Tooth1 up. Their stars start inactive and neither play on waking nor
    // loop, so a burst that is seen was started by the dialog.
    std::string teeth;
    for (int i = 1; i <= canines; ++i)
        teeth += "<object name=\"Tooth" + std::to_string(i) +
                 "\"><SpriteRenderer sprite=\"Test/toothOff\"/>"
                 "<object name=\"ToothStar\" active=\"false\"><ParticleSystem playOnAwake=\"false\" loop=\"false\"/>"
                 "</object></object>";
    // The script's attributes name its child objects and sprites. titleText is not among them,
    // which leaves the dialog to find the title by its path.
    return std::string(R"(<object name="Dialog" active="false"><object name="Panel">
  <ScoreDialogScript scoreText="Score" timeText="Time" thighText="Meat" toothOff="Test/toothOff" toothOn="Test/toothOn"
                     teeths="Teeth" winDialog=")") +
           (win ? "true" : "false") + R"("/>
  <object name="Score"><TextRenderer/></object><object name="Time"><TextRenderer/></object>
  <object name="Meat"><TextRenderer/></object>
  <object name="Texts"><object name="TitleText"><TextRenderer text="Title"/></object></object>
  <object name="Teeth">)" +
           teeth + "</object></object></object>";
}

class ScoreDialog : public ResultsFixture {
protected:
    // Builds the dialog on the first call only. Later calls reactivate the same one and ignore
    // both arguments, so one test cannot switch from a win to a game-over panel.
    Object& open(bool win, int canines = 3) {
        if (!dialog_) dialog_ = &build(panelXml(win, canines));
        dialog_->setActive(true);
        return *dialog_->child("Panel");
    }
    // Needs open() first, since dialog_ is null until then.
    ScoreDialogScript& panel() { return *dialog_->child("Panel")->get<ScoreDialogScript>(); }
    std::vector<std::string> canines() {
        std::vector<std::string> looks;
        for (const auto& tooth : dialog_->child("Panel/Teeth")->children()) looks.push_back(spriteOf(*tooth));
        return looks;
    }
    int lit() {
        int n = 0;
        // The comparison counts as 1 or 0, so this adds up the canines that look "on".
        for (const auto& look : canines()) n += look == "on";
        return n;
    }
    Object* dialog_ = nullptr;
};

// What is passed to ShowScore and what the panel should read when all has stopped. teeth is the
// number asked for, lit the number expected.
struct CountCase {
    float score, time, meat;
    int teeth;
    bool win;
    const char* scoreText;
    const char* timeText;
    const char* meatText;
    int lit;
};

class ScoreCounts : public ScoreDialog, public ::testing::WithParamInterface<CountCase> {};

TEST_P(ScoreCounts, EndOnTheirTargetsWhileTheGameIsPaused) {
    const CountCase& c = GetParam();
    // Set before opening, because the title is written when the dialog becomes active.
    GameManagerScript::CurrentLevelNumber = 12;
    world().time().scale = 0.0f;  // result dialogs stand over a paused game
    Object& p = open(c.win);
    panel().ShowScore(c.score, c.time, c.meat, c.teeth);
    frames(150);  // 2.5 s: the counters take about one, the last canine another
    EXPECT_EQ(textOf(p, "Score"), c.scoreText);
    EXPECT_EQ(textOf(p, "Time"), c.timeText);
    EXPECT_EQ(textOf(p, "Meat"), c.meatText);
    EXPECT_EQ(lit(), c.lit);
    // A win panel's title is replaced with the level number; a game-over panel keeps the text from
    // the XML.
    EXPECT_EQ(textOf(p, "Texts/TitleText"), c.win ? "Level 12 COMPLETE" : "Title");
}

// Times are rounded to whole seconds before they are split: 75 gives 1:15, and 59.6 becomes 60 and
// so 1:00, never 0:60. For halves, 12.5 gives 12 but 13.5 gives 14.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreCounts,
    ::testing::Values(CountCase{1234, 75, 12, 2, true, "Score 1234", "1:15", "12", 2},
                      CountCase{4, 0, 0, 5, true, "Score 10", "0:00", "0", 3},         // under 10 shows 10; held to 3
                      CountCase{500, 30, 3, -1, true, "Score 500", "0:30", "3", 0},    // below 0 lights none
                      CountCase{12.5f, 9, 2.5f, 1, true, "Score 12", "0:09", "2", 1},  // halves go to the even side
                      CountCase{13.5f, 59.6f, 3.5f, 1, true, "Score 14", "1:00", "4", 1},
                      CountCase{800, 61, 7, 3, false, "Score 800", "1:01", "7", 0}));  // game over: no canines

TEST_F(ScoreDialog, CountsTakeAboutASecondWhateverTheirSize) {
    Object& p = open(true);
    panel().ShowScore(90000, 600, 400, 0);
    // Half a second in, the score should be near the middle; the bounds are a third and two thirds
    // of 90000.
    frames(30);
    const float halfway = panel().score;
    EXPECT_GT(halfway, 30000.0f);
    EXPECT_LT(halfway, 60000.0f);
    EXPECT_NE(textOf(p, "Score"), "Score 90000");
    // 70 frames are 1.17 s. All three counters must be done, though their targets run from 400 to
    // 90000.
    frames(40);
    EXPECT_EQ(textOf(p, "Score"), "Score 90000");
    EXPECT_EQ(textOf(p, "Time"), "10:00");
    EXPECT_EQ(textOf(p, "Meat"), "400");
}

TEST_F(ScoreDialog, ATimeOfZeroReadsAfterTheFirstFrame) {
    Object& p = open(true);
    // A zero target leaves nothing to count, yet the text still has to be written once or it would
    // stay blank.
    panel().ShowScore(100, 0, 0, 0);
    EXPECT_EQ(textOf(p, "Time"), "") << "nothing is written inside the call";
    frames(2);
    EXPECT_EQ(textOf(p, "Time"), "0:00");
}

TEST_F(ScoreDialog, CaninesLightHalfASecondApartOnceTheCountersStop) {
    world().time().scale = 0.0f;
    open(true);
    panel().ShowScore(10, 1, 0.1f, 3);  // every counter ends within a second
    int frame = 0;
    std::vector<int> litAt;
    // Steps one frame at a time to note when each canine lights; the limit of 200 ends the loop if
    // one never does.
    while (frame < 200 && litAt.size() < 3) {
        frames(1);
        ++frame;
        // Adds at most one entry a frame, so two canines lighting together would show up as a gap
        // of 1 frame and fail the checks on 30.
        if (lit() > static_cast<int>(litAt.size())) litAt.push_back(frame);
    }
    ASSERT_EQ(litAt.size(), 3u);
    EXPECT_NEAR(litAt[1] - litAt[0], 30, 1);
    EXPECT_NEAR(litAt[2] - litAt[1], 30, 1);
    EXPECT_EQ(canines(), (std::vector<std::string>{"on", "on", "on"})) << "in child order";
}

TEST_F(ScoreDialog, StarsBurstOnRealTimeAndGoOutAfterAMoment) {
    world().time().scale = 0.0f;
    open(true);
    panel().ShowScore(10, 1, 0, 1);
    Object& star = *dialog_->child("Panel/Teeth/Tooth1/ToothStar");
    int frame = 0;
    while (!star.activeSelf() && frame++ < 120) frames(1);
    // The loop above also ends after 120 frames without a star, so this tells the two outcomes
    // apart.
    ASSERT_TRUE(star.activeSelf()) << "the first canine lights with its stars";
    EXPECT_TRUE(star.get<ParticleSystem>()->isPlaying());
    // 20 frames (0.33 s) and then 45 (0.75 s) lie on either side of the 0.6 s the stars stay.
    frames(20);
    EXPECT_TRUE(star.activeSelf());
    frames(25);
    EXPECT_FALSE(star.activeSelf()) << "0.6 s later";
}

TEST_F(ScoreDialog, FewerCaninesThanAskedLightThoseThereAre) {
    open(true, 2);
    // Asks for three where the panel has two; lighting must stop at the last child.
    panel().ShowScore(3000, 50, 20, 3);
    frames(150);
    EXPECT_EQ(canines(), (std::vector<std::string>{"on", "on"}));
}

TEST_F(ScoreDialog, OpeningAgainPutsTheCaninesOutAndTheCountsBackToZero) {
    open(true);
    panel().ShowScore(3000, 50, 20, 3);
    frames(150);
    ASSERT_EQ(lit(), 3);
    // Hiding and reopening reuses the same object, so whatever the first result left behind is
    // still there for activation to clear.
    dialog_->setActive(false);
    GameManagerScript::CurrentLevelNumber = 7;
    Object& p = open(true);
    // Read before any frame runs: the reset belongs to the activation, not to a later update.
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(panel().score, 0.0f);
    EXPECT_EQ(panel().targetScore, 0.0f);
    EXPECT_EQ(textOf(p, "Texts/TitleText"), "Level 7 COMPLETE");
    EXPECT_FALSE(dialog_->child("Panel/Teeth/Tooth1/ToothStar")->activeSelf());
}

TEST_F(ScoreDialog, AGameOverPanelLeavesItsTitleAndCaninesAlone) {
    open(false);
    // Lit by hand so that putting them out would be noticed. The game-over case of ScoreCounts
    // starts with them out and covers the other direction.
    for (const auto& tooth : dialog_->child("Panel/Teeth")->children())
        tooth->get<SpriteRenderer>()->sprite = panel().toothOn;
    panel().ShowScore(3000, 50, 20, 3);
    frames(150);
    EXPECT_EQ(lit(), 3) << "untouched, neither put out nor lit";
    EXPECT_EQ(textOf(*dialog_->child("Panel"), "Texts/TitleText"), "Title");
}

TEST_F(ScoreDialog, TheTitleIsFoundByItsPathWhenNotSet) {
    GameManagerScript::CurrentLevelNumber = 3;
    Object& p = open(true);
    // Stops the test on null, so that the comparison below cannot pass with both sides empty.
    ASSERT_NE(panel().titleText.tryGet(), nullptr);
    EXPECT_EQ(panel().titleText.tryGet(), p.child("Texts/TitleText")->get<TextRenderer>());
}

}  // namespace
}  // namespace zarn::test
