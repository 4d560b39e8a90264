#pragma once

#include <glm/glm.hpp>

#include "platform/render/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Schema.h"

namespace zarn {

class GUICave;
class SpriteRenderer;

/// One finger for both cave lists, on "ListObject" (which carries their touch area): drags the open list, flings
/// it on release and eases it back when it went past an end; a touch that did not move is a tap on a row's buy
/// or info button.
///
/// The list's ends are the top of its header and the bottom of its last row; it lies past an end when the header's
/// top is below y 0 or the last row's bottom above it.
class ScrollController final : public Component {
public:
    /// World units a finger may stray and still tap.
    static constexpr float tapSlop = 0.2f;
    /// World units around the info button that still open it.
    static constexpr float infoSlop = 0.7f;
    /// The list follows the finger only while both ends lie within this of y 0.
    static constexpr float dragReach = 8.0f;
    /// A fling below this speed (world units a second) stops.
    static constexpr float flingStop = 1.0f;
    /// Seconds: the smoothing time of the bounce back.
    static constexpr float bounceTime = 0.08f;

    static void describe(Schema<ScrollController>& s);

    /// The average vertical speed of a whole touch, positive when the finger went down; 0 for a touch that took
    /// no time, which cannot have moved.
    static float flingSpeed(float startY, float endY, double startTime, double endTime);
    /// One step of the bounce back towards y 0 over a frame of `dt` seconds.
    static float bounceStep(float y, float dt);

    Ref<Object> actualListOn;  ///< The container of the list on screen, set by the cave screen.
    SpriteRef OnBuyMeatSprite;
    SpriteRef offBuyMeatSprite;

    bool wasTouched = false;
    bool moved = false;
    bool canMove = true;
    float moveSpeed = 0.0f;
    float firstRowY = 0.0f;
    float lastRowY = 0.0f;

private:
    void onCreate() override;
    void onFrame() override;

    void began(glm::vec2 p);
    void held(glm::vec2 p);
    void ended(glm::vec2 p);
    /// The row (child 1 on) whose background spans a height, or null.
    Object* rowAt(float y) const;
    void press(Object* button);
    void release();
    bool beyondEnds() const { return firstRowY < 0.0f || lastRowY > 0.0f; }
    void moveListBy(float dy);

    Routine fling(bool free);
    Routine bounce();

    Ref<GUICave> guiCave;
    glm::vec2 startPos{0.0f};
    double startTime = 0.0;
    glm::vec2 slideStartPosition{0.0f};
    glm::vec2 slideEndedPosition{0.0f};
    Ref<Object> row;
    Ref<Object> buyMeat;
    Ref<Object> infoButton;
    Ref<SpriteRenderer> lastPickedButton;
};

}  // namespace zarn
