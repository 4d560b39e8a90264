#pragma once

#include <map>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class AchievementsTableGenerator;
class Animator;
class TableAnimator;

/// Scrolls the achievement table with the pointer and claims a row's prize on a tap. A drag within the table's
/// width moves it; past its last row (or before its first) the drag plays a bounce instead, and a flick glides on
/// and slows down. A press that is let go where it began (less than a pixel away) is a tap on what lies under it.
class TableSlider final : public Component {
public:
    enum class BOUNCER { UP = 0, DOWN = 1 };

    static void describe(Schema<TableSlider>& s);

    Ref<AchievementsTableGenerator> achievements;
    Ref<TableAnimator> achievementsAnimator;
    glm::vec3 slideStartPosition{0.0f};
    glm::vec3 slideEndedPosition{0.0f};
    Ref<Animator> bouncer;
    float SpeedY = 0;
    float lastY = 0;

private:
    void onCreate() override;
    void onFrame() override;
    void glide(Object& table, bool pointerDown);
    void drag(Object& table);
    void taps();
    void tapAt(glm::vec2 screenPoint);
    void bounce(BOUNCER direction);
    Routine bounceRoutine(BOUNCER direction);

    /// Where each finger (by id) came down, in screen pixels; the mouse when the game is not played by touch.
    std::map<int, glm::vec2> startPos;
    static constexpr int mouseId = -1;
};

}  // namespace zarn
