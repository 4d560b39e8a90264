#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Schema.h"

namespace zarn {

class TextRenderer;

/// A row of the social tab: a line, its reward ("x1"), and a button that takes the reward once. Taken, the row
/// shows its "received" mark in place of the button.
class SocialRow : public Component {
public:
    static void describe(Schema<SocialRow>& s);

    /// What the button does, run once.
    Event<> buttonAction;

    void setItemDescription(std::string value);
    void setItemButton(std::string value);
    /// Shown as "x" and the reward.
    void setItemReward(std::string value);
    bool Received() const { return received_; }
    void setReceived(bool value);

    /// The button: nothing once received; otherwise received, and its action runs.
    void buttonTriger();

    Ref<Object> receivedItem;
    Ref<Object> button;

protected:
    void onCreate() override;

private:
    void show();

    std::string itemDescription_;
    std::string itemButton_;
    std::string itemReward_;
    bool received_ = false;
    Ref<TextRenderer> description_;
    Ref<TextRenderer> buttonText_;
    Ref<TextRenderer> reward_;
};

}  // namespace zarn
