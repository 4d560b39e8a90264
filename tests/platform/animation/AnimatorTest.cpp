/*
 * Drives animator controllers through parameters and frames, and checks which state is current,
 * what pose is shown, which events fire and what is logged. Most clips hold one constant value, so
 * the object's x tells which state is showing, or how far a blend between two has gone. Clips are
 * written first; animated() then writes the controller and builds the object, which makes the
 * world on first use. A parameter set between two frames() calls takes effect in the next frame.
 * The last test needs no world and loads its controllers directly, to read the errors they raise.
 */
#include "AnimationFixture.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ContentError.h"

namespace zarn::test {

// The object always carries a Receiver, so events from a clip land in the journal.
class StateMachine : public AnimationFixture {
protected:
    /// Writes a held pose: x (and optionally a child's rotation) at one value for `length` seconds.
    void pose(const std::string& name, float x, float length = 1.0f, bool loop = true) {
        // Both keys carry the same value: x = 1 over 1 s becomes "0 1; 1 1", so the pose does not
        // depend on the time within the clip.
        write("Animations/Test/" + name + ".xml",
              fmt::format(R"(<clip length="{}" loop="{}"><curve property="x">0 {}; {} {}</curve></clip>)", length,
                          loop ? "true" : "false", x, length, x));
    }
    // Write the poses before the first call, as building the object makes the world and indexes
    // the content. `children` is placed inside the object, for clips that animate a child path.
    Animator& animated(const std::string& controller, const std::string& children = "") {
        write("Animations/Test/Machine.xml", controller);
        Object& o = build(R"(<object name="Hero"><Receiver/><Animator controller="Animations/Test/Machine"/>)" +
                          children + "</object>");
        return *o.get<Animator>();
    }
    float x(Animator& a) { return a.object().transform().localPosition().x; }
};

TEST_F(StateMachine, ATriggerFiresOneTransitionAndIsConsumed) {
    pose("Left", 0.0f);
    pose("Right", 1.0f);
    Animator& a = animated(R"(<controller><trigger name="Go"/><layer default="Left">
        <state name="Left" clip="Left"/><state name="Right" clip="Right"/>
        <transition from="Left" to="Right" when="Go"/><transition from="Right" to="Left" when="Go"/>
    </layer></controller>)");
    frames(3);
    EXPECT_TRUE(a.isInState("Left"));
    a.setTrigger("Go");
    // getBool() also reads triggers, and true means that no transition has used this one yet.
    EXPECT_TRUE(a.getBool("Go"));
    // A transition without a fade completes within one frame, pose included.
    frames(1);
    EXPECT_TRUE(a.isInState("Right"));
    EXPECT_FLOAT_EQ(x(a), 1.0f);
    EXPECT_FALSE(a.getBool("Go")) << "the transition took it";
    // The way back waits for the same trigger, so one left set would return the object to "Left"
    // here.
    frames(10);
    EXPECT_TRUE(a.isInState("Right")) << "no bounce back on the same trigger";
    a.setTrigger("Go");
    // Resetting before a frame runs withdraws the trigger, so no transition sees it.
    a.resetTrigger("Go");
    frames(3);
    EXPECT_TRUE(a.isInState("Right"));
}

TEST_F(StateMachine, ABoolConditionWithAnExitTimeLeavesAsTheLoopPassesIt) {
    pose("Beat", 0.0f);
    pose("Go", 1.0f);
    // An exit of 1 means the end of a pass, which for this clip is every 60 frames.
    const std::string controller = R"(<controller><bool name="Ready"/><layer>
        <state name="Wait" clip="Beat"/><state name="Run" clip="Go"/>
        <transition from="Wait" to="Run" when="Ready" exit="1"/></layer></controller>)";
    struct Case {
        int readyAt;  // frame
        int leavesAt;
    };
    // Ready at frame 72, the state is already 1.2 passes in. It does not leave at once but waits
    // for the end of the second pass, at frame 120.
    for (Case c : {Case{30, 60}, Case{72, 120}}) {  // set halfway through the first pass; past the end of it
        Animator& a = animated(controller);
        frames(c.readyAt);
        a.setBool("Ready", true);
        // Stops three frames short of the expected exit, and the next step ends three frames past
        // it, which leaves room for rounding in the summed time.
        frames(c.leavesAt - c.readyAt - 3);
        EXPECT_TRUE(a.isInState("Wait")) << "ready at frame " << c.readyAt;
        frames(6);
        EXPECT_TRUE(a.isInState("Run")) << "ready at frame " << c.readyAt;
        // A tenth of this one-second clip is six frames, so "Run" must have been entered within
        // the last few.
        EXPECT_LT(a.normalizedTime(), 0.1f);
        destroy(a.object());
        frames(1);
    }
}

