/*
 * Draws a shuffle clip, plays it on the object's sound source and tells the caller how long the
 * move should last. currentClip links the two steps: getRandomSound() sets it and playSound()
 * reads it, so play a clip before drawing the next. A delayed play returns its length at once, and
 * a routine makes the sound later.
 */
#include "progression/lottery/AudioController.h"

#include "core/CoreServices.h"
#include "core/state/GameManagerScript.h"
#include "platform/scene/Schema.h"
#include "platform/system/SystemServices.h"

namespace zarn {

void AudioController::describe(Schema<AudioController>& s) {
    s.field("audioClip", &AudioController::audioClip).field("currentClip", &AudioController::currentClip);
}

SoundClip AudioController::getRandomSound() {
    const int count = static_cast<int>(audioClip.size());
    if (count == 0) return {};
    // An effect's draw: it comes from the particles' stream, so the shuffle never changes the prize drawn.
    int index = count == 1 ? 0 : CoreServices::current().system.particleRandom.range(0, count - 1);
    // The draw covers one index fewer than there are clips and steps over the last one played.
    // With three clips and clip 1 last, a draw of 0 stays 0 and a draw of 1 becomes 2.
    if (count > 1 && currentClip >= 0 && index >= currentClip) ++index;
    currentClip = index;
    return audioClip[static_cast<std::size_t>(index)].clip();
}

float AudioController::playSound(const SoundClip& clip, float delay) {
    if (delay > 0.0f) {
        start(playLater(clip, delay));
    } else {
        AudioSource& eggs = source();
        const GameManagerScript* manager = GameManagerScript::Instance();
        // Read at each play, so a changed setting counts from the next sound.
        eggs.setVolume(manager ? manager->settings.EffectsVolume : 1.0f);
        eggs.setClip(clip);
        eggs.play();
    }
    // The clip is the one getRandomSound chose last.
    const float length = clip.length();
    return currentClip == 1 ? length * 0.6f : length;
}

Routine AudioController::playLater(SoundClip clip, float delay) {
    co_await seconds(delay);
    playSound(clip, 0.0f);
}

bool AudioController::isPlaying() const {
    const AudioSource* eggs = object().get<AudioSource>();
    return eggs && eggs->isPlaying();
}

AudioSource& AudioController::source() {
    AudioSource* eggs = object().get<AudioSource>();
    return eggs ? *eggs : object().add<AudioSource>();
}

}  // namespace zarn
