/*
 * Steps through the tutorials browser with its two arrows and checks which tutorial hangs on the
 * slide and how the arrows are tinted. openBrowser() writes the tutorials and the scene, opens it
 * and hands back the manager; the tests click by button name, let frames pass and compare the list
 * of copies on show. Comparing the whole list also catches an old copy that stayed beside the new
 * one.
 */
#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "tutorials/browser/TutorialsSceneManager.h"

namespace zarn::test {
namespace {

/// The browser over three battle tutorials without art, each a TutorialVSManagerScript.
class TutorialsBrowserTest : public TutorialFixture {
protected:
    TutorialsSceneManager& openBrowser() {
        for (const char* name : {"T1", "T2", "T3"})
            write(std::string("Tutorials/") + name + ".xml",
                  std::string("<object name=\"") + name + R"("><TutorialVSManagerScript/>
                    <object name="SceneObjects"><object name="Enemy"><object name="finger"/></object></object>
                    <object name="TextInfo"><object name="Canvas"><object name="CloseButtonTutorial"/></object></object>
                  </object>)");
        write("Scenes/Browser.xml", R"(<scene>
            <object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5"/>
              <TutorialsSceneManager tutorialsVSList="Tutorials/T1, Tutorials/T2, Tutorials/T3"/></object>
            <object name="TutorialsSlider">
              <object name="TutorialsSlide1"><object name="Shown"/></object>
              <object name="LeftArrow"><SpriteRenderer/></object>
              <object name="RightArrow"><SpriteRenderer/></object>
            </object></scene>)");
        // Static, so it can be set before the scene opens, and it keeps its value after the test.
        TutorialsSceneManager::isVSTutorials = true;
        // The fixture owns the system and the world just uses it, so TearDown lets go of the world
        // first.
        animation_ = std::make_unique<AnimationSystem>();
        world().addSystem(*animation_);
        open("Browser", InputMode::Touch);
        return *world().findOfType<TutorialsSceneManager>();
    }
    Color tint(const char* arrow) {
        return world().findPath("TutorialsSlider/" + std::string(arrow))->get<SpriteRenderer>()->color;
    }
    std::vector<std::string> shownCopies() {
        std::vector<std::string> names;
        // A copy being destroyed can still be among the children, so it is left out here.
        for (const auto& copy : world().findPath("TutorialsSlider/TutorialsSlide1/Shown")->children())
            if (!copy->destroyed() && copy->activeSelf()) names.push_back(copy->name());
        return names;
    }
};

TEST_F(TutorialsBrowserTest, TheArrowsStepThroughTheListAndGreyAtItsEnds) {
    TutorialsSceneManager& browser = openBrowser();
    frames(2);
    EXPECT_EQ(shownCopies(), std::vector<std::string>{"T1(Clone)"});
    EXPECT_FALSE(
        world().findPath("TutorialsSlider/TutorialsSlide1/Shown/T1(Clone)/TextInfo/Canvas/CloseButtonTutorial"))
        << "the browser leaves by its arrows and Back";
    EXPECT_FLOAT_EQ(tint("LeftArrow").a, 0.6f);

    browser.ButtonClick("LeftArrow");  // at the start: the disabled click and nothing else
    EXPECT_EQ(browser.shownIndex(), 0);
    // Works at once: the refused click before it started no lock.
    browser.ButtonClick("RightArrow");
    browser.ButtonClick("RightArrow");  // locked for 0.2 s
    EXPECT_EQ(browser.shownIndex(), 1);
    EXPECT_FLOAT_EQ(tint("LeftArrow").a, 1.0f);
    // 15 frames outlast the lock's 12, so the next click counts.
    seconds(0.25f);
    EXPECT_EQ(shownCopies(), std::vector<std::string>{"T2(Clone)"});
    browser.ButtonClick("RightArrow");
    seconds(0.25f);
    EXPECT_EQ(browser.shownIndex(), 2);
    EXPECT_FLOAT_EQ(tint("RightArrow").a, 0.6f);
    // At the last tutorial the click is refused; the index does not wrap round to 0.
    browser.ButtonClick("RightArrow");
    seconds(0.25f);
    EXPECT_EQ(browser.shownIndex(), 2);
    // Back on the middle one of three, both arrows are live again, with alpha 1.0 against 0.6 at
    // an end.
    browser.ButtonClick("LeftArrow");
    seconds(0.25f);
    EXPECT_EQ(shownCopies(), std::vector<std::string>{"T2(Clone)"});
    EXPECT_FLOAT_EQ(tint("RightArrow").a, 1.0f);
    EXPECT_FLOAT_EQ(tint("LeftArrow").a, 1.0f);
}

TEST_F(TutorialsBrowserTest, AnArrowInTheFirstFrameStillLeavesOneTutorialOnScreen) {
    TutorialsSceneManager& browser = openBrowser();
    frames(1);
    browser.ButtonClick("RightArrow");  // while the first tutorial is still being hung in
    // Half a second leaves time for the change to finish; by then T1 must be gone although it was
    // not yet in place when the click came.
    seconds(0.5f);
    EXPECT_EQ(shownCopies(), std::vector<std::string>{"T2(Clone)"});
}

}  // namespace
}  // namespace zarn::test
