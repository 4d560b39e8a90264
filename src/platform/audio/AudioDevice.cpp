/*
 * Forwards calls on the handle to the AudioCore it shares with clips, voices and streams, and
 * keeps no state of its own. The three factories differ only in the core they ask for, and the
 * kind is read back from that core's mode, so a real output or loopback that could not be opened
 * reports itself as silent.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioCore.h"

#include <algorithm>

namespace zarn {

AudioDevice AudioDevice::open(std::string_view deviceName, int maxSources) {
    return AudioDevice(AudioCore::openDevice(deviceName, maxSources));
}

AudioDevice AudioDevice::openLoopback(int sampleRate, int maxSources) {
    return AudioDevice(AudioCore::openLoopback(sampleRate, maxSources));
}

AudioDevice AudioDevice::openSilent() { return AudioDevice(AudioCore::openSilent("silence was asked for")); }

bool AudioDevice::isSilent() const { return core_->mode() == AudioCore::Mode::Silent; }
bool AudioDevice::isLoopback() const { return core_->mode() == AudioCore::Mode::Loopback; }
int AudioDevice::sampleRate() const { return core_->sampleRate(); }

std::vector<float> AudioDevice::render(int frames) {
    // Two floats a frame: 480 frames give 960 floats. A negative count is raised to 0 first, as
    // its conversion to size_t would ask for an enormous vector.
    std::vector<float> mix(2 * static_cast<std::size_t>(std::max(frames, 0)));
    core_->render(mix.data(), frames);
    return mix;
}

void AudioDevice::setPaused(bool paused) { core_->setPaused(paused); }
bool AudioDevice::isPaused() const { return core_->paused(); }
void AudioDevice::setSuspended(bool suspended) { core_->setSuspended(suspended); }
bool AudioDevice::isSuspended() const { return core_->suspended(); }
void AudioDevice::setListenerVolume(float gain) { core_->setListenerVolume(gain); }
float AudioDevice::listenerVolume() const { return core_->listenerVolume(); }
void AudioDevice::setListenerPosition(glm::vec2 position) { core_->setListenerPosition(position); }
glm::vec2 AudioDevice::listenerPosition() const { return core_->listenerPosition(); }

}  // namespace zarn
