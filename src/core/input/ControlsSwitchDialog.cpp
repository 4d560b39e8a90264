#include "core/input/ControlsSwitchDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/input/KeyboardContolsCollider.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "core/state/IRunListener.h"
#include "core/ui/ScreenRelativePosition.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

// With no Input at all the device counts as touch, so the keyboard panel appears only when an
// Input exists and reports no touch support.
bool touchDevice() { return !Input::exists() || Input::current().touchSupported(); }

// Where the dialog stands below the main camera: in its view whatever it does, and nearer to it than the scene,
// so that the dialog's backdrop shields the scene's buttons from the pointer.
constexpr glm::vec3 inFrontOfCamera{0.0f, 0.0f, 1.0f};

}  // namespace

void ControlsSwitchDialog::describe(Schema<ControlsSwitchDialog>& s) {
    s.field("keyNameWidth", &ControlsSwitchDialog::keyNameWidth);
    s.method("SwitchControls", &ControlsSwitchDialog::SwitchControls);
    s.method("CloseDialog", &ControlsSwitchDialog::CloseDialog);
    s.method("ReloadControlsTexts", &ControlsSwitchDialog::ReloadControlsTexts);
    s.method("ClearColliders", &ControlsSwitchDialog::ClearColliders);
}

// ensureGameManager() must come first, because the next line dereferences the manager's
// Instance().
Settings& ControlsSwitchDialog::settings() {
    ensureGameManager();
    return GameManagerScript::Instance()->settings;
}

void ControlsSwitchDialog::onCreate() {
    if (Camera* camera = Camera::main()) {
        object().setParent(&camera->object());
        // Set after the parenting, since a local position is measured from the parent, here the
        // camera.
        transform().setLocalPosition(inFrontOfCamera);
    }
}

// Takes the current Instance unless it is empty or this dialog itself. Otherwise it searches: in
// the run scene it accepts only the controller on the run listener's object, and leaves
// oldController null if there is none; in other scenes it takes the first controller found that is
// not this dialog.
void ControlsSwitchDialog::findOldController() {
    oldController = Instance;
    if (oldController && oldController.tryGet() != this) return;
    oldController = nullptr;
    if (world().activeScene().name() == Constants::GAME_SCENE_RUN) {
        if (IRunListener* run = world().findOfType<IRunListener>())
            oldController = dynamic_cast<Component&>(*run).object().get<GUIController>();
        return;
    }
    for (GUIController* controller : world().findAllOfType<GUIController>())
        if (controller != this) {
            oldController = controller;
            return;
        }
}

// Throws with the full path when the child is absent, so a template that lacks a part fails in
// onEnable and not later at a null reference.
Object& ControlsSwitchDialog::part(const char* path) {
    Object* found = object().child(path);
    if (!found) throw std::runtime_error(fmt::format("{} has no child {}", object().path(), path));
    return *found;
}

TextRenderer& ControlsSwitchDialog::text(const char* path) {
    TextRenderer* found = part(path).get<TextRenderer>();
    if (!found) throw std::runtime_error(fmt::format("{}/{} shows no text", object().path(), path));
    return *found;
}