TEST_F(StateMachine, ABlendTreeMixesItsClipsBySpeedAndKeepsThemInStep) {
    write("Animations/Test/Walk.xml", R"(<clip length="1" loop="true"><curve property="x">0 2; 1 2</curve></clip>)");
    write("Animations/Test/Run.xml", R"(<clip length="0.5" loop="true"><curve property="x">0 6; 0.5 6</curve>
        <curve path="thigh" property="rotation">0 30; 0.5 30</curve></clip>)");
    const std::string controller = R"(<controller><float name="Speed"/><layer>
        <state name="Run Tree" blend="Speed"><motion clip="Walk" at="0"/><motion clip="Run" at="1"/></state>
        </layer></controller>)";
    Animator& a = animated(controller, R"(<object name="thigh"/>)");
    Object& thigh = *a.object().child("thigh");
    struct Case {
        float speed, x, thigh;  // the walk does not move the thigh: its rest angle, 0, fills in
    };
    // At 0.25 the mix is 0.75 * 2 + 0.25 * 6 = 3, and the thigh turns 0.25 * 30 = 7.5. Speeds
    // outside 0 to 1 use the nearest clip alone.
    for (Case c :
         {Case{0.25f, 3.0f, 7.5f}, Case{0.5f, 4.0f, 15.0f}, Case{2.0f, 6.0f, 30.0f}, Case{-1.0f, 2.0f, 0.0f}}) {
        a.setFloat("Speed", c.speed);
        frames(1);
        EXPECT_NEAR(x(a), c.x, 1e-4f) << "Speed " << c.speed;
        // An angle just below zero reads as almost 360, so it is folded back before the
        // comparison.
        EXPECT_NEAR(nearbyAngle(thigh.transform().localEulerAngles().z), c.thigh, 1e-3f) << "Speed " << c.speed;
    }
    destroy(a.object());
    frames(1);
    // Half walk (1 s) and half run (0.5 s): a pass of the blend lasts 0.75 s.
    Animator& b = animated(controller, R"(<object name="thigh"/>)");
    // Set before the first frame, so that all 36 frames run at the same blend.
    b.setFloat("Speed", 0.5f);
    frames(36);
    // 0.6 s of a 0.75 s pass is 0.8. Averaging the clips' rates instead of their lengths would
    // give 0.9.
    EXPECT_NEAR(b.normalizedTime(), 0.8f, 1e-3f);
}

TEST_F(StateMachine, ALaterLayerOverridesWhatItAnimatesByItsWeight) {
    write("Animations/Test/Stand.xml", R"(<clip length="1" loop="true"><curve property="x">0 1; 1 1</curve>
        <curve path="head" property="rotation">0 10; 1 10</curve></clip>)");
    write("Animations/Test/Look.xml",
          R"(<clip length="1" loop="true"><curve path="head" property="rotation">0 40; 1 40</curve></clip>)");
    Animator& a = animated(R"(<controller>
        <layer name="Body"><state name="Stand" clip="Stand"/></layer>
        <layer name="Face" default="Blank"><state name="Blank"/><state name="Look" clip="Look"/></layer>
    </controller>)",
                           R"(<object name="head"/>)");
    Transform& head = a.object().child("head")->transform();
    frames(1);
    // "Blank" has no clip, so the head keeps the 10 degrees of the layer below.
    EXPECT_NEAR(head.localEulerAngles().z, 10.0f, 1e-3f) << "a state that animates nothing overrides nothing";
    a.play("Look", 1);
    frames(1);
    EXPECT_TRUE(a.isInState("Look", 1));
    // Layer 1 was given no weight, and it replaces the lower layer's angle completely.
    EXPECT_NEAR(head.localEulerAngles().z, 40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(x(a), 1.0f) << "what layer 1 does not animate stays layer 0's";
    a.setLayerWeight(1, 0.5f);
    frames(1);
    // Half the weight puts the head midway between 10 and 40 degrees.
    EXPECT_NEAR(head.localEulerAngles().z, 25.0f, 1e-3f);
}

