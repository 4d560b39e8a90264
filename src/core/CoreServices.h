#pragma once

namespace zarn {

class PreferencesStore;
struct SystemServices;

/// Which adverts the game may show: only those the player asks for (rewarded), every kind, or none.
enum class AdvertsMode { Rewarded, All, None };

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
    /// Which adverts the advertising layer offers; set by the starter from its options.
    AdvertsMode adverts = AdvertsMode::Rewarded;
};

}  // namespace zarn
