/*
 * Registers AudioSource with ComponentType under the string "AudioSource".
 */
#include "platform/audio/Register.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/ComponentType.h"

namespace zarn {

void registerAudioComponents() { ComponentType::add<AudioSource>("AudioSource"); }

}  // namespace zarn
