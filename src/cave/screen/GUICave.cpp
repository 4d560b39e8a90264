/*
 * Keeps the state of the cave's panels and turns button calls into changes of that state. The
 * panel handlers flip one flag each through toggleList or collection_btn, closing whatever else is
 * open first, and then let the camera re-check the hero's tap area. onFrame reads the flags and
 * derives the dimming and the arrows from them, so the handlers touch neither. While the camera's
 * lockUI is set, the panel handlers and the back button change nothing here.
 */
#include "cave/screen/GUICave.h"

#include <string_view>

#include "cave/catalogue/CaveManager.h"
#include "cave/catalogue/CollectionObject.h"
#include "cave/lists/GetFreeListGenerator.h"
#include "cave/lists/ScrollController.h"
#include "cave/screen/ButtonClickCave.h"
#include "cave/screen/CaveCameraScript.h"
#include "cave/screen/PlatformerController2dCave.h"
#include "core/CoreServices.h"
#include "core/scenes/ErrorDialogScript.h"
#include "core/scenes/GUIManager.h"
#include "core/scenes/ScreenFaderController.h"
#include "core/sound/SoundEffect.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {

namespace {
constexpr float dimmedAlpha = 0.8f;        // the cave behind an open list
constexpr float undimmedAlpha = 0.1f;      // what the overlay heads for as the lists close
constexpr float arrowsReturnAfter = 0.4f;  // seconds after the last panel closed
constexpr glm::vec3 listRestPosition{-20.0f, 0.0f, 0.0f};
constexpr Color greyedOut = Color::bytes(125, 125, 125);
// An index counted from zero, so this is the wall's fourth child.
constexpr int fangPiece = 3;

void setColliderOn(Object* object, bool on) {
    if (!object) return;
    if (Collider* collider = object->get<Collider>()) collider->setEnabled(on);
}
}  // namespace

void GUICave::describe(Schema<GUICave>& s) {
    s.field("popup", &GUICave::popup)
        .field("guiLeftObject", &GUICave::guiLeftObject)
        .field("guiRightObject", &GUICave::guiRightObject)
        .field("buttonAbilities", &GUICave::buttonAbilities)
        .field("buttonGetFree", &GUICave::buttonGetFree)
        .field("buttonCollection", &GUICave::buttonCollection)
        .field("isFaded", &GUICave::isFaded)
        .field("infoDialogOn", &GUICave::infoDialogOn);
    s.method("abilities_btn", &GUICave::abilities_btn)
        .method("GetFree_btn", &GUICave::GetFree_btn)
        .method("collection_btn", &GUICave::collection_btn)
        .method("VekkHomeButton", &GUICave::VekkHomeButton)
        .method("VekkTapCollider", &GUICave::VekkTapCollider)
        .method("CollectionObject", &GUICave::CollectionObject)
        .method("BackAction", &GUICave::BackAction)
        .method("BackButton", &GUICave::BackButton)
        .method("backAll", &GUICave::backAll)
        .method("exitDialogInfo", &GUICave::exitDialogInfo)
        .method("LeftArrowButton", &GUICave::LeftArrowButton)
        .method("RightArrowButton", &GUICave::RightArrowButton)
        .method("fadeIn", &GUICave::fadeIn)
        .method("fadeOut", &GUICave::fadeOut);
}

