/*
 * Plays clips through Animation and Animator and checks the poses, component fields, events and
 * log lines that result. Each test writes its clip and controller files before the first build()
 * or world() call, because that call makes the world and indexes the content. frames() then
 * advances time by 1/60 s a frame unless told otherwise, so expected values follow from the frame
 * count and the curve. Events reach the journal through a Receiver on the animated object, and
 * errors are read back with logged(). Tests with a table of cases destroy each object and run a
 * frame before building the next.
 */
#include "AnimationFixture.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"

namespace zarn::test {

using Playback = AnimationFixture;

// The 150 frames last 2.5 s and cross the loop's end twice, at 1 s and at 2 s.
TEST_F(Playback, ALoopWrapsWithoutAJump) {
    write("Animations/Bob.xml", R"(<clip length="1" loop="true"><curve property="x">0 0; 0.5 1; 1 0</curve></clip>)");
    Object& bob = build(R"(<object name="Bob"><Animation clips="Animations/Bob"/></object>)");
    float last = 0.0f, widest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        frames(1);
        const float x = bob.transform().localPosition().x;
        // Keeps the largest step between two frames, so a single jump anywhere in the run is
        // enough to fail the limit below.
        widest = std::max(widest, std::abs(x - last));
        last = x;
        if (i == 74) {
            EXPECT_NEAR(x, 0.5f, 1e-3f) << "a quarter into the second pass";
        }
    }
    // The curve climbs 2 units a second: no frame moves further than that allows, across both wraps.
    EXPECT_LE(widest, 2.0f / 60.0f + 1e-4f);
    // A clip is known by the last part of its path, here "Bob" for "Animations/Bob".
    EXPECT_TRUE(bob.get<Animation>()->isPlaying("Bob"));
}

