/*
 * Opens the controls dialog over small scenes written by the test and checks which panel shows,
 * which mode and keys end up in the settings, and who holds GUIController::Instance. The dialog
 * takes Instance from its opener while open, and on closing gives it back and sends the opener one
 * "CloseControlsDialog" click. By touch the switch button trades two schemes; with keys a clicked
 * slot waits for the next key pressed. Buttons are driven by calling ButtonClick by name, whereas
 * slots are clicked with the mouse through their colliders. The settings, the opener and the noted
 * clicks are the state the checks share.
 */
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "core/input/ControlsSwitchDialog.h"
#include "core/ui/ScreenRelativePosition.h"
#include "platform/content/Assets.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace zarn::test {
namespace {

using Mode = Settings::ControlsModes;

/// The dialog's template as the game's has it, without art: the three panels, the caption, the key texts and two
/// key slots (Jump at (-2, 1), TimeSlow at (2, 1)), each 1 x 0.8, whose own renderer is the highlight.
constexpr const char* dialogTemplate = R"(<object name="ControlsSwitchDialog">
  <ControlsSwitchDialog/>
  <object name="NormalPanel"><object name="Picture"><SpriteRenderer color="1 1 1 0.4"/></object></object>
  <object name="NewPanel" active="false"><object name="Picture"><SpriteRenderer color="1 1 1 0.4"/></object></object>
  <object name="KeyboardPanel" active="false">
    <object name="Description"><TextRenderer text="click Control to change"/></object>
    <object name="Controls"><object name="Descriptions"><TextRenderer/></object>
      <object name="JumpKey" at="-2 1">
        <SpriteRenderer enabled="false"/><BoxCollider size="1 0.8"/><KeyboardContolsCollider controlArrayPosition="0"/>
      </object>
    </object>
    <object name="PowerUps"><object name="Descriptions"><TextRenderer/></object>
      <object name="TimeSlowKey" at="2 1">
        <SpriteRenderer enabled="false"/><BoxCollider size="1 0.8"/><KeyboardContolsCollider controlArrayPosition="6"/>
      </object>
    </object>
  </object>
  <object name="SwitchButton" at="0 -3">
    <ScreenRelativePosition horizontalEdge="BOTTOM" verticalEdge="CENTER"/>
    <object name="Title"><TextRenderer text="CHANGE"/></object>
  </object>
</object>)";

class ControlsSwitchDialogTest : public ControlsFixture {
protected:
    void SetUp() override {
        ControlsFixture::SetUp();
        // The template and both scenes have to be written before a test opens anything. The scenes
        // are alike but for their names, and the dialog treats "RunnerScene" differently by that
        // name.
        write("ControlsSwitchDialog.xml", dialogTemplate);
        scene("Menu", R"(<object name="MenuGUI"><NotingController/></object>)");
        scene("RunnerScene", R"(<object name="GUI"><NotingController/></object>)");
    }
    /// Opens `scene` in `input` mode with the stored control mode `mode`, then the dialog over it.
    ControlsSwitchDialog& openDialog(InputMode input, Mode mode = Mode::Standard, const std::string& where = "Menu") {
        // The order matters: the settings are reached through the game manager, which open()
        // starts; the mode must be stored before the dialog wakes and reads it; and the opener
        // must be noted before the dialog puts itself into Instance.
        open(where, input);
        settings().controlsMode = mode;
        opener = GUIController::Instance;
        Object& made = instantiate(world().assets().requireTemplate(ControlsSwitchDialog::PREFAB_PATH));
        // One frame lets the dialog finish its start before a test looks at its panels.
        frames(1);
        return *made.get<ControlsSwitchDialog>();
    }
    // False for a path that leads nowhere as well as for a hidden object. The path starts at the
    // camera, because the dialog hangs itself under it, and a hidden parent counts as hidden too.
    bool shown(const char* path) {
        Object* o = world().findPath("Main Camera/ControlsSwitchDialog(Clone)/" + std::string(path));
        return o && o->activeInHierarchy();
    }
    std::string text(const char* path) {
        return world()
            .findPath("Main Camera/ControlsSwitchDialog(Clone)/" + std::string(path))
            ->get<TextRenderer>()
            ->text;
    }
    bool highlighted(const char* slot) { return world().find(slot)->get<SpriteRenderer>()->enabled(); }
    bool dialogOpen() { return world().findOfType<ControlsSwitchDialog>() != nullptr; }

