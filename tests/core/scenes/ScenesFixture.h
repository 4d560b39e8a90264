#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CoreFixture.h"
#include "core/scenes/ScreenFaderController.h"
#include "platform/audio/Audio.h"
#include "platform/audio/Register.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"

namespace zarn::test {

/// Keeps every analytics event, in order.
class RecordingAnalytics final : public Analytics {
public:
    void customEvent(std::string_view name, const AnalyticsData& data) override {
        events.emplace_back(std::string(name), data);
    }
    std::vector<std::pair<std::string, AnalyticsData>> events;
};

/// The core's world with physics and a silent sound service, analytics kept, and scenes written by the test: each
/// scene carries a camera with the fader, as the game's scenes do, and "LoadScene" is the game's loader.
class ScenesFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        registerRenderComponents();
        registerPhysicsComponents();
        registerAudioComponents();
        system_ = std::make_unique<SystemServices>(
            SystemServices{clock_, random_, particles_, http_, links_, recorded_, addresses_, reachability_, app_});
        openStore();
        write("Audio/Sounds.xml", R"(<object name="Sounds"/>)");
        scene("LoadScene", R"(<object name="Loader"><LoadAsyncController/></object>)");
    }
    void TearDown() override {
        CoreFixture::TearDown();
        physics_.reset();
        audio_.reset();
    }

    /// Writes Scenes/<name>.xml: a camera with the fader (clearing at the start unless told) and `objects`.
    void scene(const std::string& name, const std::string& objects, bool fadeAtStart = true) {
        write("Scenes/" + name + ".xml",
              "<scene><object name=\"Main Camera\" tag=\"MainCamera\" at=\"0 0 -10\"><Camera/>"
              "<object name=\"ScreenFader\"><ScreenFaderController spriteTop=\"Top\" spriteBottom=\"Bottom\" "
              "fadeAtStart=\"" +
                  std::string(fadeAtStart ? "true" : "false") +
                  "\"/><object name=\"Top\"><SpriteRenderer enabled=\"false\"/></object>"
                  "<object name=\"Bottom\"><SpriteRenderer enabled=\"false\"/></object></object></object>" +
                  objects + "</scene>");
    }
    /// Makes the world with its systems and opens a scene, as a start of the game there would.
    void open(const std::string& name) {
        if (!physics_) {
            physics_ = std::make_unique<Physics>();
            world().addSystem(*physics_);
            audio_ = std::make_unique<Audio>(AudioDevice::openSilent(), world().assets());
            world().addSystem(*audio_);
        }
        world().loadSceneNow(name);
    }
    std::string activeScene() { return world().activeScene().name(); }
    ScreenFaderController& fader() { return *world().findOfType<ScreenFaderController>(); }
    SpriteRenderer& top() { return *fader().spriteTop; }
    SpriteRenderer& bottom() { return *fader().spriteBottom; }
    /// Runs frames until `done` holds; the number of frames it took, or -1 after `limit`.
    template <class Done>
    int framesUntil(Done done, int limit = 600) {
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (done()) return n;
        }
        return -1;
    }

    RecordingAnalytics recorded_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Audio> audio_;
};

}  // namespace zarn::test
