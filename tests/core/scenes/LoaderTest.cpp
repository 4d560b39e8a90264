/*
 * Takes whole scene changes through "LoadScene" and checks what happens on the way: the records on
 * the game manager, the sound bank, the mission saves and the lifetime of the atlases. A change
 * begins either with startThrough or with the fader of the open scene. The test then steps frames
 * until the active scene has the wanted name. The loading spinner is tested here as well, without
 * a scene change.
 */
#include <gtest/gtest.h>

#include "ScenesFixture.h"
#include "core/scenes/LoadSceneController.h"
#include "core/scenes/LoadingIndicator.h"
#include "platform/content/ContentError.h"
#include "platform/render/Atlas.h"

namespace zarn::test {
namespace {

/// Counts how often the missions were saved.
class CountingMissions final : public IMissionsManager {
public:
    static void describe(Schema<CountingMissions>&) {}
    // Static, because the component is built by the world and the test holds no pointer to it. The
    // count therefore outlives a test and SetUp puts it back to 0.
    static inline int saves = 0;
    void UpdateMissions() override {}
    void PrepareRewardRow() override {}
    void SaveMission() override { ++saves; }
};

class Loader : public ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        // Registered under the interface's component name, so that whoever asks for the missions
        // manager by that name gets this counter.
        ComponentType::add<CountingMissions>(IMissionsManager::componentName);
        CountingMissions::saves = 0;
        scene("Meadow", "");
        scene("Cave", "");
    }
    /// The copies of the sound bank the manager holds.
    int banks() {
        int n = 0;
        // Adds 1 for a child with the cloned name and 0 for another. Instance() is dereferenced
        // unchecked, so call this after a game manager exists.
        for (auto& child : GameManagerScript::Instance()->object().children()) n += child->name() == "Sounds(Clone)";
        return n;
    }
};

TEST_F(Loader, EveryChangeHopsThroughTheLoaderWhichLoadsTheSoundBankOnlyOnce) {
    open("Meadow");  // started alone: the loader makes the game manager when it is missing
    LoadSceneController::startThrough("Meadow");
    // No frame has run since startThrough, so the switch to the loader happens within the call
    // itself.
    EXPECT_EQ(activeScene(), "LoadScene");
    EXPECT_EQ(framesUntil([&] { return activeScene() == "Meadow"; }), 3);
    ASSERT_NE(GameManagerScript::Instance(), nullptr);
    EXPECT_TRUE(GameManagerScript::Instance()->soundsLoaded);
    EXPECT_EQ(banks(), 1);
    EXPECT_EQ(CountingMissions::saves, 1);
    EXPECT_EQ(app_.screenSleep(), ScreenSleep::Never);

    frames(1);  // the scene has started
    fader().goToNextScene("Cave");
    std::vector<std::string> seen;
    framesUntil([&] {
        // Notes a scene when it differs from the last one noted, so a scene that lasts many frames
        // gives one entry. A scene that came and went inside a single frame would not show up.
        if (seen.empty() || seen.back() != activeScene()) seen.push_back(activeScene());
        return activeScene() == "Cave";
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"Meadow", "LoadScene", "Cave"}));
    EXPECT_EQ(GameManagerScript::Instance()->previouslyLoadedScene, "Meadow");
    EXPECT_EQ(GameManagerScript::Instance()->nextLoadedScene(), "Cave");
    // The second trip adds no copy of the bank, while the save count goes from 1 to 2: one save
    // for one pass through the loader.
    EXPECT_EQ(banks(), 1);
    EXPECT_EQ(CountingMissions::saves, 2);
    // The next scene's fader begins black and clears.
    EXPECT_EQ(top().color, Color::black());
    frames(1);
    EXPECT_TRUE(fader().sceneStarting);
    // The streamed message is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(Loader, WhatTheNextSceneUsesAgainStaysLoadedAndWhatTheLastAloneUsedIsFreed) {
    for (const char* sheet : {"Sky", "Meadow", "Cave", "Tip"}) {
        write(fmt::format("atlases/{}.xml", sheet), fmt::format(R"(<atlas width="4" height="4" image="{}.png">
  <sprite name="dot" x="0" y="0" w="4" h="4" ppu="4"/></atlas>)",
                                                                sheet));
        write(fmt::format("atlases/{}.png", sheet), "");
    }
    auto pictures = [](const char* sheet) {
        return fmt::format(R"(<object name="Sky"><SpriteRenderer sprite="Sky/dot"/></object>
                              <object name="Ground"><SpriteRenderer sprite="{}/dot"/></object>)",
                           sheet);
    };
    scene("Meadow", pictures("Meadow"));
    scene("Cave", pictures("Cave"));
    // Replaces the loader scene that the fixture wrote, adding a picture to it. It has to be
    // written before the first change reads it.
    scene("LoadScene", R"(<object name="Loader"><LoadAsyncController/></object>
                          <object name="Tip"><SpriteRenderer sprite="Tip/dot"/></object>)");
    auto atlasOf = [&](const char* name) {
        // Returns a shared owner, which keeps the atlas loaded for as long as the caller holds it.
        // To watch an atlas being freed, store the result in a weak_ptr.
        return world().find(name)->get<SpriteRenderer>()->sprite->atlas().shared_from_this();
    };
    open("Meadow");
    LoadSceneController::startThrough("Meadow");
    framesUntil([&] { return activeScene() == "Meadow"; });
    const std::weak_ptr<const Atlas> sky = atlasOf("Sky");
    const std::weak_ptr<const Atlas> meadow = atlasOf("Ground");

    fader().goToNextScene("Cave");
    // The arrival is tested first, because the old atlas may be gone once "Cave" is active.
    // Comparing with 0 also catches the -1 that framesUntil gives when the scene never comes.
    ASSERT_GT(framesUntil([&] {
                  if (activeScene() == "Cave") return true;
                  EXPECT_FALSE(meadow.expired()) << "kept until the next scene stands, in " << activeScene();
                  return false;
              }),
              0);
    // If the sheet had been freed and read again, sky.lock() would be null and the comparison
    // would fail.
    EXPECT_EQ(atlasOf("Sky"), sky.lock()) << "the same atlas, not read again";
    EXPECT_TRUE(meadow.expired());
    EXPECT_NE(atlasOf("Ground")->name(), "Meadow");

    // The loader's own picture, shown between every two scenes, is kept from one change to the next.
    fader().goToNextScene("Meadow");
    std::shared_ptr<const Atlas> tip;
    framesUntil([&] {
        // Caught while the loader is on screen, because its "Tip" object is not part of the scenes
        // before and after it.
        if (activeScene() == "LoadScene" && !tip) tip = atlasOf("Tip");
        return activeScene() == "Meadow";
    });
    // Gives up the test's own ownership. From here the atlas survives only if the game holds it,
    // which the last check then proves.
    const std::weak_ptr<const Atlas> shown = std::exchange(tip, nullptr);
    fader().goToNextScene("Cave");
    framesUntil([&] { return activeScene() == "LoadScene"; });
    EXPECT_EQ(atlasOf("Tip"), shown.lock());
}