TEST_F(StateMachine, ACrossFadeBlendsAndTheStateFadingOutStillFiresItsEvents) {
    pose("Still", 0.0f);
    write("Animations/Test/Bite.xml", R"(<clip length="0.5"><curve property="x">0 10; 0.5 10</curve>
        <event time="0.5" call="Mark" int="7"/></clip>)");
    Animator& a = animated(R"(<controller><trigger name="Bite"/><layer default="Idle">
        <state name="Idle" clip="Still"/><state name="Bite" clip="Bite"/>
        <transition from="Idle" to="Bite" when="Bite" fade="0.1"/>
        <transition from="Bite" to="Idle" exit="0.8" fade="0.2"/></layer></controller>)");
    frames(2);
    a.setTrigger("Bite");
    frames(4);  // the transition, then 0.05 s of its 0.1 s fade
    EXPECT_TRUE(a.isInTransition());
    EXPECT_TRUE(a.isInState("Bite")) << "the state being entered is current";
    EXPECT_NEAR(x(a), 5.0f, 1e-3f);
    // The exit at 0.8 of a 0.5 s clip falls at 0.4 s, and the fade of 0.2 s then runs until 0.6 s.
    // The event at 0.5 s lies inside that fade.
    frames(24);  // 0.45 s into the bite: fading back to Idle since 0.4 s
    EXPECT_TRUE(a.isInTransition());
    EXPECT_TRUE(a.isInState("Idle"));
    EXPECT_TRUE(journal().empty());
    // The bite is now at 0.55 s, past its event, although "Idle" has been the current state since
    // 0.4 s.
    frames(6);  // the bite reaches its end while fading out
    EXPECT_EQ(journal(), std::vector<std::string>{"7"});
    // Long enough to finish the fade and to show that the bite's last event does not fire again.
    frames(60);
    EXPECT_EQ(journal(), std::vector<std::string>{"7"});
    EXPECT_FALSE(a.isInTransition());
    EXPECT_FLOAT_EQ(x(a), 0.0f);
}

TEST_F(StateMachine, OnlyAnInterruptingTransitionCutsIntoACrossFadeAndItFadesFromWhatWasShown) {
    pose("Still", 0.0f);
    pose("Walk", 10.0f);
    pose("Hit", -10.0f);
    Animator& a = animated(R"(<controller><trigger name="Go"/><trigger name="Stop"/><trigger name="Hit"/>
        <layer default="Idle"><state name="Idle" clip="Still"/><state name="Walk" clip="Walk"/>
        <state name="Hit" clip="Hit"/>
        <transition from="Idle" to="Walk" when="Go" fade="1"/>
        <transition from="Walk" to="Idle" when="Stop" fade="0.2"/>
        <transition from="any" to="Hit" when="Hit" fade="0.2" interrupt="true"/></layer></controller>)");
    a.setTrigger("Go");
    frames(3);
    a.setTrigger("Stop");
    // Six frames into a fade of sixty, the pose is still a mix of "Idle" and "Walk".
    frames(3);
    EXPECT_TRUE(a.isInState("Walk")) << "Stop waits for the fade";
    // A trigger that cannot act yet stays set instead of being lost.
    EXPECT_TRUE(a.getBool("Stop"));
    const float shown = x(a);
    // Makes sure the pose has visibly left 0, since otherwise a snap back to "Idle" would pass the
    // check below.
    EXPECT_GT(shown, 0.1f);
    a.setTrigger("Hit");
    frames(1);
    EXPECT_TRUE(a.isInState("Hit"));
    // The new fade starts from the mix shown when it was cut, not from the pose of either state.
    EXPECT_NEAR(x(a), shown, 1e-4f) << "no snap when the fade is cut";
    // These 15 frames last 0.25 s, longer than the 0.2 s fade, so only "Hit" remains.
    frames(15);
    EXPECT_FLOAT_EQ(x(a), -10.0f);
}

