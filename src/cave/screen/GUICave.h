#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace zarn {

class Animator;
class CaveCameraScript;
class GUIManager;
class ScreenFaderController;

/// The cave screen, on the object "GUICave": opens and closes its three panels (the abilities list, the get-free
/// list and the collection wall), dims the cave behind an open list, leads back to the main menu or on to the
/// shop, and hands the carousel's arrows and the taps on the hero to the camera. At most one panel is open.
///
/// The panel buttons are GUIManager buttons that call `abilities_btn`, `GetFree_btn` and `collection_btn` by name;
/// every other cave button carries a ButtonClickCave that hands its object to `ButtonClick`.
class GUICave final : public Component {
public:
    static void describe(Schema<GUICave>& s);

    void abilities_btn();
    void GetFree_btn();
    void collection_btn();
    /// The home button: everything open closes.
    void VekkHomeButton() { backAll(); }
    /// The tap on the hero: a locked stage only clicks dully; an unlocked hero attacks or jumps, half the time each.
    void VekkTapCollider();
    /// The test wall's hidden button: the fang shows as found, unsaved.
    void CollectionObject();

    /// A ButtonClickCave was clicked; acts on its object's name.
    void ButtonClick(Object& button);
    /// The Back key: closes the info popup when one is open, else acts as the back button.
    void BackAction();
    /// Closes what is open, else leaves for the main menu (once).
    void BackButton();
    /// Closes every open panel and the info popup.
    void backAll();
    void exitDialogInfo();
    void LeftArrowButton();
    void RightArrowButton();
    /// Dims the cave behind an open list, once.
    void fadeIn();
    /// Lifts the dimming once the lists have closed.
    void fadeOut();
    /// The little pop of an info popup opening, a moment after the tap.
    static Routine playInfoDialogCaveSound();

    Ref<Object> popup;  ///< The info popup, closed by `backAll`.
    Ref<Object> guiLeftObject;
    Ref<Object> guiRightObject;

    bool buttonAbilities = false;
    bool buttonGetFree = false;
    bool buttonCollection = false;
    bool allButtonsOff = false;  ///< No list panel was open in the last frame.
    bool fadeButtonsOff = false;
    bool isFaded = false;
    bool isEndingScene = false;
    bool infoDialogOn = false;  ///< Set by the lists when they open an info popup.

private:
    void onCreate() override;
    void onFrame() override;

    /// Opens or closes one list panel; `open` is its flag.
    void toggleList(GUIManager* button, Object* panel, bool& open, bool getFree);
    void setArrowsLive(bool live);
    void showArrows(bool shown);
    Routine arrowsLiveLater();
    void applyOfflineGate();
    void goTo(const char* scene);
    bool uiLocked() const;
    void checkVekkTap();

    Ref<CaveCameraScript> cameraScript;
    Ref<ScreenFaderController> screenFader;
    Ref<Object> guiAbilitiesObject;
    Ref<Object> guiCollectionObject;
    Ref<Object> guiVekkHomeObject;
    Ref<Object> guiGetFreeObject;
    Ref<Object> guiBackObject;
    Ref<GUIManager> guiAbilities;
    Ref<GUIManager> guiCollection;
    Ref<GUIManager> guiGetFree;
    Ref<Object> ListObject;
    Ref<Object> Abilities;
    Ref<Object> Getfree;
};

}  // namespace zarn
