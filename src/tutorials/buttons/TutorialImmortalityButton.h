#pragma once

#include <array>
#include <glm/vec3.hpp>

#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class SpriteRenderer;
class TextRenderer;
class TutorialManagerScript;

/// The indestructibility button of its tutorial: the run's gold-ringed stone with a counter that always reads 5.
/// It is dim and dead until the tutorial offers it (RefreshView(true)); a press (or the bound key) then lays the
/// aura "AuraFX" around the silhouette hero for 2 s, makes it dim again and lets the tutorial end 3 s later.
class TutorialImmortalityButton final : public Component {
public:
    static void describe(Schema<TutorialImmortalityButton>& s);

    bool clickable = false;
    /// Dim counter, lit counter, dim button.
    std::array<Color, 3> colors{Color{1, 1, 0, 0.4f}, Color{1, 1, 0, 1}, Color{1, 1, 1, 0.4f}};

    void RefreshView(bool clickableB);
    void OnClick();

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    Routine UseIndestructibility();
    TutorialManagerScript* tutorial() const;

    Ref<TextRenderer> counterText;
    Ref<SpriteRenderer> spriteRenderer;
    glm::vec3 initialScale{1.0f};
    Ref<Object> AuraFX;
};

}  // namespace zarn
