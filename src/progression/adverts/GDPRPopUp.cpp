/*
 * Turns the player's taps on the consent popup into a stored answer and a closing. Yes and No both
 * go through answer, which writes to the live package and then calls ClosePopUp, while the link
 * handlers look an address up by key and leave the popup open.
 */
#include "progression/adverts/GDPRPopUp.h"

#include "core/CoreServices.h"
#include "platform/system/SystemServices.h"
#include "progression/adverts/AdsManager.h"

namespace zarn {

void GDPRPopUp::describe(Schema<GDPRPopUp>& s) {
    s.method("OnYesClick", &GDPRPopUp::OnYesClick)
        .method("OnNoClick", &GDPRPopUp::OnNoClick)
        .method("ClosePopUp", &GDPRPopUp::ClosePopUp)
        .method("OpenPrivacyLink", &GDPRPopUp::OpenPrivacyLink)
        .method("OpenEnginePrivacyLink", &GDPRPopUp::OpenEnginePrivacyLink)
        .method("OpenPartnersLink", &GDPRPopUp::OpenPartnersLink);
}

void GDPRPopUp::answer(bool accepted) {
    // The answer is stored before closing, so the close action can already read it.
    if (AdsManager* ads = AdsManager::live()) ads->package().storeConsent(accepted);
    ClosePopUp();
}

void GDPRPopUp::OnYesClick() { answer(true); }

void GDPRPopUp::OnNoClick() { answer(false); }

void GDPRPopUp::ClosePopUp() {
    if (closed_) return;
    // Set before the action runs, so an action that calls ClosePopUp again returns at once.
    closed_ = true;
    if (auto close = std::exchange(onCloseAction, nullptr)) close();
    destroy(object());
}

void GDPRPopUp::openLink(const char* key) {
    const SystemServices& system = CoreServices::current().system;
    system.links.open(system.addresses.get(key));
}

void GDPRPopUp::OpenPrivacyLink() { openLink(PRIVACY_LINK); }

void GDPRPopUp::OpenEnginePrivacyLink() { openLink(ENGINE_PRIVACY_LINK); }

void GDPRPopUp::OpenPartnersLink() { openLink(PARTNERS_LINK); }

}  // namespace zarn