    // The controller that held Instance before the dialog, against which the tests compare after
    // closing.
    Ref<GUIController> opener;
};

TEST_F(ControlsSwitchDialogTest, ByTouchTheSwitchTradesTheTwoSchemesAndTheDialogStaysOpen) {
    ControlsSwitchDialog& dialog = openDialog(InputMode::Touch);
    EXPECT_EQ(GUIController::Instance.tryGet(), &dialog);
    EXPECT_TRUE(shown("NormalPanel"));
    EXPECT_FALSE(shown("NewPanel"));
    EXPECT_FALSE(shown("KeyboardPanel"));
    EXPECT_EQ(text("SwitchButton/Title"), "CHANGE") << "outside the runner scene the caption stays";

    dialog.ButtonClick("SwitchButton");
    // Mode and panels are checked without a frame in between, so the switch has to act within the
    // click.
    EXPECT_EQ(settings().controlsMode, Mode::ScreenClick);
    EXPECT_TRUE(shown("NewPanel"));
    EXPECT_FALSE(shown("NormalPanel"));

    dialog.ButtonClick("SwitchButton");
    // A frame runs before the dialog is looked for, so that a removal put off to the frame's end
    // would be noticed.
    frames(1);
    EXPECT_EQ(settings().controlsMode, Mode::Standard);
    EXPECT_TRUE(shown("NormalPanel"));
    EXPECT_FALSE(shown("NewPanel"));
    EXPECT_TRUE(dialogOpen());
    // The opener hears of a close only, so switching back and forth must leave its list empty.
    EXPECT_TRUE(NotingController::clicks.empty());
}

TEST_F(ControlsSwitchDialogTest, ByTouchAStoredKeyboardModeClosesAtTheSwitchAndStaysKeyboard) {
    ControlsSwitchDialog& dialog = openDialog(InputMode::Touch, Mode::Keyboard);
    // By touch the key map is not shown even when Keyboard is the stored mode; the standard panel
    // stands in for it.
    EXPECT_TRUE(shown("NormalPanel"));
    dialog.ButtonClick("SwitchButton");
    frames(1);
    EXPECT_FALSE(dialogOpen());
    // Unlike the two touch schemes, Keyboard has no partner to trade with here, so the switch
    // leaves the stored mode as it was.
    EXPECT_EQ(settings().controlsMode, Mode::Keyboard);
    EXPECT_EQ(GUIController::Instance.tryGet(), opener.tryGet());
    EXPECT_EQ(NotingController::clicks, std::vector<std::string>{"CloseControlsDialog"});
}

TEST_F(ControlsSwitchDialogTest, ClosingHandsBackToTheOpenerWhichHearsItOnceEvenWhenTwoButtonsClose) {
    ControlsSwitchDialog& dialog = openDialog(InputMode::Keys);
    dialog.ButtonClick("CloseButton");
    // With keys the switch button closes too. No frame has passed since the first close, so the
    // dialog still exists and hears this second click, which must not notify the opener again.
    dialog.ButtonClick("SwitchButton");
    EXPECT_EQ(GUIController::Instance.tryGet(), opener.tryGet());
    frames(1);
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(GUIController::Instance.tryGet(), opener.tryGet()) << "the destruction puts the opener back";
    EXPECT_EQ(NotingController::clicks, std::vector<std::string>{"CloseControlsDialog"});
}

TEST_F(ControlsSwitchDialogTest, WithoutAReceiverTheRunnerScenesControllerIsTheOneHandedBack) {
    open("RunnerScene", InputMode::Touch);
    // Emptied before the dialog is made, so it finds no opener to remember and closing must cope
    // with having none. openDialog() is not used, as it would leave the scene's controller in
    // Instance.
    GUIController::Instance = nullptr;
    Object& made = instantiate(world().assets().requireTemplate(ControlsSwitchDialog::PREFAB_PATH));
    frames(1);
    made.get<ControlsSwitchDialog>()->ButtonClick("CloseButton");
    frames(1);
    // The runner scene hands back only to the controller that hears the run; this one has none.
    EXPECT_EQ(GUIController::Instance.tryGet(), nullptr);
    EXPECT_TRUE(NotingController::clicks.empty());
}