TEST_F(StateMachine, MistakesOfTheGameAreLoggedWithTheObjectAndChangeNothing) {
    pose("Still", 0.0f);
    Animator& a = animated(R"(<controller><float name="Speed"/><layer default="Idle">
        <state name="Idle" clip="Still"/></layer></controller>)");
    frames(1);
    a.play("Nope");
    EXPECT_TRUE(a.isInState("Idle"));
    EXPECT_NE(logged().find(R"("Hero": no state "Nope" in layer 0)"), std::string::npos) << logged();
    // Emptied so that the count of lines below covers only the mistakes that follow.
    forgetLog();
    // The same wrong name is used twice on purpose, as the second use must not log again.
    a.setFloat("Sped", 1.0f);
    a.setFloat("Sped", 2.0f);
    a.setBool("Speed", true);
    a.play("Idle", 3);
    // Setting a float as a bool is refused, so the value stays at its initial 0.
    EXPECT_EQ(a.getFloat("Speed"), 0.0f);
    frames(1);
    const std::string log = logged();
    EXPECT_NE(log.find(R"("Hero": no animator parameter "Sped")"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("Hero": animator parameter "Speed" is a float, not a bool)"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("Hero": no layer 3)"), std::string::npos) << log;
    // Four wrong calls make three lines, because the repeated name is reported once.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3) << "each mistake once: " << log;
    EXPECT_TRUE(a.isInState("Idle"));
}

TEST_F(StateMachine, ControllerMistakesAreRefusedWithFileAndLine) {
    pose("Still", 0.0f);
    write("Animations/Test/Broken.xml", "<clip length=\"1\">\n<curve property=\"x\">0 zero</curve>\n</clip>");
    struct Case {
        const char* body;  // on line 2 of a controller with the parameters Speed (float), Ground (bool), Jump
        const char* says;
    };
    const Case cases[] = {
        {R"(<transition from="A" to="A" when="Jmp"/>)", "no parameter \"Jmp\""},
        {R"(<transition from="A" to="A" when="Ground above 1"/>)", "\"Ground\" is a bool"},
        {R"(<transition from="A" to="A" when="Speed"/>)", "\"Speed\" is a float: compare it with above or below"},
        {R"(<transition from="A" to="A" when="not Jump"/>)", "cannot be tested with not"},
        {R"(<transition from="A" to="A" when="Speed > 1"/>)", "is not a condition"},
        {R"(<transition from="A" to="B"/>)", "has no state \"B\""},
        {R"(<transition from="A" to="A" fade="0.1"/>)", "needs conditions"},
        {R"(<state name="B" clip="Gone"/>)", "no clip \"Animations/Test/Gone\""},
        {R"(<state name="B" clip="Broken"/>)", "Broken.xml:2:"},
        {R"(<state name="B" blend="Ground"><motion clip="Still" at="0"/></state>)", "\"Ground\" is not a float"},
        {R"(<state name="A"/>)", "a second state \"A\""},
    };
    for (const Case& c : cases) {
        write("Animations/Test/Machine.xml", std::string(R"(<controller><layer><state name="A" clip="Still"/>)") +
                                                 "\n" + c.body +
                                                 R"(</layer><float name="Speed"/><bool name="Ground"/>
                                                 <trigger name="Jump"/></controller>)");
        // The file is rewritten for each case, and new assets make sure that it is read again.
        Assets fresh({root_});
        try {
            fresh.load<AnimatorController>("Animations/Test/Machine");
            // Reached only when load() returns without throwing, which means the mistake was
            // accepted.
            ADD_FAILURE() << "accepted: " << c.body;
        } catch (const ContentError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(c.says), std::string::npos) << what;
            EXPECT_NE(what.find("Machine.xml:2:"), std::string::npos) << what;
        }
    }
}

}  // namespace zarn::test
