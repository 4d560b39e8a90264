#include "progression/adverts/AdvertCard.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/input/PressGesture.h"
#include "core/ui/ScreenRelativePosition.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"
#include "progression/adverts/HouseAdPackage.h"

namespace zarn {

void AdvertCard::describe(Schema<AdvertCard>& s) {
    s.field("countdown", &AdvertCard::countdown)
        .field("caption", &AdvertCard::caption)
        .field("button", &AdvertCard::button)
        .method("Skip", &AdvertCard::Skip);
}

void AdvertCard::present(bool rewarded, float seconds) {
    // Full screen wherever the scene's camera looks. The game stops under the card before its parts would start,
    // so the parts held to the view's corners are placed now.
    if (Camera* camera = Camera::main()) transform().setPosition(glm::vec2(camera->position()));
    std::vector<ScreenRelativePosition*> corners;
    object().getAllInChildren(corners, true);
    for (ScreenRelativePosition* corner : corners) corner->RefreshPosition();
    if (countdown) countdown->setActive(rewarded);
    if (rewarded) showSecondsLeft(seconds);
    if (caption)
        if (auto* text = caption->get<TextRenderer>()) text->text = rewarded ? "Skip" : "Close";
}

void AdvertCard::showSecondsLeft(float seconds) {
    if (!countdown) return;
    if (auto* text = countdown->get<TextRenderer>())
        text->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(std::max(seconds, 0.0f)))) + " s";
}

void AdvertCard::Skip() {
    if (HouseAdPackage* package = HouseAdPackage::current()) package->answer(false);
}

void AdvertCard::suspendedFrame() {
    const Collider* hitArea = button ? button->getInChildren<Collider>(true) : nullptr;
    if (PressGesture::tapped(hitArea) || Input::current().keyDown(KeyCode::Escape)) Skip();
}

void AdvertCard::onEnable() { start(suspendGame()); }

Routine AdvertCard::suspendGame() {
    // One frame with the card on top reaches the screen; then the game stops under it, as under a real advert.
    co_await endOfFrame();
    if (HouseAdPackage* package = HouseAdPackage::current(); package && package->showing())
        world().pauseApplication(true);
}

}  // namespace zarn
