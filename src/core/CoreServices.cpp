/*
 * Keeps one process-wide pointer to the CoreServices built last: the constructor sets it, and
 * current() returns it or throws.
 */
#include "core/CoreServices.h"

#include <stdexcept>

namespace zarn {

namespace {
CoreServices* live = nullptr;
}

CoreServices::CoreServices(PreferencesStore& store_, SystemServices& system_) : store(store_), system(system_) {
    live = this;
}

CoreServices::~CoreServices() {
    // Destroying an older instance leaves a newer one registered.
    if (live == this) live = nullptr;
}

CoreServices& CoreServices::current() {
    if (!live) throw std::logic_error("no CoreServices: the game's starter makes one before the first scene");
    return *live;
}

bool CoreServices::exists() { return live != nullptr; }

}  // namespace zarn
