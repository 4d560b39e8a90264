#pragma once

#include "platform/system/Addresses.h"
#include "platform/system/Analytics.h"
#include "platform/system/AppControl.h"
#include "platform/system/Clock.h"
#include "platform/system/HttpClient.h"
#include "platform/system/LinkOpener.h"
#include "platform/system/Random.h"
#include "platform/system/Reachability.h"

namespace zarn {

/// Everything of the outside world the platform and the game use, handed in by whoever starts them: the game's
/// main() passes the real services, the playtest driver a virtual clock, fixed seeds and recording fakes, and both
/// run the same code on top. The services are owned by the starter and must outlive every user.
struct SystemServices {
    Clock& clock;
    Random& gameRandom;      ///< draws of game rules
    Random& particleRandom;  ///< draws of particle effects only
    HttpClient& http;
    LinkOpener& links;
    Analytics& analytics;
    const Addresses& addresses;
    const Reachability& reachability;
    AppControl& app;
};

}  // namespace zarn
