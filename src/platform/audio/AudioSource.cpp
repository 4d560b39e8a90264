#include "platform/audio/AudioSource.h"

#include <fmt/format.h>

#include "platform/content/Assets.h"

namespace zarn {

bool Codec<SoundRef>::parse(std::string_view text, SoundRef& out, LoadContext& ctx) {
    if (text.empty()) return out.asset.reset(), true;
    if (!Audio::exists()) return true;  // content checked without a sound service
    out.asset = ctx.assets().load<SoundAsset>(std::string(text));
    if (!out.asset) ctx.error(fmt::format("no sound \"{}\"", text));
    return true;
}

std::string Codec<SoundRef>::print(const SoundRef& v) { return v ? fmt::format("{}s", v.clip().length()) : ""; }

void AudioSource::describe(Schema<AudioSource>& s) {
    s.field("clip", &AudioSource::clip).field("volume", &AudioSource::volume).field("pitch", &AudioSource::pitch);
    s.field("loop", &AudioSource::loop).field("playOnAwake", &AudioSource::playOnAwake);
    s.field("ignorePause", &AudioSource::ignorePause).field("positional", &AudioSource::positional);
    s.method("Play", &AudioSource::play).method("Stop", &AudioSource::stop);
}

Voice& AudioSource::voice() {
    if (!voice_) {
        voice_ = Audio::exists() ? std::make_unique<Voice>(Audio::current().device()) : std::make_unique<Voice>();
        voice_->setClip(clip.clip());
        apply();
    }
    return *voice_;
}

void AudioSource::apply() {
    voice_->setVolume(volume);
    voice_->setPitch(pitch);
    voice_->setLoop(loop);
    voice_->setIgnoresPause(ignorePause);
    voice_->setPositional(positional);
}

void AudioSource::play() { playFrom(0.0f); }

void AudioSource::playFrom(float seconds) {
    voice();
    apply();
    voice_->playFrom(seconds);
}

void AudioSource::stop() {
    if (voice_) voice_->stop();
}

void AudioSource::playOneShot(const SoundClip& oneShot, float volumeScale) {
    voice();
    apply();
    voice_->playOneShot(oneShot, volumeScale);
}

void AudioSource::setClip(SoundClip c) { voice().setClip(std::move(c)); }

void AudioSource::setVolume(float v) {
    volume = v;
    voice().setVolume(v);
}

void AudioSource::setPitch(float p) {
    pitch = p;
    voice().setPitch(p);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onLateFrame() {
    if (voice_ && positional) voice_->setPosition(glm::vec2(position()));
}

}  // namespace zarn