void ControlsSwitchDialog::onEnable() {
    Settings& current = settings();
    // Must run before Instance is overwritten, or the dialog would find only itself and lose the
    // controller to return to.
    findOldController();
    Instance = this;
    closed_ = false;

    normalPanel = part("NormalPanel").self();
    newPanel = part("NewPanel").self();
    keyboardPanel = part("KeyboardPanel").self();
    buttonTitle = &text("SwitchButton/Title");
    infoText = &text("KeyboardPanel/Description");
    controlsKeyCodes = &text("KeyboardPanel/Controls/Descriptions");
    powerUpsKeyCodes = &text("KeyboardPanel/PowerUps/Descriptions");
    // Size 0 means the template's look has not been read yet. It is read once, before
    // ReloadControlsTexts can shrink the columns; reading it again on a later enable would take
    // the shrunken size for the original, and the names would get smaller each time.
    if (controlsLook_.size == 0.0f) {
        const auto lookOf = [](const TextRenderer& names) {
            return KeyNamesLook{names.size, names.lineSpacing, names.transform().localPosition().y};
        };
        controlsLook_ = lookOf(*controlsKeyCodes);
        powerUpsLook_ = lookOf(*powerUpsKeyCodes);
    }

    if (!touchDevice()) {
        keyboardPanel->setActive(true);
        // With this mode set, SwitchControls closes the dialog, as there is no second scheme to
        // switch to.
        current.controlsMode = Settings::ControlsModes::Keyboard;
        buttonTitle->text = "ACCEPT\nCONTROLS";
        // The button moves only if some ScreenRelativePosition is found for it; otherwise it stays
        // where the template puts it.
        if (auto* place = buttonTitle->object().getInParent<ScreenRelativePosition>()) {
            place->verticalEdge = ScreenRelativePosition::VerticalEdge::RIGHT;
            place->verticalMargin = 1.5f;
        }
        normalPanel->setActive(false);
        newPanel->setActive(false);
        ReloadControlsTexts();
        return;
    }

    keyboardPanel->setActive(false);
    const bool screenClick = current.controlsMode == Settings::ControlsModes::ScreenClick;
    newPanel->setActive(screenClick);
    normalPanel->setActive(!screenClick);
    if (world().activeScene().name() == Constants::GAME_SCENE_RUN) {
        buttonTitle->text = "SWITCH\nCONTROLS";
        std::vector<SpriteRenderer*> pictures;
        normalPanel->getAllInChildren(pictures, true);
        newPanel->getAllInChildren(pictures, true);
        for (SpriteRenderer* picture : pictures) picture->color.a = 1.0f;
    }
}

void ControlsSwitchDialog::ButtonClick(std::string name) {
    if (name == "SwitchButton") {
        // With keys this same button reads "ACCEPT CONTROLS", so it closes the dialog; names not
        // listed here are ignored.
        if (touchDevice())
            SwitchControls();
        else
            CloseDialog();
    } else if (name == "CloseButton") {
        CloseDialog();
    } else if (name == "ResetButton") {
        settings().resetControls();
        ReloadControlsTexts();
    }
}

// Changes the mode in the shared settings at once and swaps the two pictures to match, so closing
// the dialog has nothing left to apply.
void ControlsSwitchDialog::SwitchControls() {
    Settings& current = settings();
    switch (current.controlsMode) {
        case Settings::ControlsModes::Standard:
            current.controlsMode = Settings::ControlsModes::ScreenClick;
            newPanel->setActive(true);
            normalPanel->setActive(false);
            break;
        case Settings::ControlsModes::ScreenClick:
            current.controlsMode = Settings::ControlsModes::Standard;
            normalPanel->setActive(true);
            newPanel->setActive(false);
            break;
        case Settings::ControlsModes::Keyboard: CloseDialog(); break;
    }
}

void ControlsSwitchDialog::CloseDialog() {
    // A second close in the same frame (two buttons at once) must not tell the previous controller twice.
    if (closed_) return;
    closed_ = true;
    stopListening();
    // Instance goes back before the old controller is told, so that its handler already finds
    // itself in charge. It may be null, in which case nobody is told.
    Instance = oldController;
    if (GUIController* old = oldController.tryGet()) old->ButtonClick("CloseControlsDialog");
    destroy(object());
}

