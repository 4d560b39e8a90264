#include "app/GameHost.h"

#include "core/CoreServices.h"
#include "platform/storage/PreferencesStore.h"

#include <spdlog/spdlog.h>
#include <time.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>

#include "app/AssetRoots.h"
#include "app/RegisterComponents.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/audio/Audio.h"
#include "platform/content/Assets.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/render/Window.h"
#include "platform/scene/System.h"
#include "platform/scene/World.h"
#include "platform/system/DataFolder.h"
#include "platform/system/FileAnalytics.h"
#include "platform/system/SystemClock.h"
#include "platform/system/VirtualClock.h"
#include "progression/adverts/HouseAdPackage.h"

namespace zarn {

namespace {

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The particles' stream differs from the game's but follows from the same seed.
std::uint32_t particleSeed(std::uint32_t seed) { return seed ^ 0x9e3779b9u; }

}  // namespace

/// Stands on both sides of the drawing systems and adds up the CPU time between them.
class GameHost::DrawTimer {
public:
    class Mark final : public System {
    public:
        Mark(DrawTimer& timer, bool opening) : timer_(timer), opening_(opening) {}
        void draw(const Time&) override {
            if (opening_)
                timer_.began_ = threadCpuSeconds();
            else
                timer_.spent_ += threadCpuSeconds() - timer_.began_;
        }

    private:
        DrawTimer& timer_;
        bool opening_;
    };

    Mark opening{*this, true};
    Mark closing{*this, false};

