/*
 * Measures the range's picture once, cuts it to the share that the difficulty allows, and judges
 * the arrow's position against that same share. onCreate applies the tuning row; each round then
 * begins with Init, which puts the arrow back before playing its clip. The picture and the checks
 * both depend on winRangeValue, so what the player sees and what counts stay in step.
 */
#include "vs/sweeps/SliderTiming.h"

#include <cmath>

#include "platform/animation/Animation.h"
#include "platform/render/SpriteRenderer.h"
#include "vs/combat/VSDifficultLevel.h"

namespace zarn {

const SliderTiming::Tuning& SliderTiming::currentTuning() {
    return tuning[static_cast<size_t>(VSDifficultLevel::GamesTableRow())];
}

void SliderTiming::describe(Schema<SliderTiming>& s) {
    s.field("winRangeValue", &SliderTiming::winRangeValue).field("sliderSpeed", &SliderTiming::sliderSpeed);
    s.method("StartSlider", &SliderTiming::StartSlider)
        .method("StopSlider", &SliderTiming::StopSlider)
        .method("ResetSliderPos", &SliderTiming::ResetSliderPos);
}

void SliderTiming::onCreate() {
    // With a piece missing, speed and range keep the values they already have.
    if (!findPieces()) return;
    const Tuning& row = currentTuning();
    sliderSpeed = row.arrowSpeed;
    SetWinRangeValue(row.rangeKept);
}

bool SliderTiming::findPieces() {
    sliderArrow = object().child("SliderArrow");
    winRange = object().child("WinRange");
    Object* range = winRange.tryGet();
    barRenderer = range ? range->get<SpriteRenderer>() : nullptr;
    if (!sliderArrow || !barRenderer || !barRenderer->sprite) return false;
    barSprite = barRenderer->sprite;
    // Half the width in world units, scale included, so that it can be compared with the arrow's
    // world x.
    winRangeBase = barSprite->bounds().max.x * transform().lossyScale().x;
    // Taken from the picture itself so that a cut keeps its scale: 200 pixels over 2 units give
    // 100.
    pixelsToUnits = barSprite->rect().width / barSprite->bounds().size().x;
    return true;
}

void SliderTiming::SetWinRangeValue(float value) {
    winRangeValue = value;
    if (!barSprite || !barRenderer) return;
    PixelRect cut = barSprite->rect();
    // Half of what is dropped comes off each side. With a width of 200 and a value of 0.6, x moves
    // by 40 and the width becomes 120. The cut starts from the whole picture, so repeated calls do
    // not add up.
    cut.x += cut.width * (1.0f - value) / 2.0f;
    cut.width *= value;
    barRenderer->sprite = barSprite->crop(cut, {0.5f, 0.5f}, pixelsToUnits);
}

void SliderTiming::Init() {
    if (!sliderArrow) findPieces();
    ResetSliderPos();
    StartSlider();
}

Animation* SliderTiming::arrowAnimation() const {
    Object* arrow = sliderArrow.tryGet();
    return arrow ? arrow->get<Animation>() : nullptr;
}

void SliderTiming::StartSlider() {
    if (Animation* anim = arrowAnimation()) {
        anim->speed = sliderSpeed;
        anim->play();
    }
}

void SliderTiming::StopSlider() {
    if (Animation* anim = arrowAnimation()) anim->stop();
}

void SliderTiming::PauseSlider() { StopSlider(); }

float SliderTiming::arrowX() const {
    Object* arrow = sliderArrow.tryGet();
    return arrow ? arrow->transform().position().x : 0.0f;
}

bool SliderTiming::CheckIsWin() const {
    const float b = keptHalfWidth();
    const float x = arrowX();
    return -b <= x && x <= b;
}

// With a full half-width of 2 and 0.6 kept, b is 1.2, and an arrow at x = 0.3 or -0.3 gives 0.75.
// The test on b avoids a division by zero when nothing of the range is kept.
float SliderTiming::GetAttackEffectiveness() const {
    const float b = keptHalfWidth();
    return b > 0.0f ? (b - std::abs(arrowX())) / b : 0.0f;
}

void SliderTiming::ResetSliderPos() {
    Object* arrow = sliderArrow.tryGet();
    if (!arrow) return;
    const glm::vec3 at = arrow->transform().position();
    // The full half-width is used, not the kept one, so with less than the whole range kept this
    // position lies outside the range that counts.
    arrow->transform().setPosition(glm::vec3(-winRangeBase, at.y, at.z));
}

}  // namespace zarn
