/*
 * Runs the error dialog and the log label in a small scene called "Cave". SetUp writes the
 * dialog's own file before the scene opens, so that ShowErrorDialog has something to build from.
 */
#include <gtest/gtest.h>

#include "ScenesFixture.h"
#include "core/scenes/ErrorDialogScript.h"
#include "core/scenes/GUIManager.h"
#include "core/scenes/LogText.h"
#include "platform/render/TextRenderer.h"

namespace zarn::test {
namespace {

class ErrorDialog : public ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        write("ErrorDialog.xml", R"(<object name="ErrorDialog"><ErrorDialogScript/>
            <object name="CloseButton"><BoxCollider/><GUIManager MethodToCall="closeWindow" trigger=".."/></object>
        </object>)");
        scene("Cave", R"(<object name="Log"><TextRenderer/><LogText/></object>)");
        open("Cave");
    }
};

TEST_F(ErrorDialog, EachShowMakesADialogAndItsCloseButtonHidesIt) {
    ErrorDialogScript& first = ErrorDialogScript::ShowErrorDialog();
    ErrorDialogScript& second = ErrorDialogScript::ShowErrorDialog();
    EXPECT_NE(&first, &second);
    EXPECT_TRUE(first.object().activeInHierarchy());
    // The button reaches the dialog through trigger=".." in the markup, its parent object. Closing
    // hides that parent and leaves the second dialog as it was.
    first.object().child("CloseButton")->get<GUIManager>()->callFunc();
    frames(1);
    EXPECT_FALSE(first.object().activeSelf());
    EXPECT_FALSE(first.object().destroyed()) << "closed, not destroyed";
    EXPECT_TRUE(second.object().activeSelf());
}

TEST_F(ErrorDialog, TheLogShowsTheLastThreeLinesNumbered) {
    LogText& log = *world().find("Log")->get<LogText>();
    log.Log("a");
    // The label keeps three lines even when fewer are filled, so one entry is followed by two
    // empty lines.
    EXPECT_EQ(log.TextLabel().text, "1. a\n\n\n");
    log.Log("b");
    log.Log("c");
    EXPECT_EQ(log.TextLabel().text, "1. a\n2. b\n3. c\n");
    log.Log("d");
    // The fourth entry pushes out "1. a", and the numbers go on from the running count instead of
    // starting again at 1.
    EXPECT_EQ(log.TextLabel().text, "2. b\n3. c\n4. d\n");
    EXPECT_EQ(log.counter, 4);
    EXPECT_EQ(log.currentIndex, 3);
}

}  // namespace
}  // namespace zarn::test
