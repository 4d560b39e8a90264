/*
 * Checks that showing the win text pays the hero a meat reward, displays the same number and
 * starts the fireworks. For each level the test begins a fight, places a copy, shows it twice and
 * hides it, comparing the hero's meat count before and after. The reward varies within a range, so
 * the displayed number is compared with what was really paid.
 */
#include "FightersFixture.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextRenderer.h"
#include "vs/combat/VSFight.h"
#include "vs/fighters/WinTextController.h"

namespace zarn::test {
namespace {

class WinText : public FightersFixture {
protected:
    void content() override {
        write("WinText.xml", R"(<object name="WinText">
  <WinTextController pointText="points" xText="x" meetIcon="meat" fireworks="fireworks"/>
  <object name="points" active="false">
    <object name="pointTextShadow"><TextRenderer/></object> <object name="pointText"><TextRenderer/></object>
  </object>
  <object name="x" active="false"/> <object name="meat" active="false"/>
  <object name="fireworks"><ParticleSystem playOnAwake="false" loop="false" duration="0.5"/></object>
</object>)");
    }
};

TEST_F(WinText, TheWinTextPaysTheRewardAndShowsIt) {
    struct Case {
        int level;
        int least, most;
    };
    // The range rises with the level: 10 to 14 at level 1, 155 to 195 at level 63.
    for (const Case& c : {Case{1, 10, 14}, Case{27, 65, 85}, Case{63, 155, 195}}) {
        SCOPED_TRACE(c.level);
        GameManagerScript::CurrentLevelNumber = c.level;
        // Payment happens once a fight, so each case needs a fight of its own.
        VSFight::BeginFight();
        Object& win = place("WinText");
        auto& text = *win.get<WinTextController>();
        // The hero's count carries over from case to case; only the difference is this fight's
        // reward.
        const int meatBefore = hero().levelMeatsCollected;
        text.show();
        const int paid = hero().levelMeatsCollected - meatBefore;
        EXPECT_GE(paid, c.least);
        EXPECT_LE(paid, c.most);
        EXPECT_EQ(text.shownReward(), paid);
        for (const char* name : {"pointText", "pointTextShadow"})
            EXPECT_EQ(win.child("points")->child(name)->get<TextRenderer>()->text, std::to_string(paid));
        for (const char* name : {"points", "x", "meat"}) EXPECT_TRUE(win.child(name)->activeSelf()) << name;
        // The template neither plays on awake nor loops, so a playing system was started by
        // show().
        EXPECT_TRUE(win.child("fireworks")->get<ParticleSystem>()->isPlaying());
        text.show();  // shown again in the same fight: nothing more is paid
        EXPECT_EQ(hero().levelMeatsCollected - meatBefore, paid);
        EXPECT_EQ(text.shownReward(), paid);
        text.hide();
        for (const char* name : {"points", "x", "meat"}) EXPECT_FALSE(win.child(name)->activeSelf()) << name;
        destroy(win);
        frames(1);
    }
}

}  // namespace
}  // namespace zarn::test
