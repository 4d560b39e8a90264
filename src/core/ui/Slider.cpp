#include "core/ui/Slider.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/input/Finger.h"
#include "core/state/GameManagerScript.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Drawable.h"

namespace zarn {

namespace {

/// The world size of an object's own picture, when it has one that is switched on.
glm::vec2 pictureSize(const Object& o) {
    const Drawable* picture = o.get<Drawable>();
    return picture && picture->enabled() ? picture->bounds().size() : glm::vec2(0.0f);
}

}  // namespace

void Slider::describe(Schema<Slider>& s) {
    s.field("maxValue", &Slider::maxValue)
        .field("minValue", &Slider::minValue)
        .field("defaultValue", &Slider::defaultValue)
        .field("SettingPosition", &Slider::SettingPosition)
        .field("TouchEnabled", &Slider::TouchEnabled);
    s.method("SetCurrentValue", &Slider::SetCurrentValue);
}

void Slider::onCreate() {
    const glm::vec2 size = pictureSize(object());
    sliderWidth = size.x;
    sliderHeight = size.y;
    if (Object* arrow = object().child("SliderArrow")) {
        sliderArrow = arrow->self();
        arrowWidth = pictureSize(*arrow).x;
    } else {
        spdlog::error("the slider {} has no knob \"SliderArrow\"", object().path());
    }
    currentValue = defaultValue;
}

float* Slider::setting() const {
    GameManagerScript* manager = gameManager.tryGet();
    if (!manager) return nullptr;
    switch (SettingPosition) {
        case Settings::SettingsPositions::MusicVolume: return &manager->settings.MusicVolume;
        case Settings::SettingsPositions::EffectsVolume: return &manager->settings.EffectsVolume;
        default: return nullptr;
    }
}

void Slider::onStart() {
    gameManager = GameManagerScript::Instance();
    if (const float* value = setting()) currentValue = *value;
    placeKnob();
}

void Slider::placeKnob() {
    const float x = position().x;
    sliderLeftX = x - sliderWidth / 2 + arrowWidth / 2;
    sliderRightX = x + sliderWidth / 2 - arrowWidth / 2;
    sliderMaxSlide = sliderWidth - arrowWidth;
    Object* arrow = sliderArrow.tryGet();
    if (!arrow) return;
    const float range = maxValue - minValue;
    // A slider without a range keeps its knob at the left rather than at no place at all.
    const float part = range != 0.0f ? (currentValue - minValue) / range : 0.0f;
    glm::vec3 at = arrow->transform().position();
    const float knobX = sliderLeftX + sliderMaxSlide * part;
    if (at.x == knobX) return;
    at.x = knobX;
    arrow->transform().setPosition(at);
}

bool Slider::valueFromPoint(glm::vec2 worldPoint) {
    const Collider* own = object().get<Collider>();
    if (!own || Physics::current().overlapPoint(worldPoint) != own) return false;
    // A knob as wide as the slider has nowhere to slide: no value comes of a point then.
    if (sliderMaxSlide <= 0.0f) return false;
    const float x = std::clamp(worldPoint.x, sliderLeftX, sliderRightX);
    currentValue = minValue + (x - sliderLeftX) / sliderMaxSlide * (maxValue - minValue);
    if (float* value = setting()) {
        *value = currentValue;
        gameManager->SetSounds();
    }
    return true;
}

void Slider::SetCurrentValue(float value) {
    currentValue = value;
    placeKnob();
}

void Slider::onFrame() {
    if (!TouchEnabled) return;
    const Input& input = Input::current();
    // Two fingers are not a drag: the slider waits for one.
    const bool pointing = input.touchSupported() ? input.touchCount() == 1 : input.mouseHeld();
    if (pointing) valueFromPoint(glm::vec2(Finger::realPosition()));
}

void Slider::onLateFrame() {
    if (TouchEnabled) placeKnob();
}

}  // namespace zarn
