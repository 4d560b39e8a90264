/*
 * Turns finger movement into bar value once a frame. Each step reads the finger state, adds the
 * clockwise degrees turned since the reference angle, tests the bar for empty or full, and only
 * then drains it and updates the animator, light and point. lastAngle is both the reference for
 * the next gain and the angle the point is drawn at. Init starts the stepping but resets nothing;
 * ResetSpinner restores the bar, light and angles.
 */
#include "vs/sweeps/Spinner.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/vector_angle.hpp>

#include "core/input/Finger.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "vs/combat/VSDifficultLevel.h"
#include "vs/sweeps/BarSpinGameScript.h"

namespace zarn {

void Spinner::describe(Schema<Spinner>& s) {
    s.field("colorLight", &Spinner::colorLight).field("decreaseFactor", &Spinner::decreaseFactor);
    s.method("Init", &Spinner::Init)
        .method("ResetSpinner", &Spinner::ResetSpinner)
        .method("SetLightAlpha", &Spinner::SetLightAlpha)
        .method("RotatePoint", &Spinner::RotatePoint);
}

Object* Spinner::findNamed(const char* name) const {
    // The pieces lie inside the game's object as a rule; elsewhere in the scene they are found by name.
    if (Object* game = object().parent())
        if (Object* found = game->descendant(name)) return found;
    return world().find(name);
}

void Spinner::onCreate() {
    camera = Camera::main();
    increaseFactor = risePerDegree[static_cast<size_t>(VSDifficultLevel::GamesTableRow())];
    spinPointContainer = findNamed("spinPointContainer");
    bg = findNamed("bgContainer");
    bgAnim = bg ? bg->get<Animator>() : nullptr;
    Object* light = findNamed("bgLight");
    bgLightRenderer = light ? light->get<SpriteRenderer>() : nullptr;
    Object* barObject = findNamed("PowerBarSpinGame");
    bar = barObject ? barObject->get<BarSpinGameScript>() : nullptr;
}

// The vector runs from finger to centre, so a finger straight above gives a vector pointing down
// and the angle 0. acos alone covers only 0 to 180; the side tells the two halves apart. With the
// centre at (100, 100), a finger at (50, 100) gives 90 and one at (150, 100) gives 270. The clamp
// keeps rounding from pushing acos out of its domain, and a finger exactly on the centre counts as
// 0.
float Spinner::angleAround(glm::vec2 centre, glm::vec2 finger, bool& rightSide) {
    const glm::vec2 v = centre - finger;
    const glm::vec2 down(0.0f, -1.0f);
    const float length = glm::length(v);
    const float theta =
        length > 0.0f ? glm::degrees(std::acos(glm::clamp(glm::dot(v / length, down), -1.0f, 1.0f))) : 0.0f;
    // z of (v, 0) × (0, −1, 0) is −v.x: positive when the finger lies right of the centre.
    rightSide = -v.x > 0.0f;
    return rightSide ? 360.0f - theta : theta;
}

void Spinner::readFinger() {
    // The centre is projected to the screen because the finger's position is in pixels. A camera
    // that is gone is looked up again.
    Camera* cam = camera.tryGet();
    if (!cam) camera = cam = Camera::main();
    const glm::vec2 centre = cam ? cam->worldToScreen(position()) : glm::vec2(0.0f);
    touchAngle = angleAround(centre, glm::vec2(Finger::position()), isRightSide);
}

void Spinner::onFrame() {
    if (!isRun) return;
    if (world().time().scale == 0.0f) {
        wasPaused = true;
        return;
    }
    BarSpinGameScript* b = bar.tryGet();
    if (!b) return;

    Finger::State state = Finger::state();
    // The first position after a pause only takes the reference: the finger may have moved over the pause menu.
    if (wasPaused && (state == Finger::State::MOVED || state == Finger::State::STATIONARY))
        state = Finger::State::BEGAN;
    wasPaused = false;
    switch (state) {
        case Finger::State::MOVED:
            readFinger();
            // The angle jumps between 0 and 360 at the top. Going counter-clockwise from 355 to 5
            // would otherwise look like 350 clockwise degrees and add 10.5 at a rise of 0.03.
            if (isRightSide != isLastSideRight) {
                lastAngle = touchAngle;
            } else if (lastAngle - touchAngle > 0.0f) {
                // Clockwise lowers the angle: from 200 to 190 at 0.03 adds 0.3. The reference
                // moves only on a gain, so going back to 200 and again to 190 earns nothing.
                b->CurrentValue += increaseFactor * (lastAngle - touchAngle);
                lastAngle = touchAngle;
            }
            isLastSideRight = isRightSide;
            break;
        case Finger::State::BEGAN:
            readFinger();
            lastAngle = touchAngle;
            isLastSideRight = isRightSide;
            break;
        case Finger::State::STATIONARY: break;
        // With no finger down the point turns clockwise by itself, 5 degrees a frame at a bar of
        // 50. The next touch takes a fresh reference, so this turning never counts as gain.
        default: lastAngle -= b->CurrentValue / 10.0f; break;
    }

    if (b->CurrentValue <= 0.0f) {
        b->CurrentValue = 0.0f;
        // Cleared before the message goes out, so the outcome is sent once.
        isRun = false;
        if (Object* game = object().parent()) game->send("GameOver");
        return;
    }
    if (b->CurrentValue >= 100.0f) {
        isRun = false;
        if (Object* game = object().parent()) game->send("SuperAttack");
        return;
    }
    // Drained after both tests, so a bar that reaches 100 in this frame wins before it can lose
    // any. From 50, a drain of 0.1 empties it in about 500 frames without input.
    b->CurrentValue -= decreaseFactor;

    // The added 0.01 keeps the animator moving when the bar is almost empty.
    if (Animator* anim = bgAnim.tryGet()) anim->speed = b->CurrentValue / 100.0f + 0.01f;
    SetLightAlpha(b->CurrentValue / 100.0f);
    RotatePoint(lastAngle);
}

void Spinner::ResetSpinner() {
    SetLightAlpha(1.0f);
    if (Object* point = spinPointContainer.tryGet()) point->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    if (BarSpinGameScript* b = bar.tryGet()) b->ResetBar(50.0f);
    touchAngle = lastAngle = 0.0f;
}

// Between 0 and 100 the bar gives 0.5 to 1.5; a missing bar counts as 50, which gives 1.0.
float Spinner::GetEffectivenes() const {
    const BarSpinGameScript* b = bar.tryGet();
    return (b ? b->CurrentValue : 50.0f) / 100.0f + 0.5f;
}

void Spinner::SetLightAlpha(float value) {
    if (SpriteRenderer* light = bgLightRenderer.tryGet()) light->color = colorLight.withAlpha(value);
}

void Spinner::RotatePoint(float angle) {
    Object* point = spinPointContainer.tryGet();
    if (!point) return;
    const glm::quat target = glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f));
    // Half of the remaining turn is made per call, so a gap of 40 degrees shrinks to 20, then 10.
    // slerp takes the shorter way round, so passing from 0 to 360 causes no full swing.
    point->transform().setRotation(glm::slerp(point->transform().rotation(), target, 0.5f));
}

}  // namespace zarn
