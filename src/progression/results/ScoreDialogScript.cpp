/*
 * Drives the counters and canines from coroutines that step on IndependentTime. Enabling zeroes
 * the values and resets the canines; ShowScore then stores the targets and starts countUp, which
 * rewrites the texts every frame until all three values equal their targets. On a win panel
 * countUp goes on to start one ShowTooth per earned canine, and that starts ShowStar for the
 * burst. teethsCount is shared between them: ShowScore sets it and countUp uses it up.
 */
#include "progression/results/ScoreDialogScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/input/IndependentTime.h"
#include "core/state/Constants.h"
#include "core/state/GameManagerScript.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace zarn {

namespace {

/// Rounds halves to the even neighbour, as the counters show them.
long roundEven(float value) { return std::lrint(value); }

/// Moves `value` towards `target` by `step`, never past it.
float approach(float value, float target, float step) {
    // The min and max land exactly on the target, which countUp relies on when it compares floats
    // with ==. For example 95 towards 100 by 10 gives min(100, 105) = 100.
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

void ScoreDialogScript::describe(Schema<ScoreDialogScript>& s) {
    s.field("scoreText", &ScoreDialogScript::scoreText)
        .field("timeText", &ScoreDialogScript::timeText)
        .field("thighText", &ScoreDialogScript::thighText)
        .field("titleText", &ScoreDialogScript::titleText)
        .field("toothOff", &ScoreDialogScript::toothOff)
        .field("toothOn", &ScoreDialogScript::toothOn)
        .field("teeths", &ScoreDialogScript::teeths)
        .field("winDialog", &ScoreDialogScript::winDialog);
}

TextRenderer* ScoreDialogScript::title() {
    // A title found by name is stored in the field, so the search runs only while the reference is
    // empty.
    if (!titleText.tryGet())
        if (Object* found = object().child("Texts/TitleText"))
            titleText = Ref<TextRenderer>(found->get<TextRenderer>());
    return titleText.tryGet();
}

void ScoreDialogScript::onEnable() {
    score = time = thighsCount = 0.0f;
    // The targets are cleared as well, so values passed to ShowScore before the dialog is enabled
    // would be lost.
    targetScore = targetTime = targetThighsCount = 0.0f;
    if (!winDialog) return;
    if (TextRenderer* text = title())
        text->text = "Level " + std::to_string(GameManagerScript::CurrentLevelNumber) + " COMPLETE";
    if (Object* parent = teeths.tryGet())
        for (const auto& tooth : parent->children()) {
            if (auto* renderer = tooth->get<SpriteRenderer>()) renderer->sprite = toothOff;
            // Stars cut short when the dialog closed last time must not come back lit.
            if (Object* star = tooth->child("ToothStar")) star->setActive(false);
        }
}

void ScoreDialogScript::ShowScore(float score_, float time_, float thighsCount_, int teeths_) {
    teethsCount = std::clamp(teeths_, 0, 3);
    targetScore = std::max(10.0f, score_);
    targetTime = time_;
    targetThighsCount = thighsCount_;
    // A second call replaces the count under way; otherwise two routines would move the same
    // values and reach the targets too fast.
    stop("countUp");
    start("countUp", countUp());
}

void ScoreDialogScript::writeCounters() {
    // Halves go to the even number: 12.5 reads 12 and 13.5 reads 14.
    if (TextRenderer* text = scoreText.tryGet()) text->text = "Score " + std::to_string(roundEven(score));
    if (TextRenderer* text = timeText.tryGet()) text->text = Constants::TimeToString(time);
    if (TextRenderer* text = thighText.tryGet()) text->text = std::to_string(roundEven(thighsCount));
}

Routine ScoreDialogScript::countUp() {
    score = time = thighsCount = 0.0f;
    // Each counter reaches its target after about a second, however large the target.
    const float scoreRate = std::max(10.0f, targetScore);
    // The rate is the target itself, so a time of 120 rises by 120 per second. The floor ends
    // small counts sooner: 0.5 at a rate of 1 takes half a second.
    const float timeRate = std::max(1.0f, targetTime);
    const float thighRate = std::max(0.1f, targetThighsCount);
    co_await nextFrame();
    for (;;) {
        const float dt = IndependentTime::deltaTime;
        score = approach(score, targetScore, scoreRate * dt);
        time = approach(time, targetTime, timeRate * dt);
        thighsCount = approach(thighsCount, targetThighsCount, thighRate * dt);
        writeCounters();
        // The slowest counter decides when the count ends, and the canines wait for it.
        if (score == targetScore && time == targetTime && thighsCount == targetThighsCount) break;
        co_await nextFrame();
    }
    if (!winDialog) co_return;
    float delay = 0.0f;
    if (Object* parent = teeths.tryGet())
        for (const auto& tooth : parent->children()) {
            // With teethsCount at 2 and three children, the first two light up and the third keeps
            // toothOff.
            if (teethsCount <= 0) break;
            // The routines run side by side with delays of 0, 0.5 and 1 s, all counted from this
            // frame. The canine is passed as a Ref because it may be gone when its delay is over.
            start(ShowTooth(delay, tooth->self()));
            --teethsCount;
            delay += 0.5f;
        }
}

Routine ScoreDialogScript::ShowTooth(float delay, Ref<Object> item) {
    // Real time, the first frame's included, so that canines light while the game stands still.
    float waited = 0.0f;
    for (;;) {
        // Adding before the test lets a delay of 0 pass at once, without waiting a frame.
        waited += IndependentTime::deltaTime;
        if (waited >= delay) break;
        co_await nextFrame();
    }
    Object* tooth = item.tryGet();
    if (!tooth) co_return;
    if (auto* renderer = tooth->get<SpriteRenderer>()) renderer->sprite = toothOn;
    if (Object* star = tooth->child("ToothStar"))
        if (auto* system = star->get<ParticleSystem>()) {
            // The star object rests switched off between bursts (onEnable and ShowStar see to
            // that), so it must be switched on before it plays.
            star->setActive(true);
            system->play();
            start(ShowStar(Ref<ParticleSystem>(system), 0.6f));
        }
    GameManagerScript* manager = GameManagerScript::Instance();
    if (manager && manager->soundsLoaded) manager->PlayPauseSoundEffect(SoundNames::Fanfar);
}

Routine ScoreDialogScript::ShowStar(Ref<ParticleSystem> system, float timeleft) {
    for (;;) {
        // Resolved again on every pass, as the star may be destroyed between two frames.
        ParticleSystem* stars = system.tryGet();
        if (!stars) co_return;
        timeleft -= IndependentTime::deltaTime;
        // The frame that uses up the time is not simulated any more; the star is hidden in it
        // instead.
        if (timeleft <= 0.0f) break;
        // Stepped by hand on real time: the game's clock stands still under the dialog.
        stars->simulate(IndependentTime::deltaTime, true);
        co_await nextFrame();
    }
    if (ParticleSystem* stars = system.tryGet()) stars->object().setActive(false);
}

}  // namespace zarn