TEST_F(Loader, TheLoaderThatLoadsAtOnceReachesTheSceneInItsFirstFrame) {
    // Swaps the loader's component for LoadSceneController, which needs 1 frame where the loader
    // in the first test took 3. The sound bank is loaded and the missions are saved just the same.
    write("Scenes/LoadScene.xml", R"(<scene><object name="Loader"><LoadSceneController/></object></scene>)");
    open("Meadow");
    LoadSceneController::startThrough("Cave");
    EXPECT_EQ(framesUntil([&] { return activeScene() == "Cave"; }), 1);
    EXPECT_TRUE(GameManagerScript::Instance()->soundsLoaded);
    EXPECT_EQ(CountingMissions::saves, 1);
}

TEST_F(Loader, AStartAtASceneThatIsNotThereFailsBeforeTheLoader) {
    open("Meadow");
    EXPECT_THROW(LoadSceneController::startThrough("NoSuchScene"), ContentError);
    // The error leaves the call before the change is made, so the scene that was open stays
    // active.
    EXPECT_EQ(activeScene(), "Meadow");
}

TEST_F(Loader, TheSpinnersSwitchesShowItsPartsOrTheWholeOfIt) {
    scene("Waiting", R"(<object name="loading"><LoadingIndicator/>
                          <object name="Stone" active="false"/><object name="Dust" active="false"/></object>)");
    open("Waiting");
    LoadingIndicator& spinner = *world().find("loading")->get<LoadingIndicator>();
    // Switches the two child parts, which the markup starts as inactive. The static setActive
    // below switches the spinner's whole object, and can still bring it back after hiding it.
    spinner.setIndicatorEnabled(true);
    EXPECT_TRUE(spinner.indicatorEnabled());
    EXPECT_TRUE(world().find("Stone")->activeSelf());
    EXPECT_TRUE(world().find("Dust")->activeSelf());
    LoadingIndicator::setActive(false);
    EXPECT_FALSE(LoadingIndicator::active());
    EXPECT_FALSE(spinner.object().activeSelf());
    LoadingIndicator::setActive(true);
    EXPECT_TRUE(spinner.object().activeSelf());
}

}  // namespace
}  // namespace zarn::test
