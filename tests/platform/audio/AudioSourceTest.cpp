#include "AudioFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Register.h"
#include "platform/content/Assets.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLoader.h"
#include "platform/scene/World.h"

namespace zarn::testing {

/// An AudioSource in a scene, heard through the loopback device.
class AudioSourceTest : public AudioTest {
protected:
    AudioSourceTest() { registerAudioComponents(); }
    Object& build(const std::string& xml) {
        world.assets().content().loadText(xml, "test.xml", world.activeScene());
        Object& made = *world.activeScene().roots().back();
        world.create(made);
        return made;
    }

    // The sound is written before the assets are indexed.
    bool written = !writeTones("Beep.wav", {{0.5, 440.0}}).empty();
    Assets assets{{folder_}};
    World world{assets};
    Audio audio{device_, assets};
};

TEST_F(AudioSourceTest, PlaysOnAwakeAndStopsWhenDisabled) {
    Object& o = build(R"(<object><AudioSource clip="beep" playOnAwake="true" volume="0.5"/></object>)");
    Mix playing = render(0.2, [&] { world.frame(1.0f / 60); });
    EXPECT_GT(playing.tone(440.0), 0.1f);
    o.get<AudioSource>()->setEnabled(false);
    Mix stopped = render(0.1, [&] { world.frame(1.0f / 60); });
    EXPECT_LT(stopped.slice(kGlide).rms(), 1e-3f);
}

TEST_F(AudioSourceTest, AMissingClipIsALocatedError) {
    try {
        build("<object>\n<AudioSource clip=\"Nothing\"/></object>");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("test.xml:2: no sound \"Nothing\""), std::string::npos) << e.what();
    }
}

}  // namespace zarn::testing
