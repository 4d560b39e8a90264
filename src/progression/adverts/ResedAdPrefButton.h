#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// A button that asks the player for consent to adverts again. It hides its own object when adverts are off.
class ResedAdPrefButton final : public Component {
public:
    static void describe(Schema<ResedAdPrefButton>& s) { s.method("ButtonClick", &ResedAdPrefButton::ButtonClick); }

    void ButtonClick();

private:
    void onCreate() override;
};

}  // namespace zarn
