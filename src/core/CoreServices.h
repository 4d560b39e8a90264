#pragma once

namespace zarn {

class PreferencesStore;
struct SystemServices;

/// What the game's core reaches of the outside world: the player's preferences store and the system services
/// (clock, randomness, reachability, application switches...). The program that starts the game (or a test)
/// makes one after the store and the services and before the first scene; it must outlive the world. Components
/// reach it through CoreServices::current().
class CoreServices {
public:
    CoreServices(PreferencesStore& store, SystemServices& system);
    ~CoreServices();
    CoreServices(const CoreServices&) = delete;
    CoreServices& operator=(const CoreServices&) = delete;

    /// The one that lives now; throws std::logic_error when there is none.
    static CoreServices& current();
    static bool exists();

    PreferencesStore& store;
    SystemServices& system;
};

}  // namespace zarn