TEST_F(ControlsSwitchDialogTest, InTheRunnerSceneTheCaptionSaysSwitchAndThePicturesAreOpaque) {
    openDialog(InputMode::Touch, Mode::Standard, "RunnerScene");
    EXPECT_EQ(text("SwitchButton/Title"), "SWITCH\nCONTROLS");
    // Both pictures start at 0.4 opacity in the template. The one in the hidden panel is checked
    // as well, since a switch may show it later.
    for (const char* picture : {"NormalPanel/Picture", "NewPanel/Picture"})
        EXPECT_EQ(world()
                      .findPath(std::string("Main Camera/ControlsSwitchDialog(Clone)/") + picture)
                      ->get<SpriteRenderer>()
                      ->color.a,
                  1.0f)
            << picture;
}

TEST_F(ControlsSwitchDialogTest, WithKeysTheKeyMapShowsAndTheModeBecomesKeyboard) {
    ControlsSwitchDialog& dialog = openDialog(InputMode::Keys, Mode::Standard);
    // The stored Standard is replaced merely by opening the dialog with keys; no button was
    // clicked.
    EXPECT_EQ(settings().controlsMode, Mode::Keyboard);
    EXPECT_TRUE(shown("KeyboardPanel"));
    EXPECT_FALSE(shown("NormalPanel"));
    EXPECT_FALSE(shown("NewPanel"));
    EXPECT_EQ(text("SwitchButton/Title"), "ACCEPT\nCONTROLS");
    // One key name stands on each line, in the order of the slots, so Jump at position 0 is the
    // first. The power-up text below has an empty line between its two names.
    EXPECT_EQ(text("KeyboardPanel/Controls/Descriptions"), "UpArrow\nDownArrow\nLeftArrow\nC\nSpace\n");
    EXPECT_EQ(text("KeyboardPanel/PowerUps/Descriptions"), "Z\n\nSlash");
    auto* place = world().find("SwitchButton")->get<ScreenRelativePosition>();
    // The template asks for CENTER, so the dialog itself has to move the button to the right edge
    // when the key map is shown.
    EXPECT_EQ(place->verticalEdge, ScreenRelativePosition::VerticalEdge::RIGHT);
    EXPECT_EQ(place->verticalMargin, 1.5f);
    EXPECT_EQ(dialog.position().z, -9.0f) << "in front of the scene, below the camera";
}

TEST_F(ControlsSwitchDialogTest, AClickedSlotTakesTheNextFreeKeyAndRefusesOneInUseEvenItsOwn) {
    ControlsSwitchDialog& dialog = openDialog(InputMode::Keys);
    // The fixture turns this point into pixel (640 + 2 * 72, 360 + 72) = (784, 432), the middle of
    // the TimeSlow slot.
    click({2.0f, 1.0f});
    EXPECT_TRUE(highlighted("TimeSlowKey"));
    // 6 is the slot's controlArrayPosition in the template; -1 means that no slot waits.
    EXPECT_EQ(dialog.currentControlPosition, 6);
    EXPECT_EQ(text("KeyboardPanel/Description"), "Press Key to Set control");

    // Slash is this slot's own key and UpArrow belongs to Jump. After a refusal the slot goes on
    // waiting, which is why T below is taken without another click.
    for (KeyCode used : {KeyCode::Slash, KeyCode::UpArrow}) {
        press(used);
        EXPECT_EQ(text("KeyboardPanel/Description"), "This key is already in use") << keyName(used);
        EXPECT_EQ(dialog.currentControlPosition, 6);
        EXPECT_TRUE(highlighted("TimeSlowKey"));
    }

    press(KeyCode::T);
    EXPECT_EQ(settings().GetControlKeyCode(Settings::ControlsNames::TimeSlow), KeyCode::T);
    EXPECT_EQ(text("KeyboardPanel/PowerUps/Descriptions"), "Z\n\nT");
    EXPECT_EQ(text("KeyboardPanel/Description"), "click Control to change");
    EXPECT_EQ(dialog.currentControlPosition, -1);
    EXPECT_FALSE(highlighted("TimeSlowKey"));

    // Nothing waits now: a further key binds nothing.
    press(KeyCode::Y);
    EXPECT_EQ(settings().GetControlKeyCode(Settings::ControlsNames::TimeSlow), KeyCode::T);

    dialog.ButtonClick("ResetButton");
    // Reset brings back the default key, and the text must follow without a frame in between.
    EXPECT_EQ(settings().GetControlKeyCode(Settings::ControlsNames::TimeSlow), KeyCode::Slash);
    EXPECT_EQ(text("KeyboardPanel/PowerUps/Descriptions"), "Z\n\nSlash");
}