void GUICave::onCreate() {
    // The loader kept the screen awake; a player looking round the cave may let it dim.
    if (CoreServices::exists()) CoreServices::current().system.app.setScreenSleep(ScreenSleep::SystemSetting);
    if (Camera* main = Camera::main()) cameraScript = main->object().get<CaveCameraScript>();
    if (Object* fader = world().find("ScreenFader")) screenFader = fader->get<ScreenFaderController>();
    if (Object* buttons = world().find("Buttons")) {
        guiAbilitiesObject = buttons->descendant("abilities_btn");
        guiCollectionObject = buttons->descendant("collection_btn");
        guiVekkHomeObject = buttons->descendant("vekk_home_btn");
        guiGetFreeObject = buttons->descendant("getfree_btn");
        guiBackObject = buttons->descendant("back_btn");
    }
    if (Object* o = guiAbilitiesObject.tryGet()) guiAbilities = o->get<GUIManager>();
    if (Object* o = guiCollectionObject.tryGet()) guiCollection = o->get<GUIManager>();
    if (Object* o = guiGetFreeObject.tryGet()) guiGetFree = o->get<GUIManager>();
    ListObject = world().find("ListObject");
    if (Object* list = ListObject.tryGet()) {
        Abilities = list->child("ScrollViewAbilities");
        Getfree = list->child("ScrollViewGetFree");
    }
    // One of the two is enough to skip the gate: a store that has already loaded stays usable
    // without a connection.
    if (!GameManagerScript::isStoreLoaded && !GameManagerScript::isConnected()) applyOfflineGate();
}

void GUICave::applyOfflineGate() {
    ErrorDialogScript::ShowErrorDialog();
    // The two list buttons are disabled and greyed, while the collection button isn't touched. For
    // the item counters only the click component goes off, so their object stays active.
    for (GUIManager* button : {guiAbilities.tryGet(), guiGetFree.tryGet()}) {
        if (!button) continue;
        button->setState(GUIManager::BUTTON_STATE::DISABLE);
        if (auto* sprite = button->object().get<SpriteRenderer>()) sprite->color = greyedOut;
    }
    if (Object* counters = world().find("ItemsLeftList"))
        if (auto* button = counters->get<ButtonClickCave>()) button->setEnabled(false);
}

bool GUICave::uiLocked() const {
    const CaveCameraScript* camera = cameraScript.tryGet();
    // Without a camera script nothing counts as locked, and the panels still open and close.
    return camera && camera->lockUI;
}

void GUICave::checkVekkTap() {
    if (CaveCameraScript* camera = cameraScript.tryGet()) camera->CheckVekkTap();
}

void GUICave::abilities_btn() {
    playSoundEffect(SoundNames::BtnClickSound);
    if (!uiLocked()) toggleList(guiAbilities.tryGet(), Abilities.tryGet(), buttonAbilities, false);
    // Called after the toggle so that the camera sees the new flag; before it, an opening list
    // would still leave the hero tappable.
    checkVekkTap();
}

void GUICave::GetFree_btn() {
    if (!uiLocked()) toggleList(guiGetFree.tryGet(), Getfree.tryGet(), buttonGetFree, true);
    checkVekkTap();
}

// `open` refers to the caller's member flag and flips only at the very end. With the abilities
// open, a press on get-free finds buttonGetFree false and runs backAll, which re-enters here
// through abilities_btn and closes that list; then the get-free list opens and its flag turns
// true. The nested call takes the closing branch, which never calls backAll, so the recursion
// stops there.
void GUICave::toggleList(GUIManager* button, Object* panel, bool& open, bool getFree) {
    Object* list = ListObject.tryGet();
    Animator* animator = panel ? panel->get<Animator>() : nullptr;
    if (open) {
        if (button) button->setState(GUIManager::BUTTON_STATE::NORMAL);
        setColliderOn(list, false);
        if (animator) animator->setBool("animate", false);
        CaveCameraScript::disableLoadingIcon();
    } else {
        backAll();
        Object* container = panel && !panel->children().empty() ? panel->children().front().get() : nullptr;
        // The list is built when it is first opened with the shop loaded; once isLoaded is set,
        // later openings reuse it.
        if (getFree && panel)
            if (auto* generator = panel->getInChildren<GetFreeListGenerator>(true);
                generator && generator->shopLoaded && !generator->isLoaded)
                generator->generateList();
        // Both lists share one ListObject, so its scroll controller has to be pointed at the
        // container that is opening.
        if (list)
            if (auto* scroll = list->get<ScrollController>()) scroll->actualListOn = container;
        if (button) button->setState(GUIManager::BUTTON_STATE::ENABLE);
        // Must follow backAll, because closing the other list switches this same collider off.
        setColliderOn(list, true);
        // Puts the list back to its starting place, so it doesn't open where it was last scrolled
        // to.
        if (container) container->transform().setLocalPosition(listRestPosition);
        if (animator) animator->setBool("animate", true);
    }
    open = !open;
}