    void reset() { spent_ = 0.0; }
    double spent() const { return spent_; }

private:
    double began_ = 0.0;
    double spent_ = 0.0;
};

GameHost::GameHost(GameOptions options, GameServices services)
    : options_(std::move(options)),
      outside_(services),
      audio_(services.audio),
      gameRandom_(options_.seed),
      particleRandom_(particleSeed(options_.seed)),
      app_(options_.input ? *options_.input == InputMode::Touch : services.input.hasTouchScreen()) {
#ifdef __GLIBC__
    // Pictures come and go with the scenes in blocks of megabytes. Left to itself, the allocator keeps such blocks
    // in its heap once the first has been freed, where the next scene's pictures then leave it ever more broken up;
    // blocks of their own go back to the system as soon as they are freed. Not below 16 MiB: the software renderer
    // takes and gives back blocks of several megabytes every frame, and fresh pages from the system for each of
    // them cost it a third of its frame rate. The smaller pictures' pages go back when a scene change trims the heap.
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
#endif
    registerAllComponents();
    const std::vector<std::filesystem::path> roots = AssetRoots::find(options_.contentRoots);
    for (const std::filesystem::path& root : roots) spdlog::info("content from {}", root.string());
    assets_ = std::make_unique<Assets>(roots);

    if (options_.startDate) {
        auto clock = std::make_unique<VirtualClock>(*options_.startDate);
        virtualClock_ = clock.get();
        clock_ = std::move(clock);
    } else {
        clock_ = std::make_unique<SystemClock>();
    }
    DataFolder data(options_.dataFolder);
    data.ensureExists();
    analytics_ = std::make_unique<FileAnalytics>(options_.dataFolder / "analytics.jsonl", *clock_);
    if (auto file = assets_->locate("Config/Addresses", ".xml"))
        addresses_ = Addresses::load(*file);
    else
        spdlog::warn("no addresses file (Config/Addresses.xml): no outside page can be opened");
    system_ = std::make_unique<SystemServices>(SystemServices{*clock_, gameRandom_, particleRandom_, outside_.http,
                                                              outside_.links, *analytics_, addresses_,
                                                              outside_.reachability, app_});
    store_ = std::make_unique<PreferencesStore>(options_.dataFolder);
    core_ = std::make_unique<CoreServices>(*store_, *system_);
    core_->adverts = options_.adverts;

    input_ = std::make_unique<Input>(outside_.input, inputMode());
    physics_ = std::make_unique<Physics>();
    animation_ = std::make_unique<AnimationSystem>();
    // The frame rate is kept by the frame loop's own pacing, not by the display's refresh, which may not be 60.
    renderer_ = outside_.window ? std::make_unique<Renderer>(*outside_.window, false)
                                : std::make_unique<Renderer>(options_.windowSize);
    // Particles follow the game's seed, and each game starts their stream afresh.
    ParticleSystem::useRandom(particleRandom_);
    sound_ = std::make_unique<Audio>(audio_, *assets_);
    drawTimer_ = std::make_unique<DrawTimer>();
    world_ = std::make_unique<World>(*assets_);
    // The world decides the order of a frame's phases; within a phase the systems run in this order. Animation
    // moves objects before physics sets the drawing offsets of its bodies, and both before drawing.
    world_->addSystem(*input_);
    world_->addSystem(*animation_);
    world_->addSystem(*physics_);
    world_->addSystem(drawTimer_->opening);
    world_->addSystem(*renderer_);
    world_->addSystem(drawTimer_->closing);
    world_->addSystem(*sound_);
}

GameHost::~GameHost() {
    // The world goes first: its objects let go of what they hold in the systems.
    world_.reset();
    ParticleSystem::forgetRandom();
}

InputMode GameHost::inputMode() const { return app_.touchSupported() ? InputMode::Touch : InputMode::Keys; }

Clock& GameHost::clock() { return *clock_; }

bool GameHost::drawing() const { return outside_.window && renderer_->drawing(); }

void GameHost::start(const std::string& scene) { world_->loadSceneNow(scene); }

void GameHost::handleApplicationEvents() {
    for (const InputEvent& e : input_->pump()) {
        switch (e.kind) {
            case InputEvent::Kind::Paused: pause(true); break;
            case InputEvent::Kind::Resumed: pause(false); break;
            case InputEvent::Kind::Quit: requestQuit(); break;
            default: break;
        }
    }
}

void GameHost::applyAppControl() {
    if (Texture::quality() != app_.textureQuality()) Texture::setQuality(app_.textureQuality());
    if (outside_.window) outside_.window->setScreenSaver(app_.screenSleep() == ScreenSleep::SystemSetting);
}

void GameHost::frame(float dt) {
    handleApplicationEvents();
    applyAppControl();
    // Sound follows the pause whoever began it: the application going behind, or an advert.
    if (audio_.isSuspended() != paused()) audio_.setSuspended(paused());
    if (paused()) {
        suspendedFrame(dt);
        return;
    }
    const double began = threadCpuSeconds();
    drawTimer_->reset();
    if (virtualClock_) virtualClock_->advance(dt);
    world_->frame(dt);
    outside_.http.poll();
    lastLogic_ = threadCpuSeconds() - began - drawTimer_->spent();
}

void GameHost::suspendedFrame(float dt) {
    // Under an advert only the advert runs, on real time: it reads the player's input and is drawn again.
    HouseAdPackage* advert = HouseAdPackage::current();
    if (minimised_ || !advertShowing()) return;
    suspendedTime_.unscaledDelta = std::min(dt, Time::maxFrame);
    suspendedTime_.delta = 0.0f;
    suspendedTime_.scale = 0.0f;
    input_->frameStart(suspendedTime_);
    advert->suspendedFrame(suspendedTime_.unscaledDelta);
    if (paused() && outside_.window) renderer_->redraw();
}

void GameHost::pause(bool paused) {
    minimised_ = paused;
    // Coming back to an advert that is still up goes back to the advert, not to the game.
    if (!paused && advertShowing()) return;
    if (paused == world_->applicationPaused()) return;
    audio_.setSuspended(paused);
    world_->pauseApplication(paused);
}

bool GameHost::advertShowing() const {
    const HouseAdPackage* advert = HouseAdPackage::current();
    return advert && advert->showing();
}

bool GameHost::paused() const { return world_->applicationPaused(); }

void GameHost::requestQuit() { app_.requestQuit(); }

bool GameHost::quitRequested() const { return app_.quitRequested(); }

}  // namespace zarn
