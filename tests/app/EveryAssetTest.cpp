// Loads every scene, template, clip and controller the game ships, so that bad content fails here rather than
// in front of a player.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <pugixml.hpp>

#include "app/GameHost.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/Assets.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/World.h"
#include "platform/system/CurlHttpClient.h"
#include "platform/system/Reachability.h"
#include "platform/system/RecordingLinkOpener.h"

namespace zarn {
namespace {

class EveryAsset : public ::testing::Test {
protected:
    EveryAsset() {
        GameOptions options;
        options.dataFolder = std::filesystem::temp_directory_path() / ("zarn-every-asset-" + std::to_string(getpid()));
        options.contentRoots = {ZARN_BAKED_DIR};
        host = std::make_unique<GameHost>(options,
                                          GameServices{input, AudioDevice::openSilent(), http, links, reachability});
    }

    /// The root element's name of an XML asset, which tells what kind of asset it is.
    std::string kindOf(const std::string& resourcePath) {
        pugi::xml_document doc;
        doc.load_file(host->assets().locate(resourcePath, ".xml")->c_str());
        return doc.document_element().name();
    }

    ScriptedInputSource input;
    CurlHttpClient http;
    RecordingLinkOpener links;
    FixedReachability reachability{false};
    std::unique_ptr<GameHost> host;
};

TEST_F(EveryAsset, LoadsWithoutAnError) {
    int scenes = 0, templates = 0, animations = 0;
    for (const std::string& path : host->assets().list("", ".xml")) {
        SCOPED_TRACE(path);
        const std::string kind = kindOf(path);
        try {
            if (kind == "scene") {
                host->world().loadSceneNow(std::filesystem::path(path).filename().string());
                host->frame(1.0f / 60);
                ++scenes;
            } else if (kind == "object") {
                EXPECT_NE(host->assets().loadTemplate(path), nullptr);
                ++templates;
            } else if (kind == "clip") {
                EXPECT_NE(host->assets().load<AnimationClip>(path), nullptr);
                ++animations;
            } else if (kind == "controller") {
                EXPECT_NE(host->assets().load<AnimatorController>(path), nullptr);
                ++animations;
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    EXPECT_GT(scenes, 0);
    EXPECT_GT(templates, 0) << "the baked rigs are templates too";
    EXPECT_GT(animations, 0);
}

TEST_F(EveryAsset, TheFadersCurtainAndOverlayCoverEveryView) {
    // The run's camera keeps at least 9 units either side and 5.2 above and below its middle, so a narrow screen
    // sees more sky and ground than a wide one; every other scene keeps 5.2.
    Object& fader = *host->assets().loadTemplate("ScreenFader");
    for (const char* sprite : {"Top", "Bottom"}) {
        const Rect cover = fader.child(sprite)->get<SpriteRenderer>()->bounds();
        for (const float aspect : {5.0f / 4.0f, 4.0f / 3.0f, 16.0f / 9.0f, 21.0f / 9.0f}) {
            const float halfHeight = std::max(5.2f, 9.0f / aspect);
            const glm::vec2 half(aspect * halfHeight, halfHeight);
            EXPECT_TRUE(cover.min.x <= -half.x && cover.min.y <= -half.y && cover.max.x >= half.x &&
                        cover.max.y >= half.y)
                << sprite << " at an aspect of " << aspect;
        }
    }
}

}  // namespace
}  // namespace zarn
