#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class ParticleSystem;
class TextRenderer;

/// The score panel of a win or game-over dialog: it counts the run's score, time and meat up from 0 in about a
/// second of real time (so it runs while the game is paused), and on a win panel then lights up to three canines,
/// half a second apart, each with a fanfare and a burst of stars. Every activation of the dialog resets it;
/// ShowScore starts one count. It changes no game state.
class ScoreDialogScript final : public Component {
public:
    static void describe(Schema<ScoreDialogScript>& s);

    /// Starts the count-up to `score` (shown as at least 10), `time` (seconds) and `thighsCount` (meat pieces), then
    /// lights `teeths` canines (held to 0..3) on a win panel. Call it after activating the dialog.
    void ShowScore(float score, float time, float thighsCount, int teeths);

    Ref<TextRenderer> scoreText;
    Ref<TextRenderer> timeText;
    Ref<TextRenderer> thighText;
    /// The win title; when not set it is looked up as the child "Texts/TitleText".
    Ref<TextRenderer> titleText;
    float targetScore = 0.0f;
    float targetTime = 0.0f;
    float targetThighsCount = 0.0f;
    float score = 0.0f;
    float time = 0.0f;
    float thighsCount = 0.0f;
    int teethsCount = 0;  ///< canines still to light
    SpriteRef toothOff;
    SpriteRef toothOn;
    /// Parent of the canines: its children in order are canine 1, 2 and 3, each with a sprite renderer and a child
    /// "ToothStar" holding a particle system.
    Ref<Object> teeths;
    /// The panel belongs to a win dialog (title and canines); game-over panels have it off.
    bool winDialog = true;

private:
    void onEnable() override;
    Routine countUp();
    Routine ShowTooth(float delay, Ref<Object> item);
    Routine ShowStar(Ref<ParticleSystem> system, float timeleft);
    void writeCounters();
    TextRenderer* title();
};

}  // namespace zarn
