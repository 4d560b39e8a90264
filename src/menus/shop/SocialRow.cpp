/*
 * Keeps a social row's texts and received flag, and draws them onto the objects found in onCreate.
 * Each setter stores its value and calls show, which rewrites the whole row, so values set before
 * onCreate appear once it runs. A press marks the row received before running buttonAction.
 */
#include "menus/shop/SocialRow.h"

#include "platform/render/TextRenderer.h"
#include "platform/scene/ComponentAt.h"

namespace zarn {

void SocialRow::describe(Schema<SocialRow>& s) { s.method("buttonTriger", &SocialRow::buttonTriger); }

void SocialRow::onCreate() {
    description_ = componentAt<TextRenderer>(object(), "Canvas/Description");
    buttonText_ = componentAt<TextRenderer>(object(), "Canvas/Text");
    reward_ = componentAt<TextRenderer>(object(), "pack_store_meat/Canvas/count");
    if (Object* b = object().child("buy_on")) button = b->self();
    if (Object* r = object().child("received")) receivedItem = r->self();
    show();
}

void SocialRow::setItemDescription(std::string value) {
    itemDescription_ = std::move(value);
    show();
}

void SocialRow::setItemButton(std::string value) {
    itemButton_ = std::move(value);
    show();
}

void SocialRow::setItemReward(std::string value) {
    itemReward_ = std::move(value);
    show();
}

void SocialRow::setReceived(bool value) {
    received_ = value;
    show();
}

void SocialRow::show() {
    // Missing targets are skipped, so show can run before onCreate has found them.
    if (TextRenderer* t = description_.tryGet()) t->text = itemDescription_;
    if (TextRenderer* t = reward_.tryGet()) t->text = "x" + itemReward_;
    if (TextRenderer* t = buttonText_.tryGet()) {
        t->text = itemButton_;
        t->object().setActive(!received_);
    }
    if (Object* mark = receivedItem.tryGet()) mark->setActive(received_);
    if (Object* b = button.tryGet()) b->setActive(!received_);
}

void SocialRow::buttonTriger() {
    if (received_) return;
    // Set before the action, so that a press arriving while it runs stops at the check above.
    setReceived(true);
    buttonAction();
}

}  // namespace zarn
