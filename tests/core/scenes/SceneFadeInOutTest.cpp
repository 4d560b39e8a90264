/*
 * Tests the fader that changes scene directly, without "LoadScene" between and without touching
 * the game manager's records. Its "Curtain" child covers the start and end of a scene, while the
 * sprite on the fader's own object serves as a coloured overlay. Both are stepped frame by frame
 * until the flag of the running fade drops.
 */
#include <gtest/gtest.h>

#include "ScenesFixture.h"
#include "core/scenes/SceneFadeInOut.h"
#include "platform/render/Camera.h"

namespace zarn::test {
namespace {

class SceneFade : public ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        const std::string plain = R"(<object name="Main Camera" tag="MainCamera" at="2 1 -10"><Camera/></object>
            <object name="Fade"><SpriteRenderer enabled="false" color="0 0 0 0"/><SceneFadeInOut image="Curtain"/>
                <object name="Curtain"><SpriteRenderer/></object></object>)";
        write("Scenes/Plain.xml", "<scene>" + plain + "</scene>");
        write("Scenes/Next.xml", "<scene/>");
        // Started before the scene opens, since the first test writes to the manager's records
        // through Instance().
        startManager();
        open("Plain");
    }
    SceneFadeInOut& fade() { return *world().find("Fade")->get<SceneFadeInOut>(); }
    SpriteRenderer& curtain() { return *fade().image; }
    SpriteRenderer& overlay() { return *world().find("Fade")->get<SpriteRenderer>(); }
};

TEST_F(SceneFade, ItClearsAtTheStartAndChangesSceneWithoutTheLoaderOrTheRecords) {
    EXPECT_EQ(curtain().color, Color::black());
    // With game time stopped the curtain still clears, so the fade must run on real time.
    world().time().scale = 0.0f;
    EXPECT_GT(framesUntil([&] { return !fade().sceneStarting; }), 60);
    EXPECT_FALSE(curtain().enabled());

    GameManagerScript::Instance()->previouslyLoadedScene = "Before";
    fade().goToNextScene("Next");
    EXPECT_EQ(SceneFadeInOut::nextScene, "Next");
    std::vector<std::string> seen;
    framesUntil([&] {
        if (seen.empty() || seen.back() != activeScene()) seen.push_back(activeScene());
        return activeScene() == "Next";
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"Plain", "Next"}));
    EXPECT_EQ(world().time().scale, 1.0f);
    // A change through the loader would have put "Plain" here; this fader leaves the old value.
    EXPECT_EQ(GameManagerScript::Instance()->previouslyLoadedScene, "Before");
}

TEST_F(SceneFade, TheOverlayShowsAtTheCameraAndGoesBackWhenCleared) {
    fade().fadeToColor(1, 0, 0);
    // The overlay takes x and y from the camera at (2, 1, -10) but stays at z 0, in front of it.
    EXPECT_EQ(fade().transform().position(), glm::vec3(2, 1, 0));
    EXPECT_TRUE(overlay().enabled());
    EXPECT_GT(framesUntil([&] { return !fade().isFadeIn; }), 1);
    EXPECT_GE(overlay().color.a, 0.95f);
    fade().fadeOutSprite();
    EXPECT_GT(framesUntil([&] { return !fade().isFadeOut; }), 1);
    EXPECT_FALSE(overlay().enabled());
    // Back at the origin, where the markup put the object by giving it no position.
    EXPECT_EQ(fade().transform().position(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace zarn::test
