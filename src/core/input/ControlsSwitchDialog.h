#pragma once

#include <string>

#include "core/scenes/GUIController.h"
#include "platform/input/KeyCode.h"
#include "platform/scene/Schema.h"

namespace zarn {

class KeyboardContolsCollider;
class Object;
class SpriteRenderer;
class TextRenderer;
struct Settings;

/// The modal controls dialog, made from the template "ControlsSwitchDialog" by the controller of the screen it
/// opens over. With touch it switches between the two touch schemes, each shown by a picture ("NormalPanel" for
/// on-screen buttons, "NewPanel" for taps on the screen halves); with keys it shows the seven keys of the key map
/// ("KeyboardPanel") and rebinds one when its slot is clicked and a key pressed. While open it is
/// GUIController::Instance, so that its own buttons ("SwitchButton", "CloseButton", "ResetButton") reach it; when
/// it closes, the controller that was in charge before is again, and hears ButtonClick("CloseControlsDialog").
/// The dialog changes the game manager's settings but does not save them. It lives from its creation until the end
/// of the frame in which it closes.
class ControlsSwitchDialog final : public GUIController {
public:
    static constexpr const char* PREFAB_PATH = "ControlsSwitchDialog";
    static void describe(Schema<ControlsSwitchDialog>& s);

    void ButtonClick(std::string name) override;
    /// Standard and ScreenClick trade places; in Keyboard mode the dialog closes.
    void SwitchControls();
    /// Hands control back to the previous controller, tells it, and destroys the dialog at the frame's end.
    void CloseDialog();
    /// Writes the key texts afresh from the key map.
    void ReloadControlsTexts();
    /// `slot` waits for a key for the control at `position` (a Settings::ControlsNames index).
    void ActiveColliders(KeyboardContolsCollider& slot, int position);
    /// The highlight of the slot clicked last goes off.
    void ClearColliders();

    /// The key-map index that waits for a key; -1 when none does.
    int currentControlPosition = -1;
    /// How wide a key's name may be written on its slot's cap, in world units.
    float keyNameWidth = 2.3f;

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;
    void onDestroy() override;

    Settings& settings();
    void findOldController();
    void stopListening();
    Object& part(const char* path);
    TextRenderer& text(const char* path);
    /// The key pressed while a slot waits: taken unless the map already holds it.
    void bind(KeyCode key);
    /// The look a column of key names has on the template: a name too long for its cap makes the column smaller.
    struct KeyNamesLook {
        float size = 0.0f;
        float lineSpacing = 1.0f;
        float top = 0.0f;  ///< the local height its first line hangs from
    };
    void fitToCaps(TextRenderer& names, KeyNamesLook look) const;

    Ref<GUIController> oldController;
    Ref<Object> normalPanel;
    Ref<Object> newPanel;
    Ref<Object> keyboardPanel;
    Ref<TextRenderer> buttonTitle;
    Ref<TextRenderer> infoText;
    Ref<TextRenderer> controlsKeyCodes;
    Ref<TextRenderer> powerUpsKeyCodes;
    Ref<SpriteRenderer> lastColliderSprite;
    KeyNamesLook controlsLook_;
    KeyNamesLook powerUpsLook_;
    bool closed_ = false;
};

}  // namespace zarn
