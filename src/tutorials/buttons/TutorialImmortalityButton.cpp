/*
 * Runs the indestructibility button from dim, to offered, to used. The tutorial player's
 * showFinger lights it through RefreshView(true); a click starts the aura routine here and, beside
 * it, the player's own countdown to closing or restarting. The aura's 2 s end before that 3 s
 * countdown does.
 */
#include "tutorials/buttons/TutorialImmortalityButton.h"

#include "core/input/PressGesture.h"
#include "core/ui/ParticleSystemSortingLayerScript.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"
#include "tutorials/player/TutorialManagerScript.h"
#include "tutorials/stage/TutorialCharacterPlatformController.h"

namespace zarn {

namespace {
constexpr float auraSeconds = 2.0f;
constexpr const char* shownCount = "5";
}  // namespace

void TutorialImmortalityButton::describe(Schema<TutorialImmortalityButton>& s) {
    s.field("clickable", &TutorialImmortalityButton::clickable);
    s.method("OnClick", &TutorialImmortalityButton::OnClick)
        .method("RefreshView", &TutorialImmortalityButton::RefreshView);
}

void TutorialImmortalityButton::onCreate() {
    counterText = object().getInChildren<TextRenderer>(true);
    spriteRenderer = object().get<SpriteRenderer>();
    if (!spriteRenderer) spriteRenderer = object().getInChildren<SpriteRenderer>(true);
    initialScale = transform().localScale();
    if (Object* aura = object().child("AuraFX")) {
        // The reference is kept because a click moves the aura under the hero, where a search
        // among this button's children would no longer find it.
        AuraFX = aura->self();
        aura->setActive(false);
    }
}

// Enabling puts the button back to dim and dead, so the player has to offer it again.
void TutorialImmortalityButton::onEnable() { RefreshView(false); }

// Look and clickability change together: true picks the lit counter colour and a white button,
// false the dim counter and the dim button colour.
void TutorialImmortalityButton::RefreshView(bool clickableB) {
    if (TextRenderer* counter = counterText.tryGet()) {
        counter->text = shownCount;
        counter->color = colors[clickableB ? 1 : 0];
    }
    if (SpriteRenderer* sprite = spriteRenderer.tryGet()) sprite->color = clickableB ? Color::white() : colors[2];
    clickable = clickableB;
}

void TutorialImmortalityButton::onFrame() {
    if (!clickable) return;
    const PressGesture::Step press = PressGesture::step(object().get<Collider>());
    if (press.clicked) OnClick();
    if (press.look == PressGesture::Look::Pressed) transform().setLocalScale(initialScale * 0.9f);
    if (press.look == PressGesture::Look::Normal) transform().setLocalScale(initialScale);
}

TutorialManagerScript* TutorialImmortalityButton::tutorial() const {
    // Its own tutorial first: while the browser changes tutorials the one being left is still in the scene.
    if (auto* own = object().getInParent<TutorialManagerScript>()) return own;
    return world().findOfType<TutorialManagerScript>();
}

void TutorialImmortalityButton::OnClick() {
    // Ends an aura routine still waiting from an earlier click, which would otherwise switch the
    // new aura off before its 2 s are over.
    stopAll();
    start(UseIndestructibility());
    if (TutorialManagerScript* player = tutorial()) player->startCorountineRestart();
}

Routine TutorialImmortalityButton::UseIndestructibility() {
    RefreshView(false);
    // With clickable now false, onFrame returns before its scaling code, so a button shrunk by the
    // press has to get its size back here.
    transform().setLocalScale(initialScale);
    if (Object* aura = AuraFX.tryGet()) {
        TutorialManagerScript* player = tutorial();
        // The silhouette of the button's own tutorial comes first, since another tutorial's hero
        // may be in the scene as well; the search through the world is the fallback.
        TutorialCharacterPlatformController* hero = player ? player->silhouette() : nullptr;
        if (!hero) hero = world().findOfType<TutorialCharacterPlatformController>();
        if (hero) {
            aura->setParent(&hero->object());
            // Parent first, then a zero local position: this puts the aura's origin on the hero's
            // and lets it follow him.
            aura->transform().setLocalPosition(glm::vec3(0.0f));
        }
        aura->setActive(true);
        auto* sorting = aura->get<ParticleSystemSortingLayerScript>();
        // The sorting component is added only when absent, so later clicks reuse the same one.
        if (!sorting) sorting = &aura->add<ParticleSystemSortingLayerScript>();
        sorting->SortingOrder = 2;
        sorting->LayerName = "UI";
        sorting->recursively = true;
        sorting->UpdateSortingLayer();
    }
    clickable = false;
    co_await seconds(auraSeconds);
    // Looked up again after the wait, because the object may have gone while the routine was
    // suspended.
    if (Object* aura = AuraFX.tryGet()) aura->setActive(false);
}

}  // namespace zarn
