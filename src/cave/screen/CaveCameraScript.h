#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Routine.h"

namespace zarn {

class Animator;
class BoxCollider;
class CaveManager;
class GUICave;
class PlatformerController2dCave;

/// The cave's camera side, beside CaveManager on the main camera: the hero carousel (one hero shown at a time,
/// the old one running off as the new one runs in), the tap area over the hero, the screen's lock behind an info
/// popup or before a new stage's show, and the backdrop's zoom onto the collection wall.
class CaveCameraScript final : public Component {
public:
    enum class BackgroundStatus { NORMAL = 0, CLOSE = 1 };

    static void describe(Schema<CaveCameraScript>& s);

    /// Where the carousel's heroes come in from, either side of the middle.
    static constexpr float carouselEntryX = 15.0f;

    static BackgroundStatus getBackgroundStatus() { return currentStatus; }
    /// CLOSE zooms the backdrop onto the collection wall ("show"); NORMAL zooms back out ("hide").
    void setBackgroundStatus(BackgroundStatus status);

    /// Lets the hero take taps only while it stands idle in the middle with nothing open, from 0.5 s after it
    /// stopped; that moment also ends a new stage's lock.
    void CheckVekkTap();
    void LeftArrow();
    void RightArrow();
    /// The collection wall opens: the hero runs off to the right.
    void actualVekkOutOfScreen();
    /// The collection wall closes: the hero comes back.
    void actualVekkComeBackToScreen();
    void HeroJump();
    void HeroAttack();
    /// Locks the screen behind an info popup: the blocker covers everything below the popup's order.
    void lockUIInfo(int sortingLayerOrder);
    void unlockUIInfo();
    /// Hides the spinner shown while a list is being built.
    static void disableLoadingIcon();

    /// The hero shown, or null.
    PlatformerController2dCave* actualController() const;

    std::vector<Ref<Object>> vekks;  ///< The three heroes, in stage order.
    Ref<GUICave> guiCave;

    int actualVekkCounter = 0;
    Ref<Object> actualHero;
    bool lockUI = false;
    bool newVekkUnlocked = false;

private:
    void onStart() override;
    /// Sends the shown hero off with `leave` and brings the next one, `step` along the carousel, in from `entryX`.
    void turnCarousel(int step, float entryX);
    void setTapLiveLater(bool live);
    Routine tapLiveLater(bool live);

    static inline BackgroundStatus currentStatus = BackgroundStatus::NORMAL;
    Ref<BoxCollider> vekkTapCollider;
    Ref<Object> purchaseLock;
    Ref<Animator> backgroundAnimation;
    Ref<CaveManager> caveManager;
};

template <>
inline const EnumNames<CaveCameraScript::BackgroundStatus> enumNames<CaveCameraScript::BackgroundStatus>{
    {"NORMAL", CaveCameraScript::BackgroundStatus::NORMAL}, {"CLOSE", CaveCameraScript::BackgroundStatus::CLOSE}};

}  // namespace zarn
