#pragma once

#include <memory>
#include <string>

#include "platform/scene/Handle.h"
#include "platform/scene/Routine.h"

namespace zarn {

class Component;

/// The frame loop's record of one running routine (the outermost; awaited routines run inside it).
struct RoutineTask {
    std::shared_ptr<Anchor> owner;  ///< The owning component's anchor.
    const Component* ownerKey = nullptr;
    std::string name;
    Routine::Handle root;
    Routine::Handle leaf;  ///< The innermost routine, the one to resume.
    Wait wait;
    long long waitBegan = 0;
    bool finished = false;
    bool stopped = false;
    bool running = false;
};

}  // namespace zarn
