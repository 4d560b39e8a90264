#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace zarn {

/// The advertising layer as the splash starts it. The layer registers its component under the name
/// "AdsManager"; it lives on an object of that name kept across scene changes, made on first use.
class IAdsManager : public Component {
public:
    /// The name the layer's component type is registered under.
    static constexpr const char* componentName = "AdsManager";

    /// The live layer, made on first use; null when the game is built without one.
    static IAdsManager* Instance();

    /// Reads the stored ads-off flag; with `migrate` and `disableAds` both true, stores it as off first.
    virtual void LoadAdsDisabledFlag(bool migrate, bool disableAds) = 0;
    /// Settles the player's consent, starts the advertising package and then runs `afterInit`. `maxWaitTime`
    /// (seconds) bounds the wait for a first full-screen advert, shown after start-up only with
    /// `showIntersitialAfterInit`; `minTimeBeetweenFullScreens` (seconds) spaces full-screen adverts.
    virtual void SplashScreenInit(std::function<void()> afterInit, float maxWaitTime, bool showIntersitialAfterInit,
                                  float minTimeBeetweenFullScreens, bool designedForFamilies) = 0;
    /// Turns adverts off for good.
    virtual void DisableAds() = 0;
};

}  // namespace zarn
