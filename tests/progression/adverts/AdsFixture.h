#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "LoopbackServer.h"
#include "core/scenes/IAdsManager.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/system/CurlHttpClient.h"
#include "progression/Register.h"
#include "progression/adverts/AdsManager.h"
#include "progression/adverts/GDPRPopUp.h"
#include "progression/adverts/HouseAdPackage.h"

namespace zarn::test {

/// Notes the application's pauses and resumes, and the frames it runs.
class PauseProbe final : public Component {
public:
    static void describe(Schema<PauseProbe>&) {}
    std::vector<bool> pauses;
    int frames = 0;

private:
    void onApplicationPause(bool paused) override { pauses.push_back(paused); }
    void onFrame() override { ++frames; }
};

/// The advertising layer in an empty scene, with real HTTP and a consent address the test sets, plain stand-ins
/// for the advert card and the consent popup, and a probe that hears the application's pauses.
class AdsFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        registerRenderComponents();
        registerPhysicsComponents();
        registerProgressionComponents();
        ComponentType::add<PauseProbe>("PauseProbe");
        write("Ads/AdvertCard.xml", R"(<object name="AdvertCard"><AdvertCard countdown="Countdown"/>
            <object name="Countdown"><TextRenderer/></object></object>)");
        write("Prefabs/GDPRPopUp.xml", R"(<object name="GDPRPopUp"><GDPRPopUp/></object>)");
        write("Scenes/Empty.xml", R"(<scene><object name="Probe"><PauseProbe/></object></scene>)");
        consentAddress("");
    }
    void TearDown() override { CoreFixture::TearDown(); }

    /// Sets the consent check's address (the services are made anew on the same store file).
    void consentAddress(const std::string& url) {
        addresses_ = Addresses::parse("<Addresses><Address key=\"ConsentCheckUrl\" url=\"" + url + "\"/></Addresses>",
                                      "test addresses");
        system_ = std::make_unique<SystemServices>(
            SystemServices{clock_, random_, particles_, curl_, links_, analytics_, addresses_, reachability_, app_});
        openStore();
    }
    /// Opens the empty scene and makes the layer with adverts of `mode`.
    AdsManager& ads(AdvertsMode mode = AdvertsMode::Rewarded) {
        CoreServices::current().adverts = mode;
        world().loadSceneNow("Empty");
        return *dynamic_cast<AdsManager*>(IAdsManager::Instance());
    }
    /// Frames of `dt` seconds, each followed by the HTTP poll, as the game's host runs them.
    void step(int n = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) {
            frames(1, dt);
            curl_.poll();
        }
    }
    GDPRPopUp* popup() { return world().findOfType<GDPRPopUp>(); }
    PauseProbe& probe() { return *world().find("Probe")->get<PauseProbe>(); }
    HouseAdPackage& house() { return *HouseAdPackage::current(); }

    CurlHttpClient curl_;
};

}  // namespace zarn::test
