// The game's own slider and spin templates, with their art and clips: the pieces the code finds by name are there,
// the arrow's sweep starts where a round puts it and reaches past the range, and every piece keeps inside the view,
// clear of the top bar, on screens from 4:3 to 21:9.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../core/input/PointerFixture.h"
#include "SceneFixture.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Register.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Register.h"
#include "platform/render/Camera.h"
#include "platform/render/Register.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "vs/combat/VSDifficultLevel.h"
#include "vs/sweeps/BarSpinGameScript.h"
#include "vs/sweeps/GameSliderTimingController.h"
#include "vs/sweeps/GameSpinController.h"
#include "vs/sweeps/Register.h"
#include "vs/sweeps/SliderTiming.h"
#include "vs/sweeps/Spinner.h"

namespace zarn::test {
namespace {

struct ScreenCase {
    const char* name;
    glm::ivec2 pixels;
};

class SweepTemplates : public SceneFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        registerRenderComponents();
        registerAnimationComponents();
        registerAudioComponents();
        registerVsSweepsComponents();
        VSDifficultLevel::VS_DIFFICULT_LVL = VSDifficultLevel::gamesDifficultLevel::normal;
        assets_ = std::make_unique<Assets>(std::vector<std::filesystem::path>{root_, ZARN_ASSETS_DIR, ZARN_BAKED_DIR});
        world_ = std::make_unique<World>(*assets_);
        renderer_ = std::make_unique<Renderer>(GetParam().pixels);
        world().addSystem(*renderer_);
        animation_ = std::make_unique<AnimationSystem>();
        world().addSystem(*animation_);
        source_ = std::make_unique<TestInputSource>(false);
        input_ = std::make_unique<Input>(*source_, InputMode::Keys);
        world().addSystem(*input_);
        build(R"(<object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera size="5.2"/></object>)");
    }
    void TearDown() override {
        world_.reset();
        input_.reset();
        animation_.reset();
        renderer_.reset();
        SceneFixture::TearDown();
    }
    /// Places a template as the battle scene would and starts its game's round.
    Object& place(const std::string& path, const std::string& game) {
        Object& container = build("<object name=\"Container\" from=\"" + path + "\"/>");
        Object* g = container.child(game);
        EXPECT_NE(g, nullptr);
        EXPECT_FALSE(g->activeSelf()) << "a game waits inactive for its round";
        g->setActive(true);
        frames(40);  // shown, and the round runs
        return *g;
    }
    /// Every picture of the game lies inside the view and below the top bar (the top 1.4 units).
    void expectInsideTheView(Object& game) {
        const Rect view = Camera::main()->viewBounds();
        std::vector<SpriteRenderer*> pictures;
        game.getAllInChildren(pictures);
        ASSERT_FALSE(pictures.empty());
        for (SpriteRenderer* p : pictures) {
            if (!p->sprite || p->color.a == 0.0f) continue;
            const Rect b = p->bounds();
            EXPECT_TRUE(view.contains(b.min) && view.contains(b.max)) << p->object().path() << " is cut off";
            EXPECT_LE(b.max.y, view.max.y - 1.4f) << p->object().path() << " reaches under the top bar";
        }
    }

    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<TestInputSource> source_;
    std::unique_ptr<Input> input_;
};

TEST_P(SweepTemplates, TheSliderSweepsPastItsRangeFromWhereTheRoundPutsItAndFitsTheView) {
    Object& game = place("VS/Games/SliderTimingGame", "GameSliderTiming");
    ASSERT_TRUE(game.get<GameSliderTimingController>()->isRun);
    SliderTiming& slider = *game.child("SliderTiming")->get<SliderTiming>();
    EXPECT_NEAR(game.child("SliderTiming")->transform().position().x, 0.0f, 1e-5f) << "the bar is centred on x = 0";
    ASSERT_GT(slider.winRangeBase, 1.0f);
    const AnimationClip* sweep = slider.arrowAnimation()->clip("SliderArrow");
    ASSERT_NE(sweep, nullptr);
    // The clip starts where Init puts the arrow, the left end of the full range, and sweeps past both ends.
    float least = 1e9f, most = -1e9f;
    Object& arrow = *game.child("SliderTiming/SliderArrow");
    for (int i = 0; i < 240; ++i) {
        frames(1);
        least = std::min(least, arrow.transform().position().x);
        most = std::max(most, arrow.transform().position().x);
    }
    EXPECT_LT(least, -slider.winRangeBase - 0.5f);
    EXPECT_GT(most, slider.winRangeBase + 0.5f);
    EXPECT_NE(game.get<AudioSource>(), nullptr);
    expectInsideTheView(game);
}

TEST_P(SweepTemplates, TheSpinnerFindsItsPiecesAndFitsTheView) {
    Object& game = place("VS/Games/SpinGame", "GameSpin");
    ASSERT_TRUE(game.get<GameSpinController>()->isRun);
    Spinner& spinner = *game.child("Spinner")->get<Spinner>();
    EXPECT_TRUE(spinner.spinPointContainer);
    EXPECT_TRUE(spinner.bgAnim);
    EXPECT_TRUE(spinner.bgLightRenderer);
    ASSERT_TRUE(spinner.bar);
    EXPECT_TRUE(spinner.isRun);
    EXPECT_NEAR(game.child("PowerBarSpinGame/BarTexture")->transform().localPosition().x, 0.0f, 1e-5f)
        << "the bar's picture sits at its middle";
    EXPECT_NE(game.get<AudioSource>(), nullptr);
    expectInsideTheView(game);
}

INSTANTIATE_TEST_SUITE_P(Screens, SweepTemplates,
                         ::testing::Values(ScreenCase{"FourByThree", {1024, 768}},
                                           ScreenCase{"SixteenByNine", {1280, 720}},
                                           ScreenCase{"TwentyOneByNine", {2520, 1080}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zarn::test
