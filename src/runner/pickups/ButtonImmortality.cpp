/*
 * Turns a press or a bound key into a timed spell of indestructibility, with the count of uses
 * kept in the game manager's heroGameState and not in the button. RefreshView derives the look and
 * `clickable` from that count, and onFrame ignores input while `clickable` is false. A click goes
 * through OnClick to the routine `use`, which switches the state, the aura and the sound loop on,
 * waits, and switches them off again.
 */
#include "runner/pickups/ButtonImmortality.h"

#include <algorithm>
#include <string>

#include "core/input/PressGesture.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "platform/animation/Animation.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

constexpr int shownUsesAtMost = 99;

/// The colour at `i` of a list that content may have left short.
Color colourAt(const std::vector<Color>& colors, size_t i) { return i < colors.size() ? colors[i] : Color::white(); }

}  // namespace

void ButtonImmortality::describe(Schema<ButtonImmortality>& s) {
    s.field("clickable", &ButtonImmortality::clickable).field("colors", &ButtonImmortality::colors);
    s.method("RefreshView", &ButtonImmortality::RefreshView)
        .method("OnClick", &ButtonImmortality::OnClick)
        .method("TurnOffAura", &ButtonImmortality::TurnOffAura);
}

void ButtonImmortality::onCreate() {
    counterText = object().getInChildren<TextRenderer>(true);
    _spriteRenderer = object().getInChildren<SpriteRenderer>(true);
    _animation = object().getInChildren<Animation>(true);
    initialScale = transform().localScale();
    if (Object* aura = object().child("AuraFX")) {
        // Keeps a reference, because the aura moves under the hero at the first use and can then
        // no longer be found among the button's children.
        AuraFX = aura->self();
        aura->setActive(false);
    }
}

void ButtonImmortality::onEnable() { RefreshView(); }

int ButtonImmortality::uses() const {
    GameManagerScript* manager = GameManagerScript::Instance();
    // Without a manager the count is 0, so the button is dimmed and OnClick does nothing.
    return manager ? manager->heroGameState.indestructibilityCount : 0;
}

void ButtonImmortality::RefreshView() {
    const int count = uses();
    // Only the text is capped: with 120 uses it reads 99 while the stored count stays 120.
    if (TextRenderer* text = counterText.tryGet()) text->text = std::to_string(std::min(count, shownUsesAtMost));
    const bool left = count > 0;
    if (SpriteRenderer* picture = _spriteRenderer.tryGet())
        picture->color = left ? Color::white() : colourAt(colors, 2);
    if (TextRenderer* text = counterText.tryGet()) text->color = colourAt(colors, left ? 1 : 0);
    if (Animation* animation = _animation.tryGet()) {
        if (!left)
            animation->stop();
        else if (!animation->isPlaying())
            animation->play();
    }
    clickable = left;
}

void ButtonImmortality::onFrame() {
    if (!clickable) return;
    const Input& input = Input::current();
    // The key counts only in frames without touch support or mouse activity. The frame of a mouse
    // release still goes to the press gesture below, so that it can see the release.
    if (!input.touchSupported() && !input.mouseHeld() && !input.mouseUp()) {
        GameManagerScript* manager = GameManagerScript::Instance();
        if (manager && manager->settings.GetKeyDown(Settings::ControlsNames::Indestructibility))
            OnClick();
        else
            transform().setLocalScale(initialScale);
        return;
    }
    const PressGesture::Step press = PressGesture::step(Collider2D());
    if (press.clicked) OnClick();
    // Scaled from the stored size and not from the current one, so a long press stays at 0.9 and
    // does not shrink on to 0.81.
    if (press.look == PressGesture::Look::Pressed) transform().setLocalScale(initialScale * 0.9f);
    if (press.look == PressGesture::Look::Normal) transform().setLocalScale(initialScale);
}

void ButtonImmortality::OnClick() {
    if (uses() <= 0) return;
    // Drops the wait of an earlier use, which would otherwise end the newer one's protection too
    // soon.
    stopAll();
    start("use", use());
}

Routine ButtonImmortality::use() {
    GameManagerScript* manager = GameManagerScript::Instance();
    if (!manager) co_return;
    manager->heroGameState.SetIndestructibility(true);
    RefreshView();
    if (Object* aura = AuraFX.tryGet()) {
        aura->setParent(world().findWithTag("Hero"));
        // Set after the change of parent, since a local position counts from the new parent; zero
        // puts the aura on the hero's origin.
        aura->transform().setLocalPosition(glm::vec3(0.0f));
        aura->setActive(true);
    }
    // Has to follow RefreshView, which makes the button clickable again while uses are left.
    clickable = false;
    manager->PlayImmortalityLoop(true);
    co_await seconds(Constants::indestructibilityDuration);
    // The manager lives across scenes, but look again: the button may outlive a new game.
    manager = GameManagerScript::Instance();
    if (!manager) co_return;
    manager->heroGameState.SetIndestructibility(false);
    TurnOffAura();
    manager->PlayImmortalityLoop(false);
    // The count is read again, as it may have changed during the wait.
    clickable = uses() > 0;
}

void ButtonImmortality::TurnOffAura() {
    // The aura is only hidden and keeps its parent; the next use sets the parent anew.
    if (Object* aura = AuraFX.tryGet()) aura->setActive(false);
}

Collider* ButtonImmortality::Collider2D() {
    if (!newCollider2D) {
        newCollider2D = object().get<Collider>();
        if (!newCollider2D) newCollider2D = object().getInChildren<Collider>(true);
    }
    return newCollider2D.tryGet();
}

}  // namespace zarn
