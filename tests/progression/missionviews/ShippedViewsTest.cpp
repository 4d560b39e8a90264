// The game's own mission templates: every row has each child its row finds (the views do not guard against a
// missing one), and the reward row's animation hands over to the next mission and ends, on real time.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreFixture.h"
#include "platform/animation/Animation.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Register.h"
#include "platform/content/Assets.h"
#include "platform/render/Register.h"
#include "platform/render/TextRenderer.h"
#include "progression/Register.h"
#include "progression/missions/MissionPresentView.h"
#include "progression/missions/MissionRewardRow.h"
#include "progression/missions/MissionView.h"

namespace zarn::test {
namespace {

// Runs against the real asset folders, with an animation system added to the world so that clips
// actually play.
class ShippedViews : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        registerRenderComponents();
        registerAnimationComponents();
        registerProgressionComponents();
        // The world is constructed on these assets, so they must be made first; the component
        // types are registered earlier still, as the templates and the XML below name them.
        assets_ = std::make_unique<Assets>(std::vector<std::filesystem::path>{root_, ZARN_ASSETS_DIR, ZARN_BAKED_DIR});
        world_ = std::make_unique<World>(*assets_);
        world().addSystem(animation_);
        startManager();
        // The reward row attaches itself to the main camera while it is shown, so the world needs
        // one.
        build(R"(<object name="Main Camera" tag="MainCamera" at="0 0 -10"><Camera/></object>)");
    }
    void TearDown() override {
        // Taken out while the world still exists, before the base tears down: the reverse of the
        // order in SetUp.
        world().removeSystem(animation_);
        CoreFixture::TearDown();
    }
    static std::string textOf(const Object& row, const char* path) {
        const Object* o = row.child(std::string("Canvas/") + path);
        return o && o->get<TextRenderer>() ? o->get<TextRenderer>()->text : "<none>";
    }
    AnimationSystem animation_;
};

TEST_F(ShippedViews, EveryRowHasTheChildrenItsRowFinds) {
    for (const char* path : {"Mission/MissionRow", "Mission/MissionPresentRow", "Mission/MissionRewardRow"}) {
        // Adds the template's path to any failure inside the loop, as the checks are the same for
        // all three.
        SCOPED_TRACE(path);
        const Object& row = world().assets().requireTemplate(path);
        // The reward row's template has to answer to MissionRow too, not just the two plain rows.
        EXPECT_NE(row.get<MissionRow>(), nullptr);
        // Icon children are numbered from 1 to 12; there is no check for a 0.
        for (int n = 1; n <= 12; ++n) EXPECT_NE(row.child("Canvas/Icon/MissionIcon" + std::to_string(n)), nullptr) << n;
        for (const char* child : {"Canvas/Background", "Canvas/Reward", "Canvas/Complited"})
            EXPECT_NE(row.child(child), nullptr) << child;
        for (const char* text : {"Canvas/DescriptionText", "Canvas/ProgressText", "Canvas/Reward/RewardText"}) {
            const Object* label = row.child(text);
            // The object alone is not enough, it must carry a text. The null test comes first so
            // that a missing child fails the check instead of being dereferenced.
            EXPECT_TRUE(label && label->get<TextRenderer>()) << text;
        }
    }
    EXPECT_NE(world().assets().requireTemplate("Mission/MissionView").get<MissionView>(), nullptr);
    const Object& banner = world().assets().requireTemplate("Mission/MissionPresentView");
    EXPECT_NE(banner.get<MissionPresentView>(), nullptr);
    EXPECT_NE(banner.get<Animation>(), nullptr) << "the banner's drop";
}

TEST_F(ShippedViews, TheRewardRowsAnimationHandsOverAndEndsWhileTheGameIsPaused) {
    // A finished mission with its progress at the goal, 60 of 60.
    Mission first(1, "Eat 60 pieces of meat", 1, 60, 60, Mission::MissionStates::finished,
                  Mission::MissionTargets::meat, Mission::MissionFinishConditions::none,
                  Mission::MissionPlacements::anywhere, 0);
    // Differs in description, so the text read from the row tells which of the two is on show.
    Mission second = first;
    second.setDescription("Run 1000 metres");
    second.setMissionTarget(Mission::MissionTargets::distance);
    MissionRewardRow& row = MissionRewardRow::Instance();
    row.ShowReward(first);
    row.ShowReward(second);
    // Game time stops after both are queued; from here the hand-over can only come from an
    // animation that runs on real time.
    world().time().scale = 0.0f;
    frames(30);
    EXPECT_EQ(textOf(row.object(), "DescriptionText"), "Eat 60 pieces of meat");
    EXPECT_EQ(textOf(row.object(), "ProgressText"), "Complete");
    // Frame 180, or 3 s: the first announcement has ended by itself and the second is up. Nothing
    // calls AnimatorEndAnimation here, so the clip has to do it.
    frames(150);
    EXPECT_EQ(textOf(row.object(), "DescriptionText"), "Run 1000 metres");
    EXPECT_TRUE(row.object().activeSelf());
    // Frame 360, or 6 s: the second has ended as well and the queue is empty, so the row hides.
    frames(180);
    EXPECT_FALSE(row.object().activeSelf()) << "each announcement takes under 3 s";
    EXPECT_FALSE(row.isOperationStart);
}

}  // namespace
}  // namespace zarn::test
