#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/input/InputSource.h"
#include "platform/system/HttpClient.h"
#include "platform/system/LinkOpener.h"
#include "platform/system/Reachability.h"

namespace zarn {

class Window;

/// What the program that starts the game hands it from the outside world: the real devices for `zarn`, scripted
/// and silent stand-ins for the playtest driver. Everything here must outlive the GameHost it is given to.
struct GameServices {
    InputSource& input;
    AudioDevice audio;  ///< A handle; the host keeps a copy.
    HttpClient& http;
    LinkOpener& links;
    const Reachability& reachability;
    /// The window to draw on; none: the game draws nothing (but knows what would be in view).
    Window* window = nullptr;
};

}  // namespace zarn
