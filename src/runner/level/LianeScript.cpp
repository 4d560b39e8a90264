/*
 * Scrolls a pair of lianes by the camera's travel times speed, and reuses the pair instead of
 * making new ones. onStart places the group, keeps the lianes' first positions and starts a check
 * every 0.3 s. When the group has drifted out of range, the check moves it to a new place and
 * RandomLianes hangs both lianes anew.
 */
#include "runner/level/LianeScript.h"

#include "core/ui/InsideUnitSphere.h"
#include "platform/system/Random.h"
#include "runner/level/SceneryCamera.h"

namespace zarn {

void LianeScript::describe(Schema<LianeScript>& s) {
    s.field("speed", &LianeScript::speed)
        .field("tileWidth", &LianeScript::tileWidth)
        .field("liane1", &LianeScript::liane1)
        .field("liane2", &LianeScript::liane2)
        .method("RandomLianes", &LianeScript::RandomLianes);
}

void LianeScript::onStart() {
    Random& random = effectsRandom();
    transform().setLocalPosition(glm::vec3(random.range(0.0f, tileWidth), 7.0f, 0.0f));
    SceneryCamera::take(cameraTransform, lastCameraX);
    // Kept before RandomLianes moves them, so that its offsets start from the same place each time
    // and do not add up.
    if (liane1) liane1Start = liane1->transform().localPosition();
    if (liane2) liane2Start = liane2->transform().localPosition();
    RandomLianes();
    start("checkIfReset", checkRoutine());
}

void LianeScript::onFrame() {
    x_move = SceneryCamera::travel(cameraTransform, lastCameraX);
    transform().setLocalPosition(transform().localPosition() + glm::vec3(x_move * speed, 0.0f, 0.0f));
}

Routine LianeScript::checkRoutine() {
    for (;;) {
        co_await seconds(0.3f);
        checkIfReset();
    }
}

void LianeScript::checkIfReset() {
    const float x = transform().localPosition().x;
    // With tileWidth 10 the group stays while x is above -10 and at most 50; outside that it
    // returns at 1 plus 20 to 40.
    if (x > -tileWidth && x <= 5.0f * tileWidth) return;
    Random& random = effectsRandom();
    const float r = random.range(2.0f * tileWidth, 4.0f * tileWidth);
    transform().setLocalPosition(glm::vec3(1.0f + r, 7.0f, 0.0f));
    transform().setLocalEulerAngles(glm::vec3(0.0f, 180.0f * static_cast<float>(random.range(0, 2)), 0.0f));
    RandomLianes();
}

void LianeScript::RandomLianes() {
    Random& random = effectsRandom();
    auto hang = [&random](Ref<Object>& liane, const glm::vec3& from) {
        // The numbers are drawn before the null check, so a missing liane uses up as many as a
        // present one.
        const float a = random.range(-1.0f, 2.0f);
        const float b = random.range(-1.0f, 5.0f);
        const float turn = random.value() > 0.5f ? 90.0f : -90.0f;
        if (!liane) return;
        liane->transform().setLocalPosition(from + glm::vec3(a, b, 0.0f));
        liane->transform().setLocalEulerAngles(glm::vec3(0.0f, 0.0f, turn));
    };
    hang(liane1, liane1Start);
    hang(liane2, liane2Start);
}

}  // namespace zarn
