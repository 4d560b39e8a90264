/*
 * Fills, opens and tidies the cave's info popup, one popup reused for every row. The data goes one
 * way: open() stores the picture and texts in the fields, then switches the object off and on so
 * that onEnable copies them into the child objects. What onEnable does not handle, such as the
 * title's place, the description's size, the eat button and the multipack group, open() sets
 * itself on each call, so nothing carries over from the row shown before. The multipack's pictures
 * are a template copy that lives under the popup until the next open() removes it.
 */
#include "cave/lists/PopupWindow.h"

#include <algorithm>
#include <vector>

#include "cave/lists/RowScrollViewPowerups.h"
#include "cave/screen/CaveCameraScript.h"
#include "cave/screen/GUICave.h"
#include "platform/content/Assets.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

/// Where the title sits beside a single icon, and beside the multipack's wider group.
constexpr glm::vec3 abilityTitleAt{-2.79f, 2.57f, 0.0f};
constexpr glm::vec3 powerupTitleAt{-3.04f, 2.57f, 0.0f};
constexpr glm::vec3 multipackTitleAt{-4.45f, 3.0f, 0.0f};
constexpr glm::vec3 multipackAt{-1.2f, 1.78f, 0.0f};
constexpr int popupOrder = 8;
constexpr int multipackOrder = 10;

}  // namespace

void PopupWindow::describe(Schema<PopupWindow>& s) {
    s.field("iconSprite", &PopupWindow::iconSprite)
        .field("titleText", &PopupWindow::titleText)
        .field("descriptionText", &PopupWindow::descriptionText);
}

// Keeps the description's authored text size. open() works from this value and not from the
// current size, so repeated openings with the eat button do not shrink the text further each time:
// an authored 30 shows as 25 with the button and as 30 again without it.
void PopupWindow::onCreate() {
    if (Object* description = object().child("Texts/DescriptionText"))
        if (auto* text = description->get<TextRenderer>()) descriptionSize_ = text->size;
}

void PopupWindow::onEnable() {
    if (Object* icon = object().child("Icon"))
        if (auto* picture = icon->get<SpriteRenderer>()) {
            picture->sprite = iconSprite;
            // Every picture fills the same box, whatever size its sheet draws it at.
            const glm::vec2 size = iconSprite ? iconSprite->worldSize() : glm::vec2(0.0f);
            // Scaling by the longer side keeps the proportions: a 4.2 by 3 sprite gets scale 0.5
            // and shows as 2.1 by 1.5. With no sprite the side is 0, and the old scale stays
            // instead of a division by zero.
            const float side = std::max(size.x, size.y);
            if (side > 0.0f) icon->transform().setLocalScale(glm::vec3(glm::vec2(iconSize / side), 1.0f));
        }
    if (Object* title = object().child("Texts/TitleText"))
        if (auto* text = title->get<TextRenderer>()) text->text = titleText;
    if (Object* description = object().child("Texts/DescriptionText"))
        if (auto* text = description->get<TextRenderer>()) text->text = descriptionText;
}

void PopupWindow::open(Component& row, SpriteRef icon, std::string title, std::string description, Look look,
                       bool eatButton) {
    // Goes first, so a group left by an earlier multipack is gone and the icon is back before the
    // new content is shown.
    removeMultipack();
    // The sound's routine runs on the row, not on the popup, whose own object is switched off and
    // on further down.
    row.start(GUICave::playInfoDialogCaveSound());
    Object* titleObject = object().child("Texts/TitleText");
    if (titleObject) titleObject->transform().setLocalPosition(look == Look::ability ? abilityTitleAt : powerupTitleAt);
    // The three fields must be filled before the object is enabled again, since onEnable reads
    // them.
    iconSprite = std::move(icon);
    titleText = std::move(title);
    descriptionText = std::move(description);
    object().setActive(false);  // enabling shows the new values
    object().setActive(true);
    if (Object* description = object().child("Texts/DescriptionText"))
        if (auto* text = description->get<TextRenderer>())
            text->size = eatButton ? descriptionSize_ * smallDescription : descriptionSize_;
    // Set on every opening, both ways, so a button shown for one row is hidden again for the next.
    if (Object* eat = object().descendant("buttonEatObject"); eat && !eat->children().empty())
        eat->children().front()->setActive(eatButton);
    if (CaveCameraScript* camera = world().findOfType<CaveCameraScript>()) camera->lockUIInfo(popupOrder);
    if (look != Look::multipack) return;
    // Replaces the power-up position given above, because the group is wider than a single icon.
    if (titleObject) titleObject->transform().setLocalPosition(multipackTitleAt);
    showMultipack();
}

void PopupWindow::removeMultipack() {
    std::vector<Object*> groups;
    // The groups are gathered first and destroyed afterwards, so the child list is not walked
    // while its members are being destroyed. They are recognised by the names of template copies.
    for (const auto& child : object().children())
        if (child->name() == "MultipackPowerupsPrefab(Clone)" || child->name() == "MultipackItemsPack(Clone)")
            groups.push_back(child.get());
    for (Object* group : groups) destroy(*group);
    // Only showMultipack hides the icon, so it needs turning back on only when a group was found.
    if (!groups.empty())
        if (Object* icon = object().child("Icon")) icon->setActive(true);
}

void PopupWindow::showMultipack() {
    Object& group =
        instantiate(world().assets().requireTemplate(RowScrollViewPowerups::multipackPath), &object(), multipackAt);
    if (Object* icon = object().child("Icon")) icon->setActive(false);
    std::vector<SpriteRenderer*> pictures;
    group.getAllInChildren(pictures, true);
    // The copied pictures and the text below are put on the UI layer at one shared order, whatever
    // the template gave them.
    for (SpriteRenderer* picture : pictures) {
        picture->sortingLayer = "UI";
        picture->order = multipackOrder;
    }
    if (auto* text = group.getInChildren<TextRenderer>(true)) {
        text->sortingLayer = "UI";
        text->order = multipackOrder;
    }
}

}  // namespace zarn
