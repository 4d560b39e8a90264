/*
 * Checks how controls map to key codes and how a bound key reaches the game as pressed, held or
 * released. The first tests need only a Settings object. The fixture adds the rest of the path: a
 * scripted source feeds Input, which runs as a world system, so a key event shows in Settings
 * after the next frame.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInputSource.h"

namespace zarn::test {
namespace {

using Controls = Settings::ControlsNames;

TEST(SettingsKeys, ResettingBringsBackTheDefaultKeysAfterEveryRebind) {
    Settings settings;
    // Two rounds are needed: the first rebinds the map a new object starts with, the second the
    // one resetControls put in. If that were the shared default table itself, writing Q would
    // spoil the defaults.
    for (KeyCode rebound : {KeyCode::W, KeyCode::Q}) {
        settings.ControlsKeyCodes()[static_cast<int>(Controls::Jump)] = rebound;
        EXPECT_EQ(settings.GetControlKeyCode(Controls::Jump), rebound);
        settings.resetControls();
        EXPECT_EQ(settings.GetControlKeyCode(Controls::Jump), KeyCode::UpArrow);
    }
    EXPECT_EQ(Settings::defaultKeys()[0], KeyCode::UpArrow);
    const struct {
        Controls control;
        KeyCode key;
        int code;
    } defaults[] = {{Controls::Jump, KeyCode::UpArrow, 273},   {Controls::Down, KeyCode::DownArrow, 274},
                    {Controls::Slow, KeyCode::LeftArrow, 276}, {Controls::Crouch, KeyCode::C, 99},
                    {Controls::Attack, KeyCode::Space, 32},    {Controls::Indestructibility, KeyCode::Z, 122},
                    {Controls::TimeSlow, KeyCode::Slash, 47}};
    for (const auto& d : defaults) {
        EXPECT_EQ(settings.GetControlKeyCode(d.control), d.key);
        EXPECT_EQ(static_cast<int>(d.key), d.code);
    }
}

TEST(SettingsKeys, AMissingKeyMapReadsAsTheDefaults) {
    Settings settings;
    settings.setControlsKeyCodes({});
    EXPECT_EQ(settings.GetControlKeyCode(Controls::Attack), KeyCode::Space);
    EXPECT_EQ(settings.ControlsKeyCodes().size(), 7u);
}

class SettingsInput : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        input_ = std::make_unique<Input>(source_, InputMode::Keys);
        world().addSystem(*input_);
    }
    void TearDown() override {
        // The world was handed a reference to input_, so the base teardown runs while that object
        // still exists.
        CoreFixture::TearDown();
        input_.reset();
    }
    ScriptedInputSource source_;
    std::unique_ptr<Input> input_;
};

TEST_F(SettingsInput, AControlFollowsTheKeyItIsBoundTo) {
    Settings settings;
    settings.ControlsKeyCodes()[static_cast<int>(Controls::Jump)] = KeyCode::W;
    // The up arrow stays down for the whole test, so Jump can only be answering to W.
    source_.keyDown(KeyCode::UpArrow);
    frames(1);
    EXPECT_FALSE(settings.GetKeyDown(Controls::Jump));
    source_.keyDown(KeyCode::W);
    frames(1);
    EXPECT_TRUE(settings.GetKeyDown(Controls::Jump));
    EXPECT_TRUE(settings.GetKey(Controls::Jump));
    EXPECT_FALSE(settings.GetKeyDown(Controls::Down));
    source_.keyUp(KeyCode::W);
    frames(1);
    EXPECT_TRUE(settings.GetKeyUp(Controls::Jump));
    EXPECT_FALSE(settings.GetKey(Controls::Jump));
}

}  // namespace
}  // namespace zarn::test