void ControlsSwitchDialog::ReloadControlsTexts() {
    Settings& current = settings();
    auto nameOf = [&current](int index) {
        return std::string(keyName(current.GetControlKeyCode(static_cast<Settings::ControlsNames>(index))));
    };
    std::string controls;
    // Relies on the control indices running without gaps from 0 to Attack, in the order of the
    // slots on the panel; each name ends its own line.
    for (int index = 0; index <= static_cast<int>(Settings::ControlsNames::Attack); ++index)
        controls += nameOf(index) + "\n";
    controlsKeyCodes->text = controls;
    // The empty line between the two names keeps them two line steps apart.
    powerUpsKeyCodes->text = nameOf(static_cast<int>(Settings::ControlsNames::Indestructibility)) + "\n\n" +
                             nameOf(static_cast<int>(Settings::ControlsNames::TimeSlow));
    fitToCaps(*controlsKeyCodes, controlsLook_);
    fitToCaps(*powerUpsKeyCodes, powerUpsLook_);
}

// Starts again from the template's look on each call, so a short name brings back the full size
// after a long one. For example, with keyNameWidth 2.3 and a measured width of 4.6, shrink is 0.5:
// a size of 0.4 becomes 0.2, line spacing doubles, and the column moves down by (0.4 - 0.2) / 2 =
// 0.1.
void ControlsSwitchDialog::fitToCaps(TextRenderer& names, KeyNamesLook look) const {
    names.size = look.size;
    names.lineSpacing = look.lineSpacing;
    // Measured only after size and spacing are restored, because the width depends on the letter
    // size.
    const float width = names.preferredSize().x;
    const float shrink = width > keyNameWidth ? keyNameWidth / width : 1.0f;
    // Smaller letters on the same lines, each line's middle where it was: every name stays on its own slot.
    names.size = look.size * shrink;
    // Size times spacing stays constant, so the distance between lines does not change.
    names.lineSpacing = look.lineSpacing / shrink;
    const glm::vec3 at = names.transform().localPosition();
    names.transform().setLocalPosition({at.x, look.top - (look.size - names.size) / 2, at.z});
}

void ControlsSwitchDialog::ActiveColliders(KeyboardContolsCollider& slot, int position) {
    lastColliderSprite = slot.Highlight();
    infoText->text = "Press Key to Set control";
    currentControlPosition = position;
    if (Input::exists()) Input::current().beginKeyCapture();
}

void ControlsSwitchDialog::ClearColliders() {
    // Before the first slot is clicked there is no highlight, and the call does nothing.
    if (SpriteRenderer* shown = lastColliderSprite.tryGet()) shown->setEnabled(false);
}

void ControlsSwitchDialog::onFrame() {
    // A negative position means no slot is waiting; this also guards the index that bind uses.
    if (currentControlPosition < 0 || !Input::exists()) return;
    if (const std::optional<KeyCode> key = Input::current().capturedKey()) bind(*key);
}

void ControlsSwitchDialog::bind(KeyCode key) {
    std::vector<KeyCode>& keys = settings().ControlsKeyCodes();
    // The search covers the whole map, including the waiting slot, so pressing the key that slot
    // already holds is refused too.
    const bool inUse = std::find(keys.begin(), keys.end(), key) != keys.end();
    if (inUse || key == KeyCode::None) {
        // The slot stays armed: the next key pressed is tried in turn.
        if (inUse) infoText->text = "This key is already in use";
        Input::current().beginKeyCapture();
        return;
    }
    // The map is written before the texts are rebuilt from it. Then the position goes back to -1,
    // which stops onFrame from polling.
    keys[static_cast<std::size_t>(currentControlPosition)] = key;
    ReloadControlsTexts();
    currentControlPosition = -1;
    ClearColliders();
    infoText->text = "click Control to change";
}

// Ends the wait in both places that hold it, the slot index here and the capture in Input. Calling
// it with nothing armed is harmless, which matters because closing and disabling both do so.
void ControlsSwitchDialog::stopListening() {
    currentControlPosition = -1;
    if (Input::exists() && Input::current().capturingKey()) Input::current().cancelKeyCapture();
}

void ControlsSwitchDialog::onDisable() {
    stopListening();
    GUIController::onDisable();
}

void ControlsSwitchDialog::onDestroy() { Instance = oldController; }

}  // namespace zarn
