#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The comic object of a chapter cutscene (the template "Cutscenes/Cutscene"). When it starts it moves its
/// panels "Slide1".."Slide5" onto the points "RelativePositionPoints/p1".."p5", which keep to the screen, so the
/// panels sit right on any shape of screen. Its animator's clips call the three sound methods as panels come
/// in. A new touch on its continue area "SkipBtnContainer" (shown by the Cutscene once the comic is on screen)
/// presses the continue button and continues the scene's Cutscene.
class ComixFinal final : public Component {
public:
    static constexpr int panelCount = 5;

    static void describe(Schema<ComixFinal>& s);

    /// Continues when the world point `pos` lies on the continue area's collider (the one nearest the camera).
    void checkTouch(glm::vec3 pos);

    /// Animation events: a panel slides or drops in; the fallen boss's last roar; Zarn's roar.
    void AnimatorPlaySoundSlide();
    void AnimatorPlaySoundRoar();
    void AnimatorPlaySoundRoar2();

    Ref<Object> nextButton;          ///< "SkipBtnContainer/SkipButton", found at the start.
    bool isNextButtonActive = true;  ///< Touches on the continue area still count.

private:
    void onStart() override;
    void onFrame() override;
    /// A child that the comic must have; a located error otherwise.
    Object& part(const std::string& path) const;
};

}  // namespace zarn
