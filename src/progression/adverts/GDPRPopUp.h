#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The consent popup (template "Prefabs/GDPRPopUp"): asks whether adverts may be personalised, links to the
/// privacy pages, keeps the answer in the advertising package and runs its close action when it goes.
class GDPRPopUp final : public Component {
public:
    static constexpr const char* PRIVACY_LINK = "PrivacyPolicyPage";
    static constexpr const char* ENGINE_PRIVACY_LINK = "EnginePrivacyPage";
    static constexpr const char* PARTNERS_LINK = "AdvertisingPartnersPage";

    static void describe(Schema<GDPRPopUp>& s);

    void OnYesClick();
    void OnNoClick();
    /// Runs the close action once and destroys the popup; a second call does nothing.
    void ClosePopUp();
    void OpenPrivacyLink();
    void OpenEnginePrivacyLink();
    void OpenPartnersLink();

    /// Runs when the popup closes, whichever way.
    std::function<void()> onCloseAction;

private:
    void answer(bool accepted);
    void openLink(const char* key);

    bool closed_ = false;
};

}  // namespace zarn
