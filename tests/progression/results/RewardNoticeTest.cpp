/*
 * Checks the short notices that tell the player of a reward: they appear, hold, fade or vanish
 * after about two seconds, and end in one of three ways. The scene's own diamond notice hides
 * itself and can be shown again, the pooled copy goes back to its pool, and the general reward
 * notice is destroyed. Notices are built from inline XML or spawned from a template, then driven
 * by activation, setters and frames, 60 to the second. Checks are placed just before and just
 * after a moment of change.
 */
#include <gtest/gtest.h>

#include <string>

#include "ResultsFixture.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "progression/results/RewardCrystalInfo.h"
#include "progression/results/RewardInfo.h"
#include "progression/results/RewardInfoScript.h"

namespace zarn::test {
namespace {

class Notices : public ResultsFixture {
protected:
    // Runs inside the base SetUp before the world is made, so the template is there when assets
    // are indexed and requireTemplate can find it by name.
    void content() override {
        write("RewardCrystalInfo.xml", R"(<object name="RewardCrystalInfo"><RewardCrystalInfo/>
  <object name="crystal_prize" active="false">
        <object name="NoTitleText"><TextRenderer/></object><object name="NoTextShadow"><TextRenderer/></object>
  </object></object>)");
    }
    // Expects the child and its sprite to exist; a wrong path is dereferenced, not reported.
    static float spriteAlpha(Object& root, const char* path) {
        return root.child(path)->get<SpriteRenderer>()->color.a;
    }
    static Color textColour(Object& root, const char* path) { return root.child(path)->get<TextRenderer>()->color; }
};

TEST_F(Notices, TheDiamondNoticeHoldsASecondFadesASecondAndHidesItself) {
    // Both colours start at half alpha (0x80), and the sprite starts red, so the test can see that
    // showing the notice resets them.
    Object& notice = build(R"(<object name="RewardInfo" active="false"><RewardInfoScript/>
  <object name="crystal_prize" active="false">
    <object name="Gem"><SpriteRenderer color="#ff000080"/></object>
    <object name="Label"><TextRenderer text="+1" color="#20406080"/></object>
  </object></object>)");
    // Built inactive and switched on here, because activation is what shows the prize and starts
    // the timing.
    notice.setActive(true);
    EXPECT_TRUE(notice.child("crystal_prize")->activeSelf());
    const Color gem = notice.child("crystal_prize/Gem")->get<SpriteRenderer>()->color;
    EXPECT_EQ(gem.r, 1.0f) << "sprites are shown white";
    EXPECT_EQ(gem.g, 1.0f);
    EXPECT_EQ(gem.a, 1.0f);
    const Color label = textColour(notice, "crystal_prize/Label");
    EXPECT_NEAR(label.r, 0x20 / 255.0f, 1e-3) << "texts keep their colour";
    EXPECT_EQ(label.a, 1.0f);
    // 55 frames are 0.92 s, still within the second of holding.
    frames(55);
    EXPECT_EQ(spriteAlpha(notice, "crystal_prize/Gem"), 1.0f);
    frames(35);  // 1.5 s
    // Halfway through the fade: 90 frames are 1.5 s, half a second into it, leaving an alpha of 1
    // - 0.5 = 0.5. The tolerance allows for a few frames either way.
    EXPECT_NEAR(spriteAlpha(notice, "crystal_prize/Gem"), 0.5f, 0.05f);
    EXPECT_NEAR(textColour(notice, "crystal_prize/Label").a, 0.5f, 0.05f);
    // 125 frames in all, 2.08 s, just past the end.
    frames(35);
    EXPECT_FALSE(notice.activeSelf()) << "off after 2 s, ready to show again";
    // The fade left the sprite transparent, so a second showing has to bring the alpha back to 1.
    notice.setActive(true);
    EXPECT_EQ(spriteAlpha(notice, "crystal_prize/Gem"), 1.0f);
}

TEST_F(Notices, ANoticeStaysWhileTheGameIsPaused) {
    Object& notice = build(R"(<object name="RewardInfo" active="false"><RewardInfoScript/>
  <object name="crystal_prize"><SpriteRenderer/></object></object>)");
    world().time().scale = 0.0f;
    notice.setActive(true);
    // Five seconds of frames without any game time: neither the fade nor the hiding may begin.
    frames(300);
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_EQ(spriteAlpha(notice, "crystal_prize"), 1.0f);
}

TEST_F(Notices, ThePooledDiamondNoticeShowsItsNumberAndGoesBackToThePool) {
    build(R"(<object name="Pool"><ObjectPool/></object>)");
    Object& prefab = world().assets().requireTemplate("RewardCrystalInfo");
    // One copy is made ahead and Spawn asks for one, so the spawned count goes from 1 to 0 when
    // the notice returns.
    CreatePool(prefab.self(), 1);
    Object& copy = Spawn(prefab.self());
    copy.get<RewardCrystalInfo>()->SetPrizeNo(3);
    EXPECT_EQ(textOf(copy, "crystal_prize/NoTitleText"), "3");
    EXPECT_EQ(textOf(copy, "crystal_prize/NoTextShadow"), "3");
    EXPECT_TRUE(copy.child("crystal_prize")->activeSelf());
    // 100 frames are 1.67 s, when the copy is still out; 30 more make 2.17 s, when it must be
    // back.
    frames(100);
    EXPECT_EQ(CountSpawned(prefab.self()), 1);
    frames(30);
    EXPECT_EQ(CountSpawned(prefab.self()), 0);
}

TEST_F(Notices, ARewardNoticeShowsTheKindAndCountItsContentGives) {
    // Built active with its kind and count in the XML, and no setter is called. DOUBLE_JUMP takes
    // the second sprite of the list, so the picture changes from toothOff to toothOn and the text
    // from 0 to 4.
    Object& notice = build(R"(<object name="Reward">
  <RewardInfo Sprites="Test/toothOff, Test/toothOn" typeReward="DOUBLE_JUMP" rewardCount="4"/>
  <object name="TitleText"><TextRenderer text="0"/></object>
  <object name="texture"><SpriteRenderer sprite="Test/toothOff"/></object></object>)");
    EXPECT_EQ(textOf(notice, "TitleText"), "4");
    EXPECT_EQ(spriteOf(*notice.child("texture")), "on");
}

TEST_F(Notices, ARewardNoticeShowsTheIconOfItsKindAndItsCountThenGoes) {
    Object& notice = build(R"(<object name="Reward" active="false">
  <RewardInfo Sprites="Test/toothOff, Test/toothOn"/>
  <object name="TitleText"><TextRenderer color="#ffcc00"/></object>
  <object name="Shadow"><TextRenderer color="#000000"/></object>
  <object name="texture"><SpriteRenderer/></object></object>)");
    notice.setActive(true);
    RewardInfo& info = *notice.get<RewardInfo>();
    // Here the values come after activation, so each setter has to update the notice at once; no
    // frame runs before the checks.
    info.setRewardCount(25);
    info.setTypeReward(RewardInfo::RewardType::DOUBLE_JUMP);
    EXPECT_EQ(textOf(notice, "TitleText"), "25");
    EXPECT_EQ(info.RewardCount(), 25);
    EXPECT_EQ(spriteOf(*notice.child("texture")), "on");
    info.setTypeReward(RewardInfo::RewardType::DISABLE_ADS);  // no icon of that kind: the picture stays
    EXPECT_EQ(spriteOf(*notice.child("texture")), "on");
    EXPECT_EQ(info.TypeReward(), RewardInfo::RewardType::DISABLE_ADS);
    frames(2);
    EXPECT_EQ(textColour(notice, "Shadow").r, 1.0f) << "every text in the first text's colour";
    // The first text is #ffcc00, and 0xcc is 204 / 255 = 0.8. The shadow started black, so this
    // value can only have been copied to it.
    EXPECT_NEAR(textColour(notice, "Shadow").g, 0.8f, 1e-3);
    // The plain reference dangles once the notice is destroyed; the handle can still be asked and
    // then gives null.
    Ref<Object> handle(&notice);
    frames(130);
    EXPECT_EQ(handle.tryGet(), nullptr) << "destroyed after 2 s";
}

}  // namespace
}  // namespace zarn::test
