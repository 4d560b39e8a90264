// What the game asks of the application through its switches is carried out by the frame loop: a texture size
// chosen in one frame is the size every picture loads at from the next.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "app/GameHost.h"
#include "core/CoreServices.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Texture.h"
#include "platform/system/CurlHttpClient.h"
#include "platform/system/Reachability.h"
#include "platform/system/RecordingLinkOpener.h"

namespace zarn {
namespace {

TEST(AppControl, TheTextureSizeTheGameChoosesIsTheOneTexturesLoadAtFromTheNextFrame) {
    ScriptedInputSource input;
    CurlHttpClient http;
    RecordingLinkOpener links;
    FixedReachability reachability{false};
    GameOptions options;
    options.dataFolder = std::filesystem::temp_directory_path() / ("zarn-app-control-" + std::to_string(getpid()));
    std::filesystem::remove_all(options.dataFolder);
    options.contentRoots = {ZARN_BAKED_DIR};
    {
        GameHost host(options, GameServices{input, AudioDevice::openSilent(), http, links, reachability});
        host.start();
        host.frame(1.0f / 60.0f);
        AppControl& app = CoreServices::current().system.app;
        for (TextureQuality quality : {TextureQuality::Half, TextureQuality::Full}) {
            app.setTextureQuality(quality);
            host.frame(1.0f / 60.0f);
            EXPECT_EQ(Texture::quality(), quality);
        }
    }
    std::filesystem::remove_all(options.dataFolder);
}

}  // namespace
}  // namespace zarn
