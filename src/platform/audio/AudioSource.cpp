/*
 * Plays a component's clip through one of two paths: a Voice for clips held in memory, or a
 * MusicStream for streamed ones, while one-shots go through the voice in both cases. The voice is
 * made on first use and holds the current clip even when the stream plays it, so playFrom() asks
 * the voice which path to take. The public fields are pushed to both by apply() before playback
 * starts.
 */
#include "platform/audio/AudioSource.h"

#include <fmt/format.h>

#include "platform/content/Assets.h"

namespace zarn {

bool Codec<SoundRef>::parse(std::string_view text, SoundRef& out, LoadContext& ctx) {
    // The result is true even for a sound that is not found; that error goes to the context. Empty
    // text clears the reference.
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
    // This class reads the clip field here only, when the voice is made; afterwards setClip()
    // changes the voice's clip and leaves the field alone.
    if (!voice_) {
        voice_ = Audio::exists() ? std::make_unique<Voice>(Audio::current().device()) : std::make_unique<Voice>();
        voice_->setClip(clip.clip());
        apply();
    }
    return *voice_;
}

// Dereferences voice_ unchecked, so voice() must have run first.
void AudioSource::apply() {
    voice_->setVolume(volume);
    voice_->setPitch(pitch);
    voice_->setLoop(loop);
    voice_->setIgnoresPause(ignorePause);
    voice_->setPositional(positional);
    if (stream_) {
        stream_->setVolume(volume);
        stream_->setPitch(pitch);
        stream_->setLoop(loop);
    }
}

void AudioSource::play() { playFrom(0.0f); }

void AudioSource::playFrom(float seconds) {
    voice();
    const SoundClip& current = voice_->clip();
    if (current.streamed()) {
        // The stream is opened at the first play and kept while the clip stays, so that a replay opens nothing.
        if (!stream_ && Audio::exists()) stream_ = Audio::current().music(current);
        apply();
        if (stream_) stream_->play(seconds);
        return;
    }
    apply();
    voice_->playFrom(seconds);
}

void AudioSource::stop() {
    // Tests voice_ rather than calling voice(), so disabling a source that never played creates
    // nothing.
    if (voice_) voice_->stop();
    if (stream_) stream_->stop();
}

void AudioSource::pause() {
    voice().pause();
    if (stream_) stream_->pause();
}

void AudioSource::resume() {
    voice().resume();
    if (stream_) stream_->resume();
}

bool AudioSource::isPlaying() const { return (voice_ && voice_->isPlaying()) || (stream_ && stream_->isPlaying()); }

void AudioSource::playOneShot(const SoundClip& oneShot, float volumeScale) {
    voice();
    apply();
    voice_->playOneShot(oneShot, volumeScale);
}

void AudioSource::setClip(SoundClip c) {
    Voice& v = voice();
    if (stream_) {
        stream_->stop();
        // Compared before the move below, while the voice still holds the old clip. A clip from
        // the same file keeps its stream.
        if (c.file() != v.clip().file()) stream_.reset();
    }
    v.setClip(std::move(c));
}

void AudioSource::setVolume(float v) {
    volume = v;
    voice().setVolume(v);
    if (stream_) stream_->setVolume(v);
}

void AudioSource::setPitch(float p) {
    pitch = p;
    voice().setPitch(p);
    if (stream_) stream_->setPitch(p);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onLateFrame() {
    if (voice_ && positional) voice_->setPosition(glm::vec2(position()));
}

}  // namespace zarn
