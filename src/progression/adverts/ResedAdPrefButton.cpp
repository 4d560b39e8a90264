/*
 * Hides the button at creation when adverts are off; a click has an effect only if Instance()
 * yields an AdsManager.
 */
#include "progression/adverts/ResedAdPrefButton.h"

#include "progression/adverts/AdsManager.h"

namespace zarn {

void ResedAdPrefButton::onCreate() {
    if (AdsManager::AdsDisabled()) object().setActive(false);
}

void ResedAdPrefButton::ButtonClick() {
    if (auto* ads = dynamic_cast<AdsManager*>(IAdsManager::Instance())) ads->ResetAdsPreferences();
}

}  // namespace zarn
