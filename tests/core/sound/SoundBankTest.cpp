/*
 * Checks the sound names against their enum values, then loads the game's real bank through the
 * manager and compares its two tables with the list of names. The fixture rebuilds the world over
 * the shipped assets, and the last step listens through the loopback device, so a table entry is
 * also shown to reach the output.
 */
#include <gtest/gtest.h>

#include <set>

#include "SoundFixture.h"

namespace zarn::test {
namespace {

TEST(SoundNamesTest, EachNameSitsAtItsValue) {
    ASSERT_EQ(enumNames<SoundNames>.size(), static_cast<std::size_t>(soundNamesCount));
    // With the size check above, this leaves no value missing or doubled.
    for (int value = 0; value < soundNamesCount; ++value)
        EXPECT_EQ(static_cast<int>(enumNames<SoundNames>[static_cast<std::size_t>(value)].second), value);
    EXPECT_EQ(soundName(SoundNames::VekkRoar), "VekkRoar");
    EXPECT_EQ(soundName(SoundNames::runnerSceneMusic_1), "runnerSceneMusic_1");
    EXPECT_EQ(soundName(SoundNames::Fanfar), "Fanfar");
}

/// The game's own bank and clips, over the test's manager template.
class GameSoundBank : public SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        assets_ = std::make_unique<Assets>(std::vector<std::filesystem::path>{root_, ZARN_ASSETS_DIR});
        world_ = std::make_unique<World>(*assets_);
    }
};

TEST_F(GameSoundBank, MapsEveryNameToAClipOfItsKind) {
    GameManagerScript& manager = loadedManager();
    EXPECT_TRUE(errors().empty());
    // The two sizes and the lookup in the loop together pin each table to exactly its own names.
    const std::set<SoundNames> music{SoundNames::menuMusic_1, SoundNames::runnerSceneMusic_1, SoundNames::Music2,
                                     SoundNames::VSMusic_1, SoundNames::CaveMusic_1};
    EXPECT_EQ(manager.AudioMusicsTable.size(), music.size());
    EXPECT_EQ(manager.AudioEffectsTable.size() + manager.AudioMusicsTable.size(),
              static_cast<std::size_t>(soundNamesCount));
    for (int value = 0; value < soundNamesCount; ++value) {
        const auto name = static_cast<SoundNames>(value);
        SCOPED_TRACE(soundName(name));
        const auto& table = music.contains(name) ? manager.AudioMusicsTable : manager.AudioEffectsTable;
        ASSERT_TRUE(table.contains(name));
        EXPECT_GT(table.at(name).length(), 0.05f);
    }
    // The music channel takes its tracks from the music table, so a menu's track is heard.
    manager.PlayMusic(SoundNames::menuMusic_1, true);
    // The pitch of a real track is not known here, so the peak is measured instead of a tone.
    std::vector<float> mix = listen(0.5);
    float peak = 0;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.01f);
}

}  // namespace
}  // namespace zarn::test
