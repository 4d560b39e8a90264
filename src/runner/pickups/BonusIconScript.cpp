/*
 * Shows a bonus through one of two routines, a bar that drains with time or a full bar that
 * blinks; each StartWorking calls stopAll first, so the two do not run together. Both routines
 * finish by hiding the children, while ResetBonus cuts them short and tidies up itself. Values
 * travel from currentValue and maxValue through UpdateBar to the FillBar, which crops the picture.
 * PatternTrigger(true) ends the blinking only by clearing the shared flag `blinking`, which the
 * routine reads once a beat.
 */
#include "runner/pickups/BonusIconScript.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"

namespace zarn {

namespace {

constexpr float countDownStep = 0.1f;  ///< Seconds of game time between two looks at the time left.
constexpr float blinkBeat = 0.33f;     ///< Seconds of game time between two colours of a blinking bar.

}  // namespace

void BonusIconScript::describe(Schema<BonusIconScript>& s) {
    s.field("maxValue", &BonusIconScript::maxValue)
        .field("currentValue", &BonusIconScript::currentValue)
        .field("sprites", &BonusIconScript::sprites)
        .field("colorBlink", &BonusIconScript::colorBlink);
    s.method("PatternTrigger", &BonusIconScript::PatternTrigger)
        .method("ResetBonus", &BonusIconScript::ResetBonus)
        .method("UpdateBar", &BonusIconScript::UpdateBar)
        .method("SetActiveChilds", &BonusIconScript::SetActiveChilds);
}

void BonusIconScript::onCreate() {
    // Has to come before the first draw: setUp keeps the sprite it finds as the full picture, and
    // a draw replaces that sprite with a crop.
    bar.setUp(object().child("BackgroundLayer"), object());
    findRenderers();
    SetActiveChilds(false);
}

void BonusIconScript::findRenderers() {
    if (Object* symbol = object().child("Symbol")) symbolRenderer = symbol->get<SpriteRenderer>();
}

void BonusIconScript::SetActiveChilds(bool active) {
    for (const auto& child : object().children()) child->setActive(active);
}

bool BonusIconScript::shown() const {
    for (const auto& child : object().children())
        if (child->activeSelf()) return true;
    return false;
}

void BonusIconScript::UpdateBar() {
    // Saves cropping a new sprite for an unchanged value. Only currentValue is compared, so a
    // change of maxValue alone draws nothing; oldValue starts at -1 so that a first value of 0 is
    // drawn.
    if (oldValue == currentValue) return;
    oldValue = currentValue;
    bar.draw(currentValue, maxValue);
}

void BonusIconScript::showSymbol(BonusCollectScript::Bonuses bonus) {
    const auto i = static_cast<size_t>(bonus);
    // A kind beyond the end of `sprites` clears the picture instead of reading past the list.
    if (SpriteRenderer* symbol = symbolRenderer.tryGet()) symbol->sprite = i < sprites.size() ? sprites[i] : nullptr;
}

void BonusIconScript::setBarColour(Color colour) {
    if (SpriteRenderer* renderer = bar.renderer()) renderer->color = colour;
}

void BonusIconScript::StartWorking(BonusCollectScript::Bonuses bonus, float duration) {
    SetActiveChilds(true);
    showSymbol(bonus);
    stopAll();
    // A count-down that replaces a blinking bar must not keep its half-clear beat.
    setBarColour(Color::white());
    start("countDown", countDown(duration));
}

Routine BonusIconScript::countDown(float duration) {
    const double begun = world().time().time;
    maxValue = duration;
    // The icon hides at the first look after the time has run out.
    for (bool runOut = false; !runOut;) {
        // Measured from the start at each look, so late frames do not add up. With a duration of
        // 0.25 s the looks fall at about 0, 0.1, 0.2 and 0.3 s; the last one draws an empty bar,
        // which stays for one more wait.
        currentValue = duration - static_cast<float>(world().time().time - begun);
        UpdateBar();
        runOut = currentValue <= 0.0f;
        co_await seconds(countDownStep);
    }
    SetActiveChilds(false);
}

void BonusIconScript::StartWorking(BonusCollectScript::Bonuses currentBonus) {
    maxValue = currentValue = 1.0f;
    UpdateBar();
    showSymbol(currentBonus);
    stopAll();
    start("blink", blink());
}

Routine BonusIconScript::blink() {
    SetActiveChilds(true);
    blinking = true;
    setBarColour(Color::white());
    // The bar is white for the first beat, colorBlink for the second, and so on. The flag is read
    // after the wait, so clearing it takes effect up to 0.33 s later.
    for (bool half = true;; half = !half) {
        co_await seconds(blinkBeat);
        if (!blinking) break;
        setBarColour(half ? colorBlink : Color::white());
    }
    setBarColour(Color::white());
    SetActiveChilds(false);
}

void BonusIconScript::PatternTrigger(bool startPattern) {
    if (startPattern)
        blinking = false;
    else
        ResetBonus();
}

void BonusIconScript::ResetBonus() {
    SetActiveChilds(false);
    stopAll();
    if (!symbolRenderer) findRenderers();
    if (SpriteRenderer* symbol = symbolRenderer.tryGet()) symbol->sprite = nullptr;
    // A stopped blink does not reach its own closing lines, so a half-clear bar is turned white
    // here.
    setBarColour(Color::white());
    blinking = false;
}

const SpriteRef& BonusIconScript::shownBar() const {
    // The caller gets a reference, so the empty result needs an object that outlives the call.
    static const SpriteRef none;
    const SpriteRenderer* renderer = bar.renderer();
    return renderer ? renderer->sprite : none;
}

const SpriteRef& BonusIconScript::shownSymbol() const {
    static const SpriteRef none;
    const SpriteRenderer* symbol = symbolRenderer.tryGet();
    return symbol ? symbol->sprite : none;
}

Color BonusIconScript::barColour() const {
    const SpriteRenderer* renderer = bar.renderer();
    return renderer ? renderer->color : Color::white();
}

}  // namespace zarn
