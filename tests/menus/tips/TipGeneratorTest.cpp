/*
 * Runs the tip generator through scene changes and checks what it leaves behind: a background, a
 * tip, their place, colour and log lines. A test writes its content first, then calls open(),
 * which builds the assets and starts the game manager. sceneChange() then sets the scene names and
 * the level, and generator() builds the object that acts on them. The helpers find the results by
 * name prefix, among the scene's roots and the generator's children. Tests that build generators
 * in a loop call clear() after each, so that one round's objects are not mistaken for the next
 * one's.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "TipsFixture.h"
#include "core/state/Constants.h"
#include "platform/render/Camera.h"
#include "platform/render/Picture.h"

namespace zarn::test {

namespace {

class Tips : public TipsFixture {
protected:
    /// Sets the blackboard for a change from `previous` to `next` with level `level` chosen.
    void sceneChange(const std::string& previous, const std::string& next, int level) {
        // Call this after open(), which starts the manager used here, and before generator(),
        // which wakes with these values as they stand.
        GameManagerScript& game = *GameManagerScript::Instance();
        game.previouslyLoadedScene = previous;
        game.setNextLoadedScene(next);
        GameManagerScript::CurrentLevelNumber = level;
    }
    /// The backgrounds made so far, by name.
    std::vector<std::string> backgrounds() {
        std::vector<std::string> names;
        // Only roots are searched, and the prefix matches whatever chapter name and "(Clone)"
        // suffix follow it.
        for (const auto& root : world().activeScene().roots())
            if (root->name().starts_with("bgVS_")) names.push_back(root->name());
        return names;
    }
    /// Takes the generator and the backgrounds away again.
    void clear(Object& made) {
        // The objects are collected before any is destroyed, so destroy() never runs while the
        // roots are being walked.
        std::vector<Object*> gone{&made};
        for (const auto& root : world().activeScene().roots())
            if (root->name().starts_with("bgVS_")) gone.push_back(root.get());
        for (Object* o : gone) destroy(*o);
        frames(1);
    }
    /// The one tip under the generator.
    Object* tipOf(Object& generator) {
        // The first child whose name starts with "Tip" is returned, or null when there is none.
        for (const auto& child : generator.children())
            if (child->name().starts_with("Tip")) return child.get();
        return nullptr;
    }
};

TEST_F(Tips, TheBackgroundAndThePlaceFollowTheScenesOnEitherSideOfTheLoader) {
    writeTips();
    writeBackgrounds();
    open();
    const char* menu = Constants::GAME_SCENE_MAINMENU;
    const char* run = Constants::GAME_SCENE_RUN;
    const char* vs = Constants::GAME_SCENE_VS;
    // A null `logged` stands for two expectations at once: no "bgPath" line, and a generator left
    // at the origin.
    struct Case {
        const char* previous;
        const char* next;
        int level;
        const char* background;  // the object made
        const char* logged;      // the path logged, or none
    };
    // The levels agree with chapters of nine: (20 - 1) / 9 gives index 2, the third background. 10
    // and 28 open a chapter under that count, while 45, 54 and 63 close one.
    const Case cases[] = {
        {menu, run, 20, "bgVS_Sahara", "VSBackgrounds/bgVS_Sahara"},  // into a level of chapter 3
        {run, menu, 1, "bgVS_Maroko", "VSBackgrounds/bgVS_Maroko"},   // back from a run
        {run, vs, 10, "bgVS_Nigeria", "VSBackgrounds/bgVS_Nigeria"},  // into a battle
        {vs, run, 28, "bgVS_Algieria", "VSBackgrounds/bgVS_Algieria"},
        {vs, menu, 45, "bgVS_Chad", "VSBackgrounds/bgVS_Chad"},  // after a boss fight
        {menu, vs, 54, "bgVS_Sudan", "VSBackgrounds/bgVS_Sudan"},
        {run, run, 63, "bgVS_sawanna", "VSBackgrounds/bgVS_Sawanna"},  // the last chapter, in its own spelling
        {menu, Constants::GAME_SCENE_STORE, 20, "bgVS_sawanna", nullptr},
        {Constants::GAME_SCENE_STORE, menu, 20, "bgVS_sawanna", nullptr},
        {menu, Constants::GAME_SCENE_CAVE, 40, "bgVS_sawanna", nullptr},
        {Constants::GAME_SCENE_SPLASHSCREEN, menu, 0, "bgVS_sawanna", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.previous) + " to " + c.next + ", level " + std::to_string(c.level));
        sceneChange(c.previous, c.next, c.level);
        // Cleared before the generator wakes, so the lines read below belong to this case alone.
        clearLog();
        Object& made = generator();

        // Comparing the whole list also catches a second background. The name comes from the
        // object inside the file, which is why level 63 expects a small "s" here and a capital one
        // in the logged path.
        EXPECT_EQ(backgrounds(), std::vector<std::string>{std::string(c.background) + "(Clone)"});
        const glm::vec3 expected = c.logged ? glm::vec3(0, -0.38f, 0) : glm::vec3(0);
        EXPECT_EQ(made.transform().position(), expected);
        Object* tip = tipOf(made);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->transform().position(), expected) << "the tip goes along with its generator";

        // An empty list still tests something: a case without a logged path must write no "bgPath"
        // line at all.
        const std::vector<std::string> expectedLog =
            c.logged ? std::vector<std::string>{std::string("bgPath: ") + c.logged} : std::vector<std::string>{};
        std::vector<std::string> bgLines;
        for (const std::string& line : logged(spdlog::level::info))
            if (line.starts_with("bgPath")) bgLines.push_back(line);
        EXPECT_EQ(bgLines, expectedLog);

        clear(made);
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(Tips, EveryTipFromOneToEighteenComesUp) {
    writeTips();
    writeBackgrounds();
    open();
    std::map<std::string, int> shown;
    // An even draw brings each tip up about 100 times in 1800, with a spread of roughly 10. The
    // limits below, 50 and 200, therefore leave about five spreads of room on the low side and
    // more on the high side.
    constexpr int draws = 1800;
    for (int i = 0; i < draws; ++i) {
        Object& made = generator();
        Object* tip = tipOf(made);
        ASSERT_NE(tip, nullptr);
        ++shown[tip->name()];
        clear(made);
    }
    // This has to come before the loop, because indexing the map with a missing name would insert
    // it and change the size.
    EXPECT_EQ(shown.size(), 18u) << "no other tip, none left out";
    for (int n = 1; n <= 18; ++n) {
        const int count = shown["Tip" + std::to_string(n) + "(Clone)"];
        EXPECT_GT(count, draws / 18 / 2) << "Tip" << n;
        EXPECT_LT(count, draws / 18 * 2) << "Tip" << n;
    }
}

// All eighteen files get the same content because the test cannot know which tip will be drawn.
TEST_F(Tips, EveryTextUnderTheTipsTextIsYellowOnAllFourCornersAndNoOtherTextChanges) {
    // Two lines of wide letters fill the corners of the block; a second text lies deeper, a third is hidden, and a
    // title outside "Text" keeps its white.
    for (int n = 1; n <= TipGenerator::tipsCount; ++n)
        write("LoadScene/Tip" + std::to_string(n) + ".xml", "<object name=\"Tip" + std::to_string(n) + R"(">
  <object name="Title" at="0 1.6"><TextRenderer text="MMMM" size="0.5" color="#ffffff"/></object>
  <object name="Text">
    <TextRenderer text="MMMMMM&#10;MMMMMM" size="0.7" color="#ffffff" lineSpacing="0.8"/>
    <object name="Deeper" at="0 -1.6"><object name="Line"><TextRenderer text="WW" size="0.5" color="#3080ff"/></object></object>
    <object name="Hidden" active="false"><TextRenderer text="later" color="#ffffff"/></object>
  </object>
</object>)");
    writeBackgrounds();
    open();
    Renderer& renderer = draw();
    // Going to the store leaves the generator at the origin, so the texts at heights 1.6 and -1.6
    // stay inside the camera's view of 2.4 units up and down.
    sceneChange(Constants::GAME_SCENE_MAINMENU, Constants::GAME_SCENE_STORE, 1);
    Object& made = generator();
    Object& tip = *tipOf(made);
    const Picture shot = renderer.capture();

    // Drawn pixels in each quarter of a block, and how many of them are yellow.
    auto corners = [&](const TextRenderer& text) {
        const Rect b = text.bounds();
        std::array<std::pair<int, int>, 4> counts{};  // drawn, yellow: top left, top right, bottom left, bottom right
        // World y grows upwards and window y downwards, so the block's top edge, max.y, gives the
        // smaller window row.
        const glm::vec2 low = Camera::main()->worldToWindow(glm::vec3(b.min.x, b.max.y, 0));
        const glm::vec2 high = Camera::main()->worldToWindow(glm::vec3(b.max.x, b.min.y, 0));
        for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y)
            for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                const Color c = shot.at(x, y);
                if (std::max({c.r, c.g, c.b}) < 0.5f) continue;  // the black background and the faintest edges
                // The lower half adds 2 and the right half adds 1, so a pixel at the bottom right
                // lands in index 3.
                const int quarter = (y > (low.y + high.y) / 2 ? 2 : 0) + (x > (low.x + high.x) / 2 ? 1 : 0);
                // Each pixel that gets here counts as drawn. An edge pixel of (0.6, 0.6, 0) is
                // also yellow, while white fails on its blue channel.
                ++counts[quarter].first;
                // Yellow, at whatever brightness the glyph's edge leaves it.
                counts[quarter].second += c.b < 0.2f && std::abs(c.r - c.g) < 0.12f;
            }
        return counts;
    };
    // The deeper line starts out blue, so it shows that colours other than white are replaced too.
    for (const char* path : {"Text", "Text/Deeper/Line"}) {
        SCOPED_TRACE(path);
        const auto counts = corners(*tip.child(path)->get<TextRenderer>());
        for (int q = 0; q < 4; ++q) {
            // Without this minimum, an empty corner would pass the next check as 0 == 0.
            EXPECT_GT(counts[q].first, 20) << "corner " << q << " shows glyphs";
            EXPECT_EQ(counts[q].second, counts[q].first) << "corner " << q << " is yellow throughout";
        }
    }
    // A hidden text leaves no pixels to count, so its colour field is read directly.
    EXPECT_EQ(tip.child("Text/Hidden")->get<TextRenderer>()->color, Color(1, 1, 0, 1)) << "a hidden text too";
    const auto title = corners(*tip.child("Title")->get<TextRenderer>());
    for (int q = 0; q < 4; ++q) EXPECT_EQ(title[q].second, 0) << "the title keeps its white, corner " << q;
}

TEST_F(Tips, AMissingBackgroundIsReportedAndTheTipStillShows) {
    writeTips();  // and no backgrounds at all
    open();
    sceneChange(Constants::GAME_SCENE_MAINMENU, Constants::GAME_SCENE_RUN, 20);
    Object& made = generator();
    Object* tip = tipOf(made);
    ASSERT_NE(tip, nullptr);
    // The shift follows from the scenes alone and does not depend on the background being found.
    EXPECT_EQ(made.transform().position(), glm::vec3(0, -0.38f, 0));
    EXPECT_EQ(tip->child("Text")->get<TextRenderer>()->color, Color(1, 1, 0, 1));
    // Matching lines are counted, so a warning given twice fails just like one left out.
    int reported = 0;
    for (const std::string& line : warnings())
        reported += line.starts_with("TipGenerator: no background \"VSBackgrounds/bgVS_Sahara\"");
    EXPECT_EQ(reported, 1);
    EXPECT_TRUE(errors().empty()) << "missing art stops no scene change";
}

}  // namespace
}  // namespace zarn::test
