#pragma once

#include "core/state/Settings.h"
#include "platform/scene/Codec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

struct KeyCap;

/// A tutorial's picture of one control. With touch it shows its object's own sprite; with keys it hides that
/// sprite and shows instead the cap of the key the player bound to the control (see KeyCap), built from the
/// templates "Keys/SmallKey", "Keys/MediumKey", "Keys/SpaceKey" and "Keys/Arrow" as a child of its object. It
/// works once, when its object is created: a later change of the key map does not rebuild the cap.
class TutorialControlsLoader final : public Component {
public:
    static void describe(Schema<TutorialControlsLoader>& s);

    Settings::ControlsNames controlName = Settings::ControlsNames::Jump;
    /// The share of a cap's width its label may fill; a longer label is written smaller.
    float labelRoom = 0.8f;

    /// The cap templates: set on the template, or loaded from their resources when first needed.
    Object& SmallKey();
    Object& MediumKey();
    Object& SpaceKey();
    Object& Arrow();

private:
    void onCreate() override;
    /// A copy of `cap` at this object's place, made its child, reading `shown`.
    Object& makeCap(Object& cap, const KeyCap& shown);
    static Object& loaded(TemplateRef& slot, const char* path);

    TemplateRef smallKey;
    TemplateRef mediumKey;
    TemplateRef spaceKey;
    TemplateRef arrow;
};

}  // namespace zarn
