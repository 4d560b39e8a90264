/*
 * Finds sound files by resource path and hands out loaded clips, streamed clips and music streams
 * for the one audio service. Loaded clips go through Assets, which calls back into
 * SoundAsset::load(), and that needs the service to exist for its device. Music streams are held
 * weakly and updated at the end of each frame.
 */
#include "platform/audio/Audio.h"

#include <spdlog/spdlog.h>
#include <stdexcept>

#include "platform/content/Assets.h"

namespace zarn {

namespace {
Audio* currentAudio = nullptr;

std::optional<std::filesystem::path> soundFile(const Assets& assets, const std::string& resourcePath) {
    // An .ogg wins when both files exist.
    if (auto ogg = assets.locate(resourcePath, ".ogg")) return ogg;
    return assets.locate(resourcePath, ".wav");
}
}  // namespace

Audio::Audio(AudioDevice device, Assets& assets) : device_(std::move(device)), assets_(assets) {
    // Throwing before the assignment leaves the first service registered, since the destructor
    // does not run for an object whose constructor threw.
    if (currentAudio) throw std::logic_error("only one audio service may exist at a time");
    currentAudio = this;
}

Audio::~Audio() { currentAudio = nullptr; }

Audio& Audio::current() {
    if (!currentAudio) throw std::logic_error("no audio service exists");
    return *currentAudio;
}

bool Audio::exists() { return currentAudio != nullptr; }

std::shared_ptr<SoundAsset> SoundAsset::load(Assets& assets, const std::string& resourcePath) {
    auto file = soundFile(assets, resourcePath);
    if (!file) {
        spdlog::error("no sound at \"{}\"", resourcePath);
        return nullptr;
    }
    auto asset = std::make_shared<SoundAsset>();
    asset->clip = SoundClip::load(Audio::current().device(), *file);
    return asset;
}

SoundClip Audio::clip(const std::string& resourcePath) {
    auto asset = assets_.load<SoundAsset>(resourcePath);
    return asset ? asset->clip : SoundClip();
}

SoundClip Audio::track(const std::string& resourcePath) {
    auto file = soundFile(assets_, resourcePath);
    if (!file) {
        spdlog::error("no sound at \"{}\"", resourcePath);
        return SoundClip();
    }
    return SoundClip::stream(device_, *file);
}

std::shared_ptr<MusicStream> Audio::music(const SoundClip& track) {
    // The empty stream is not added to streams_, so callers get a non-null pointer but nothing is
    // fed.
    if (!track.streamed()) return std::make_shared<MusicStream>();
    auto stream = std::make_shared<MusicStream>(MusicStream::open(device_, track.file()));
    streams_.push_back(stream);
    return stream;
}

std::shared_ptr<MusicStream> Audio::music(const std::string& resourcePath) {
    auto file = soundFile(assets_, resourcePath);
    if (!file) {
        spdlog::error("no music at \"{}\"", resourcePath);
        return std::make_shared<MusicStream>();
    }
    auto stream = std::make_shared<MusicStream>(MusicStream::open(device_, *file));
    streams_.push_back(stream);
    return stream;
}

void Audio::frameEnd(const Time&) {
    // Streams whose callers let go are dropped first; lock() then keeps each remaining one alive
    // through its update.
    std::erase_if(streams_, [](const std::weak_ptr<MusicStream>& s) { return s.expired(); });
    for (auto& weak : streams_)
        if (auto stream = weak.lock()) stream->update();
}

}  // namespace zarn
