/*
 * Plays short scenes with the popup, the top bar, the two signs and the enemy preview, built from
 * small XML objects that content() writes before the world exists. A test places an object, calls
 * a method or sends it a message, lets frames run at 60 to the second, and then looks at child
 * activity, positions, animator states or sound. What the signs ask of the battle lands in the
 * controller probe on the main camera, which keeps plain calls and camera shakes in separate
 * lists. BOSS_VS belongs to the class and not to the world, so the test that changes it sets it
 * back.
 */
#include <set>

#include "FightersFixture.h"
#include "platform/render/ParticleSystem.h"
#include "vs/fighters/EndImgController.h"
#include "vs/fighters/RandomPopup.h"
#include "vs/fighters/TopBarContainer.h"
#include "vs/fighters/VSSignController.h"
#include "vs/fighters/VSSpawnerManager.h"

namespace zarn::test {
namespace {

class Effects : public FightersFixture {
protected:
    // Runs inside the fixture's SetUp, ahead of the asset and world objects, so files a test wants
    // to place belong here and not in the test's body.
    void content() override {
        write("VSEnemies/VS_Enemy1.xml", R"(<object name="VS_Enemy1" tag="Enemy" at="0.5 0.2" scale="1.2"/>)");
        write("VSEnemies/VS_Enemy2.xml", R"(<object name="VS_Enemy2" tag="Enemy" at="-0.3 0"/>)");
        write("Popup.xml", R"(<object name="MissTextContainer">
  <RandomPopup effects="a, b, c"/>
  <object name="a" active="false"/> <object name="b" active="false"/> <object name="c" active="false"/>
</object>)");
        // The two clips mirror each other: y falls from 6 to 4.4 in half a second, and Hide climbs
        // back over the same path.
        write("TopBar/TopBarShow.xml", R"(<clip length="0.5"><curve property="y">0 6; 0.5 4.4</curve></clip>)");
        write("TopBar/TopBarHide.xml", R"(<clip length="0.5"><curve property="y">0 4.4; 0.5 6</curve></clip>)");
        write("TopBar/TopBar.xml", R"(<controller><layer name="Base" default="TopBarShow">
  <state name="TopBarShow" clip="TopBarShow"/> <state name="TopBarHide" clip="TopBarHide"/>
</layer></controller>)");
        write("TopBar.xml", R"(<object name="TopBarContainer" at="0.5 4.4 3">
  <Animator controller="TopBar/TopBar"/> <TopBarContainer/>
</object>)");
        write("Sign.xml", R"(<object name="vsSign">
  <SpriteRenderer sprite="Test/sign"/> <VSSignController bossSign="Test/boss" poof="poof"/>
  <object name="poof"><ParticleSystem playOnAwake="false" loop="false" duration="0.3"/></object>
</object>)");
        write("EndSign.xml", R"(<object name="EndImgContainer">
  <EndImgController poof="poof"/>
  <object name="poof"><ParticleSystem playOnAwake="false" loop="false" duration="0.3"/></object>
  <object name="WinSign" active="false"/>
</object>)");
    }
    // Counts how many of the three looks are switched on, each active child adding one. The names
    // must match the children of Popup.xml, since the looked-up child is used directly.
    static int shown(const Object& popup) {
        int n = 0;
        for (const char* name : {"a", "b", "c"}) n += popup.child(name)->activeSelf();
        return n;
    }
};

TEST_F(Effects, APopupShowsOneOfItsLooksForTwoSeconds) {
    Object& popup = place("Popup");
    auto& p = *popup.get<RandomPopup>();
    std::set<int> looks;
    // Twenty rounds make it very unlikely that a random pick misses a look: with even odds the
    // chance is about 3 * (2/3)^20, or 0.0009.
    for (int i = 0; i < 20; ++i) {
        p.Show();
        EXPECT_EQ(shown(popup), 1);
        looks.insert(p.currentEffect);
        // 1.9 s is 114 frames and the 0.15 s below adds 9, so the two checks sit on either side of
        // the two-second mark at frame 120.
        seconds(1.9f);
        EXPECT_EQ(shown(popup), 1);
        seconds(0.15f);
        EXPECT_EQ(shown(popup), 0);
    }
    EXPECT_EQ(looks.size(), 3u);
}

TEST_F(Effects, APopupShownAgainIsHiddenAtTheEarlierTime) {
    Object& popup = place("Popup");
    auto& p = *popup.get<RandomPopup>();
    p.Show();
    seconds(1.0f);
    p.Hide();  // as the controller does before it shows a popup
    p.Show();
    EXPECT_EQ(shown(popup), 1);
    // Now 2.05 s after the first Show but just 1.05 s after the second. The popup is gone already,
    // so Hide leaves the first timer running and that timer ends the second showing.
    seconds(1.05f);
    EXPECT_EQ(shown(popup), 0);
    // Carries on past 3.0 s, when the second Show's own two seconds run out, to see that this
    // later end changes nothing.
    seconds(1.5f);
    EXPECT_EQ(shown(popup), 0);
}

TEST_F(Effects, TheTopBarWaitsAboveTheScreenThenShowsAndHides) {
    Object& bar = place("TopBar");
    auto& top = *bar.get<TopBarContainer>();
    EXPECT_EQ(top.anim->speed, 0.0f);
    // Puts the bar at its on-screen place with a z of 3, so that the y of 6 and the z of 0 checked
    // next can come only from StartPos, while x stays at 0.5.
    bar.transform().setPosition(glm::vec3(0.5f, 4.4f, 3.0f));
    bar.send("StartPos");
    EXPECT_EQ(bar.transform().position(), glm::vec3(0.5f, 6.0f, 0.0f));
    // TopBarShow is the default state and would bring the bar down within 0.5 s if the animator
    // ran, so an unchanged y after a full second proves that it stands still.
    seconds(1.0f);
    EXPECT_EQ(bar.transform().position().y, 6.0f) << "frozen";
    bar.send("Show");
    EXPECT_EQ(top.anim->speed, 1.0f);
    // 0.6 s is 36 frames, enough for the 30 frames of the clip, so y has settled on the last key.
    seconds(0.6f);
    EXPECT_TRUE(top.anim->isInState("TopBarShow"));
    EXPECT_NEAR(bar.transform().position().y, 4.4f, 1e-4f);
    bar.send("Hide");
    seconds(0.6f);
    EXPECT_TRUE(top.anim->isInState("TopBarHide"));
    EXPECT_NEAR(bar.transform().position().y, 6.0f, 1e-4f);
}

TEST_F(Effects, TheVSSignShowsTheBossSignInABossFight) {
    for (int boss : {0, 3}) {
        SCOPED_TRACE(boss);
        // Set before the sign is placed, because place() also runs the sign's first frame and the
        // sprite is read straight after it.
        GameManagerScript::BOSS_VS = boss;
        Object& sign = place("Sign");
        EXPECT_EQ(sign.get<SpriteRenderer>()->sprite->name(), boss ? "Test/boss" : "Test/sign");
        destroy(sign);
        frames(1);
    }
    // The value is static and outlives this test's world, so the 3 is not left for whichever test
    // runs next.
    GameManagerScript::BOSS_VS = 0;
}

TEST_F(Effects, TheVSSignsLandingStartsTheMusicAndShakesTheCamera) {
    Object& sign = place("Sign");
    sign.get<VSSignController>()->Shake();
    EXPECT_TRUE(sign.child("poof")->get<ParticleSystem>()->isPlaying());
    // Comparing the whole list also shows that nothing else was reported. The shake does not
    // appear here, as the probe files it under shakes.
    EXPECT_EQ(probe().calls, std::vector<std::string>{"PlayMusic"});
    EXPECT_EQ(probe().shakes, (std::vector<std::vector<float>>{{0.05f, 0.3f, 0.1f}}));
}

TEST_F(Effects, TheEndSignsLandingPoofsAndShakesTheCamera) {
    Object& sign = place("EndSign");
    sign.get<VSScene::EndImgController>()->Shake();
    EXPECT_TRUE(sign.child("poof")->get<ParticleSystem>()->isPlaying());
    EXPECT_EQ(probe().shakes, (std::vector<std::vector<float>>{{0.05f, 0.3f, 0.1f}}));
    EXPECT_TRUE(probe().calls.empty()) << "the end sign starts no music";
    // Poof is the one sound in the bank written at 1100 Hz, so energy at that pitch identifies it.
    EXPECT_GT(tone(listen(0.3), toneOf("Poof")), 0.05f);
}

TEST_F(Effects, TheEnemyPreviewStepsAsideInPlay) {
    Object& container = build(R"(<object name="EnemyContainer"/>)");
    // Enemy 1 has a template in content(), so the container stays empty because the game is in
    // play and not for want of a file.
    Object& aid = build(R"(<object name="VSSpawnerManager"><VSSpawnerManager enemyID="1"/></object>)");
    frames(2);
    EXPECT_FALSE(aid.get<VSSpawnerManager>()->enabled());
    EXPECT_TRUE(container.children().empty()) << "the battle places its own enemy";
}

TEST_F(Effects, OutsidePlayThePreviewShowsTheChosenEnemyInPlace) {
    // Play is switched off before anything is built, so the preview's first frame already runs
    // outside play.
    world().setPlaying(false);
    Object& container = build(R"(<object name="EnemyContainer"/>)");
    build(R"(<object name="Placeholder" tag="Enemy"/>)");
    Object& aid = build(R"(<object name="VSSpawnerManager"><VSSpawnerManager enemyID="1"/></object>)");
    auto& spawner = *aid.get<VSSpawnerManager>();
    frames(1);
    // One tagged object is left although the preview has added its own, so the placeholder must
    // have been removed.
    EXPECT_EQ(world().findAllWithTag("Enemy").size(), 1u) << "the placeholder is gone";
    ASSERT_EQ(container.children().size(), 1u);
    const Object& shown = *container.children()[0];
    // rfind with position 0 matches at the start of the name only, which makes this a prefix test:
    // a copy may carry a suffix after "VS_Enemy1".
    EXPECT_EQ(shown.name().rfind("VS_Enemy1", 0), 0u) << shown.name();
    // The template gives "0.5 0.2" and a scale of "1.2". The missing z is read as 0, and the
    // single scale number applies to x and y while z stays 1.
    EXPECT_EQ(shown.transform().localPosition(), glm::vec3(0.5f, 0.2f, 0.0f)) << "as the battle places it";
    EXPECT_EQ(shown.transform().localScale(), glm::vec3(1.2f, 1.2f, 1.0f));
    frames(3);
    EXPECT_EQ(container.children().size(), 1u) << "made once for a choice";
    // Changing the field is all it takes: the spawner notices the new choice in a later frame,
    // replaces the old enemy and records the choice in currentEnemy.
    spawner.enemyID = 2;
    frames(2);
    ASSERT_EQ(container.children().size(), 1u);
    EXPECT_EQ(container.children()[0]->name().rfind("VS_Enemy2", 0), 0u) << container.children()[0]->name();
    EXPECT_EQ(spawner.currentEnemy, 2);
    world().setPlaying(true);
}

}  // namespace
}  // namespace zarn::test