void GUICave::collection_btn() {
    playSoundEffect(SoundNames::BtnClickSound);
    CaveCameraScript* camera = cameraScript.tryGet();
    if (!uiLocked()) {
        GUIManager* button = guiCollection.tryGet();
        if (buttonCollection) {
            if (button) button->setState(GUIManager::BUTTON_STATE::NORMAL);
            if (camera) {
                camera->setBackgroundStatus(CaveCameraScript::BackgroundStatus::NORMAL);
                camera->actualVekkComeBackToScreen();
            }
        } else {
            // buttonCollection is still false at this point, so backAll closes the lists without
            // calling back into this method.
            backAll();
            CaveManager::markManageCollection(false);
            if (button) button->setState(GUIManager::BUTTON_STATE::ENABLE);
            if (camera) {
                camera->setBackgroundStatus(CaveCameraScript::BackgroundStatus::CLOSE);
                camera->actualVekkOutOfScreen();
            }
        }
        buttonCollection = !buttonCollection;
    }
    // After opening, the camera finds the flag set and cuts the taps at once; after closing, it
    // finds the hero running and cuts them after its delay.
    checkVekkTap();
}

void GUICave::backAll() {
    // The handlers toggle, so each one is called only when its flag is set; an unconditional call
    // would open a closed panel. They also obey the lock: while lockUI is set, the flags and
    // panels stay as they are.
    if (buttonAbilities) abilities_btn();
    if (buttonCollection) collection_btn();
    if (buttonGetFree) GetFree_btn();
    if (Object* info = popup.tryGet(); info && info->activeSelf()) info->setActive(false);
    CaveCameraScript::disableLoadingIcon();
}

void GUICave::VekkTapCollider() {
    CaveCameraScript* camera = cameraScript.tryGet();
    PlatformerController2dCave* hero = camera ? camera->actualController() : nullptr;
    if (!hero) return;
    if (hero->stateLocked() == PlatformerController2dCave::ActveStatus::LOCKED) {
        playSoundEffect(SoundNames::BtnClickDisable);
        return;
    }
    // camera needs no check from here on, since a hero was found only through it.
    if (CoreServices::current().system.gameRandom.range(0, 2) == 1)
        camera->HeroAttack();
    else
        camera->HeroJump();
}

void GUICave::CollectionObject() {
    Object* wall = world().find("CollectionObject");
    // Needs at least four children: with three, 3 <= 3 returns before index 3 is read.
    if (!wall || wall->children().size() <= fangPiece) return;
    // The namespace is spelled out because inside this class the plain name means the method, not
    // the piece's type.
    if (auto* piece = wall->children()[fangPiece]->get<zarn::CollectionObject>())
        piece->setState(zarn::CollectionObject::CollectionState::UNLOCKED);
}

void GUICave::onFrame() {
    // Runs every frame while a list is open, which keeps the arrows dead and cancels a pending
    // return, for example when a list is reopened within 0.4 s of closing. Clearing allButtonsOff
    // prepares the branch below for the closing.
    if (buttonAbilities || buttonGetFree) {
        fadeIn();
        allButtonsOff = false;
        stop("arrowsLiveLater");
        setArrowsLive(false);
    } else {
        fadeOut();
        if (buttonCollection) {
            fadeButtonsOff = true;
            stop("arrowsLiveLater");
            setArrowsLive(false);
        } else if (!allButtonsOff) {
            // The flag makes this happen once, on the first frame with no panel open after a list
            // was. Without it the routine would be started anew every frame.
            allButtonsOff = fadeButtonsOff = true;
            start("arrowsLiveLater", arrowsLiveLater());
        }
    }
    // The arrows would stand over the shelf, so they leave with the hero.
    showArrows(!buttonCollection);
    if (Input::exists() && Input::current().keyUp(KeyCode::Escape)) BackAction();
}