TEST_F(Playback, ACurveOnAChildPathMovesOnlyThatChild) {
    writeRig();
    write("Animations/Kick.xml",
          R"(<clip length="1"><curve path="body/thigh" property="rotation">0 0; 1 90</curve></clip>)");
    Object& wasp = build(R"(<object name="Wasp" from="Rigs/Wasp"><Animation clips="Animations/Kick"/></object>)");
    Object& body = *wasp.child("body");
    Object& thigh = *wasp.child("body/thigh");
    Object& shin = *wasp.child("body/thigh/shin");
    // Taken before any frame runs, as the rest position that the last check measures from.
    const glm::vec3 shinWorld = shin.transform().position();
    frames(30);
    // Half a second along a curve from 0 to 90 degrees in one second gives 45.
    EXPECT_NEAR(thigh.transform().localEulerAngles().z, 45.0f, 0.01f);
    EXPECT_EQ(thigh.transform().localPosition(), glm::vec3(0.2f, -0.3f, 0.0f));
    for (Object* still : {&wasp, &body, &shin}) {
        EXPECT_NEAR(still->transform().localEulerAngles().z, 0.0f, 1e-4f) << still->name();
        EXPECT_EQ(still->transform().localScale(), glm::vec3(1.0f)) << still->name();
    }
    EXPECT_EQ(body.transform().localPosition(), glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(shin.transform().localPosition(), glm::vec3(0.0f, -0.3f, 0.0f));
    // The shin hangs 0.3 from the thigh's pivot, so a turn of 45 degrees carries it 2 * 0.3 *
    // sin(22.5°), about 0.23 units, while its local position stays the same.
    EXPECT_GT(glm::distance(shin.transform().position(), shinWorld), 0.1f) << "the shin swings with its thigh";
}

TEST_F(Playback, EveryEventFiresOncePerPassInOrderInOneLongFrame) {
    write("Animations/Flap.xml", R"(<clip length="0.2" loop="true">
        <event time="0.02" call="Mark" int="1"/><event time="0.1" call="Mark" int="2"/>
        <event time="0.18" call="Mark" int="3"/></clip>)");
    write("Animations/Sting.xml", R"(<clip length="0.2"><event time="0.05" call="Mark" int="8"/>
        <event time="0.2" call="Mark" int="9"/></clip>)");
    // A controller names its clips relative to its own folder, so "Flap" means "Animations/Flap".
    write("Animations/Flapping.xml", R"(<controller><layer><state name="Flap" clip="Flap"/></layer></controller>)");
    // One second of clip time over a length of 0.2 s makes five passes with three marks each.
    // Losing a pass, or firing marks out of order across a wrap, changes this list.
    const std::vector<std::string> fivePasses{"1", "2", "3", "1", "2", "3", "1", "2",
                                              "3", "1", "2", "3", "1", "2", "3"};
    struct Case {
        const char* player;
        std::vector<std::string> heard;
        bool ends;  // the clip ends: later frames add nothing
    };
    const Case cases[] = {
        {R"(<Animation clips="Animations/Flap" speed="10"/>)", fivePasses, false},
        {R"(<Animator controller="Animations/Flapping" speed="10"/>)", fivePasses, false},
        {R"(<Animation clips="Animations/Sting" speed="10"/>)", {"8", "9"}, true},
        {R"(<Animation clips="Animations/Sting" speed="10" wrap="Clamp"/>)", {"8", "9"}, true},
    };
    for (const Case& c : cases) {
        // The journal is shared by all cases, so each one starts it empty.
        journal().clear();
        Object& o = build(std::string("<object name=\"Bee\"><Receiver/>") + c.player + "</object>");
        frames(1, 0.5f);  // cut to the longest frame, 0.1 s: a whole second of the clip at speed 10
        EXPECT_EQ(journal(), c.heard) << c.player;
        // These frames add 3 s of clip time. The clamped clip is the hard case, since it goes on
        // playing at its end, exactly where the event at 0.2 s lies.
        if (c.ends) {
            frames(3, 0.1f);
            EXPECT_EQ(journal(), c.heard) << c.player << " fires its last event once";
        }
        // A looping player left alive would go on writing marks into the next case's journal.
        destroy(o);
        frames(1);
    }
}

TEST_F(Playback, WrapModesEndAsTheySay) {
    write("Animations/Slide.xml", R"(<clip length="1"><curve property="x">0 0; 1 10</curve></clip>)");
    struct Case {
        const char* wrap;
        bool playing;
        float x;  // after 1.5 s
    };
    // The clip does not ask to loop, so "Default" ends like "Once". "Clamp" shows the same final
    // pose but still counts as playing, and "Loop" is half a second into its second pass, at 5.
    const Case cases[] = {
        {"Default", false, 10.0f}, {"Once", false, 10.0f}, {"Clamp", true, 10.0f}, {"Loop", true, 5.0f}};
    for (const Case& c : cases) {
        Object& o = build(std::string(R"(<object name="Slider"><Animation clips="Animations/Slide" wrap=")") + c.wrap +
                          "\"/></object>");
        frames(90);
        EXPECT_EQ(o.get<Animation>()->isPlaying(), c.playing) << c.wrap;
        // One frame moves the object 10 / 60, about 0.17, so the tolerance of 0.05 still catches a
        // loop that is a single frame off.
        EXPECT_NEAR(o.transform().localPosition().x, c.x, 0.05f) << c.wrap;
        destroy(o);
        frames(1);
    }
}

TEST_F(Playback, TheUnscaledClockRunsAtTimeScaleZeroAndTheGameClockDoesNot) {
    write("Animations/Slide.xml", R"(<clip length="1" loop="true"><curve property="x">0 0; 1 10</curve></clip>)");
    write("Animations/Sliding.xml", R"(<controller><layer><state name="Slide" clip="Slide"/></layer></controller>)");
    struct Case {
        const char* player;
        float x;  // after half a second of real time at time scale 0
    };
    const Case cases[] = {
        {R"(<Animation clips="Animations/Slide" updateMode="Unscaled"/>)", 5.0f},
        {R"(<Animation clips="Animations/Slide"/>)", 0.0f},
        {R"(<Animator controller="Animations/Sliding" updateMode="Unscaled"/>)", 5.0f},
        {R"(<Animator controller="Animations/Sliding"/>)", 0.0f},
    };
    // Comes after the files are written, because this first world() call indexes the content. The
    // scale then holds for every case.
    world().time().scale = 0.0f;
    for (const Case& c : cases) {
        Object& o = build(std::string("<object name=\"Menu\">") + c.player + "</object>");
        // Thirty frames are half a second of real time, which takes the unscaled players to 5 and
        // leaves the others at 0.
        frames(30);
        EXPECT_NEAR(o.transform().localPosition().x, c.x, 0.01f) << c.player;
        destroy(o);
        frames(1);
    }
}

TEST_F(Playback, SpritesColoursAndActivityFollowTheirCurves) {
    writeRig();
    write("Animations/Hurt.xml", R"(<clip length="1">
        <curve path="body" property="sprite">0 Bugs/wasp.body; 0.5 Bugs/wasp.bodyHurt</curve>
        <curve path="body" property="color.a">0 1; 1 0</curve>
        <curve path="body/eyeShut" property="active">0 false; 0.5 true</curve>
        <curve path="body/thigh" property="SpriteRenderer.radialFill">0 1; 1 0</curve>
    </clip>)");
    Object& wasp = build(R"(<object name="Wasp" from="Rigs/Wasp"><Animation clips="Animations/Hurt"/></object>)");
    auto* body = wasp.child("body")->get<StandInRenderer>();
    // At 0.25 s the sprite and active curves still hold their first key, as they step at 0.5 s
    // instead of blending.
    frames(15);
    EXPECT_EQ(body->sprite.name, "Bugs/wasp.body");
    EXPECT_FALSE(wasp.child("body/eyeShut")->activeSelf());
    // Now at 0.75 s: both stepped curves have switched, and the two curves falling from 1 to 0
    // stand at 0.25.
    frames(30);
    EXPECT_EQ(body->sprite.name, "Bugs/wasp.bodyHurt");
    EXPECT_TRUE(wasp.child("body/eyeShut")->activeSelf());
    EXPECT_NEAR(body->color.a, 0.25f, 0.01f);
    // The channels no curve moves keep the colour the content gave.
    EXPECT_NEAR(body->color.r, 1.0f, 1e-6f);
    EXPECT_NEAR(body->color.g, 0.5f, 1e-6f);
    EXPECT_NEAR(body->color.b, 0.25f, 1e-6f);
    EXPECT_NEAR(wasp.child("body/thigh")->get<StandInRenderer>()->radialFill, 0.25f, 0.01f);
    // Every path and property in the clip was found, so nothing may have been logged.
    EXPECT_EQ(logged(), "");
}

TEST_F(Playback, WhatAClipCannotFindOnItsObjectIsOneLoggedErrorAndTheRestPlays) {
    writeRig();
    write("Animations/Odd.xml", R"(<clip length="1">
        <curve path="body/tail" property="rotation">0 0; 1 10</curve>
        <curve path="body/thigh" property="rotation">0 0; 1 90</curve>
        <curve property="color.a">0 1; 1 0</curve>
        <curve path="body" property="sprite">0 Missing/wing</curve>
        <event time="0.5" call="Step"/>
    </clip>)");
    // The object has no Receiver, so the event finds no method, and its root has no renderer, so
    // the curve without a path fails as well.
    Object& wasp = build(R"(<object name="Wasp" from="Rigs/Wasp"><Animation clips="Animations/Odd"/></object>)");
    frames(30);
    const std::string log = logged();
    EXPECT_NE(log.find(R"("Wasp": clip "Animations/Odd": no child "body/tail")"), std::string::npos) << log;
    EXPECT_NE(log.find("the object itself has no SpriteRenderer"), std::string::npos) << log;
    EXPECT_NE(log.find(R"(cannot show the sprite "Missing/wing")"), std::string::npos) << log;
    EXPECT_NE(log.find(R"(no component here has a method "Step")"), std::string::npos) << log;
    // Four problems and thirty frames still make one line: the faults are gathered into a single
    // message, which is not repeated each frame.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NEAR(wasp.child("body/thigh")->transform().localEulerAngles().z, 45.0f, 0.01f);
}

TEST_F(Playback, PlayByNameRestartsAndStopHoldsThePose) {
    write("Animations/Ui/HeartIdle.xml",
          R"(<clip length="1" loop="true"><curve property="x">0 0; 1 10</curve></clip>)");
    write("Animations/Ui/HeartBreak.xml", R"(<clip length="1"><curve property="y">0 0; 1 -10</curve></clip>)");
    Object& heart = build(R"(<object name="Heart">
        <Animation clips="Animations/Ui/HeartIdle, Animations/Ui/HeartBreak" playOnAwake="false"/></object>)");
    Animation& a = *heart.get<Animation>();
    frames(10);
    EXPECT_FALSE(a.isPlaying());
    EXPECT_TRUE(a.play("HeartBreak"));
    frames(30);
    EXPECT_TRUE(a.isPlaying("HeartBreak"));
    EXPECT_NEAR(heart.transform().localPosition().y, -5.0f, 0.01f);
    a.stop();
    // Had the clip kept running, these ten frames would have taken y to about -6.7.
    frames(10);
    EXPECT_NEAR(heart.transform().localPosition().y, -5.0f, 0.01f);
    // An unknown name makes play() return false and log the object and the name.
    EXPECT_FALSE(a.play("HeartMend"));
    EXPECT_NE(logged().find(R"("Heart": no clip "HeartMend" to play)"), std::string::npos) << logged();
    EXPECT_TRUE(a.play("HeartBreak"));
    frames(6);
    // Six frames from the start give -1, whereas resuming from the stopped pose would give -6.
    EXPECT_NEAR(heart.transform().localPosition().y, -1.0f, 0.01f) << "from its start again";
}

}  // namespace zarn::test