TEST_F(ControlsSwitchDialogTest, ANameTooLongForItsCapIsWrittenSmallerOnTheSameLines) {
    ControlsSwitchDialog& dialog = openDialog(InputMode::Keys);
    TextRenderer& names = *world()
                               .findPath("Main Camera/ControlsSwitchDialog(Clone)/KeyboardPanel/PowerUps/Descriptions")
                               ->get<TextRenderer>();
    // The pitch is the distance from line to line. A smaller size has to be balanced by a larger
    // lineSpacing: at half the size the spacing must double, or the names would slide off their
    // slots.
    const float size = names.size, pitch = names.size * names.lineSpacing;
    // The default names must fit at full size; otherwise the text would already be shrunk and the
    // comparisons below would start from a wrong size.
    ASSERT_LE(names.preferredSize().x, dialog.keyNameWidth) << "Z and Slash fit";

    click({2.0f, 1.0f});
    press(KeyCode::KeypadMultiply);
    ASSERT_EQ(text("KeyboardPanel/PowerUps/Descriptions"), "Z\n\nKeypadMultiply");
    EXPECT_LT(names.size, size);
    // Shrunk just enough to reach the allowed width and no further, within a tenth of a unit.
    EXPECT_NEAR(names.preferredSize().x, dialog.keyNameWidth, 0.1f);
    EXPECT_FLOAT_EQ(names.size * names.lineSpacing, pitch) << "each name stays on its slot";

    // With short names back, the size has to return exactly to its first value, not stay at the
    // reduced one.
    dialog.ButtonClick("ResetButton");
    EXPECT_EQ(names.size, size);
    EXPECT_FLOAT_EQ(names.size * names.lineSpacing, pitch);
}

TEST_F(ControlsSwitchDialogTest, ASecondSlotClickedWhileOneWaitsTakesOver) {
    ControlsSwitchDialog& dialog = openDialog(InputMode::Keys);
    click({2.0f, 1.0f});
    // No key came for the first slot, so its highlight goes out and the wait passes to Jump, at
    // pixel (640 - 2 * 72, 432) = (496, 432).
    click({-2.0f, 1.0f});
    EXPECT_FALSE(highlighted("TimeSlowKey"));
    EXPECT_TRUE(highlighted("JumpKey"));
    press(KeyCode::W);
    EXPECT_EQ(settings().GetControlKeyCode(Settings::ControlsNames::Jump), KeyCode::W);
    // The slot given up keeps its old key; W goes to the later slot alone.
    EXPECT_EQ(settings().GetControlKeyCode(Settings::ControlsNames::TimeSlow), KeyCode::Slash);
    EXPECT_EQ(text("KeyboardPanel/Controls/Descriptions"), "W\nDownArrow\nLeftArrow\nC\nSpace\n");
    EXPECT_EQ(dialog.currentControlPosition, -1);
}

TEST_F(ControlsSwitchDialogTest, AKeyPressedAfterTheDialogClosedWhileASlotWaitedIsGameInputAgain) {
    ControlsSwitchDialog& dialog = openDialog(InputMode::Keys);
    click({2.0f, 1.0f});
    // The dialog is closed while position 6 still waits, so closing has to end the wait for a key
    // as well.
    dialog.ButtonClick("CloseButton");
    frames(1);
    // press() would let the key up again before the check, so the key is put down by hand and
    // looked at while it is held.
    source_->keyDown(KeyCode::T);
    frames(1);
    EXPECT_TRUE(Input::current().keyDown(KeyCode::T));
    EXPECT_EQ(settings().GetControlKeyCode(Settings::ControlsNames::TimeSlow), KeyCode::Slash);
}

}  // namespace
}  // namespace zarn::test