void GUICave::setArrowsLive(bool live) {
    setColliderOn(guiLeftObject.tryGet(), live);
    setColliderOn(guiRightObject.tryGet(), live);
}

void GUICave::showArrows(bool shown) {
    // onFrame asks every frame, so the arrows are switched only when their state really differs.
    for (Object* arrow : {guiLeftObject.tryGet(), guiRightObject.tryGet()})
        if (arrow && arrow->activeSelf() != shown) arrow->setActive(shown);
}

Routine GUICave::arrowsLiveLater() {
    co_await seconds(arrowsReturnAfter);
    setArrowsLive(true);
}

void GUICave::fadeIn() {
    // onFrame calls this on every frame with an open list; the flag lets a single fade request
    // through, so the fade isn't restarted all the time.
    if (isFaded) return;
    if (ScreenFaderController* fader = screenFader.tryGet()) fader->fadeToColor(0.0f, 0.0f, 0.0f, dimmedAlpha);
    isFaded = true;
}

void GUICave::fadeOut() {
    if (!isFaded || !fadeButtonsOff) return;
    if (ScreenFaderController* fader = screenFader.tryGet()) fader->fadeToColor(0.0f, 0.0f, 0.0f, undimmedAlpha);
    isFaded = false;
}

void GUICave::BackAction() {
    if (infoDialogOn)
        exitDialogInfo();
    else
        BackButton();
}

void GUICave::BackButton() {
    if (!uiLocked()) {
        // With a panel open, a press only closes it, and leaving takes another press.
        // isEndingScene then keeps further presses from asking for the menu scene again during the
        // fade.
        if (buttonAbilities || buttonGetFree || buttonCollection) {
            backAll();
        } else if (!isEndingScene) {
            isEndingScene = true;
            goTo(Constants::GAME_SCENE_MAINMENU);
        }
    }
    // Also runs when the lock swallowed the press; with an idle hero and no open panel, this call
    // releases the lock.
    checkVekkTap();
}

void GUICave::goTo(const char* scene) {
    // The scene change goes through the fader, so without one the call does nothing.
    if (ScreenFaderController* fader = screenFader.tryGet()) fader->goToNextScene(scene);
}

void GUICave::exitDialogInfo() {
    if (Object* info = world().find("InfoDialogCave"); info && info->activeSelf()) info->setActive(false);
    // Both have to be cleared: infoDialogOn sends the next Back key to BackButton again, and
    // BackButton ignores it as long as the camera's lock is on.
    infoDialogOn = false;
    if (CaveCameraScript* camera = cameraScript.tryGet()) camera->unlockUIInfo();
}

void GUICave::LeftArrowButton() {
    if (CaveCameraScript* camera = cameraScript.tryGet()) camera->LeftArrow();
}

void GUICave::RightArrowButton() {
    if (CaveCameraScript* camera = cameraScript.tryGet()) camera->RightArrow();
}

void GUICave::ButtonClick(Object& button) {
    playSoundEffect(SoundNames::BtnClickSound);
    // The scene's object names are the contract here: a renamed button still makes the click sound
    // but matches no branch and does nothing else.
    const std::string_view name = button.name();
    if (name == "ItemsLeftList" || name == "grafikaPlus")
        goTo(Constants::GAME_SCENE_STORE);
    else if (name == "back_btn")
        BackButton();
    else if (name == "ExitButton")
        exitDialogInfo();
    else if (name == "arrowLeft")
        LeftArrowButton();
    else if (name == "arrowRight")
        RightArrowButton();
    else if (name == "vekk_home_btn")
        backAll();
}

Routine GUICave::playInfoDialogCaveSound() {
    co_await seconds(0.1f);
    playSoundEffect(SoundNames::Poof);
}

}  // namespace zarn
