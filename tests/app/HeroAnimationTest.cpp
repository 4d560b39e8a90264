// Zarn's three bodies as the run plays them: each growth stage's rig under its own state machine, driven by the
// parameters the hero's motor and collisions set, and his feet where the ground is.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/GameHost.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/content/Assets.h"
#include "platform/content/ContentLoader.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/scene/World.h"
#include "platform/system/CurlHttpClient.h"
#include "platform/system/Reachability.h"
#include "platform/system/RecordingLinkOpener.h"

namespace zarn {
namespace {

/// A growth stage and where its soles are: the toe and heel of each foot, from the foot's pivot at rest
/// (world units), as the stage's sheet draws them.
struct Stage {
    int number;
    glm::vec2 toe;
    glm::vec2 heel;
};

// Toe and heel of a stage share one height, so the sole is level while the foot is at rest. Once a
// clip tilts the foot, either end may be the lower one, which is why both are kept.
const Stage stages[] = {
    {1, {0.33f, -0.11f}, {-0.21f, -0.11f}},
    {2, {0.53f, -0.16f}, {-0.235f, -0.16f}},
    {3, {0.63f, -0.19f}, {-0.28f, -0.19f}},
};

/// The root stands 0.95 above the soles.
constexpr float rootHeight = 0.95f;
// The step given to the host for each frame, and the unit in which run() counts time.
constexpr float dt = 1.0f / 60.0f;

// Each test runs once per stage, on a host of its own. A test puts a body of that stage into the
// active scene, with an animator, a single clip or no player at all, then advances frames and
// reads states or sole heights. The root stays at the origin, so the ground lies at y = -0.95.
class HeroAnimation : public ::testing::TestWithParam<Stage> {
protected:
    HeroAnimation() {
        GameOptions options;
        options.dataFolder =
            std::filesystem::temp_directory_path() / ("zarn-hero-animation-" + std::to_string(getpid()));
        options.contentRoots = {ZARN_BAKED_DIR};
        host = std::make_unique<GameHost>(options,
                                          GameServices{input, AudioDevice::openSilent(), http, links, reachability});
    }

    // Stage 2 gives "Zarn2", which names the rig, the animation folder and the controller alike;
    // the content has to keep these three in step.
    std::string stageName() const { return "Zarn" + std::to_string(GetParam().number); }

    /// The stage's body at the origin, with the given player component.
    Object& body(const std::string& player) {
        World& w = host->world();
        // The number of roots before loading is the index of the new one: with three roots
        // present, the body is roots()[3]. This holds as long as the text loads exactly one root
        // and it is appended at the end.
        const size_t before = w.activeScene().roots().size();
        w.assets().content().loadText(
            "<object name=\"CurrentCharacter\" from=\"Rigs/" + stageName() + "\">" + player + "</object>", "test.xml",
            w.activeScene());
        Object& made = *w.activeScene().roots()[before];
        w.create(made);
        return made;
    }
    Animator& animated() {
        // Folder and controller share the name, as in "Animations/Zarn1/Zarn1". The animator
        // belongs to the body in the scene, so the returned reference is good only while that body
        // lives.
        Object& o = body("<Animator controller=\"Animations/" + stageName() + "/" + stageName() + "\"/>");
        return *o.get<Animator>();
    }
    void run(float seconds) {
        // Whole frames only, so a wait is rounded up: 0.04 seconds takes three frames, at t = 0,
        // 0.017 and 0.033.
        for (float t = 0; t < seconds; t += dt) host->frame(dt);
    }

    /// Height of the lowest point of a foot's sole.
    float sole(Object& rig, const std::string& foot) {
        // For "near" the path is body/nearThigh/nearShin/nearFoot, so a renamed or re-parented
        // piece in a rig shows up here.
        Object* f = rig.child("body/" + foot + "Thigh/" + foot + "Shin/" + foot + "Foot");
        EXPECT_NE(f, nullptr);
        // A function that returns a value cannot use ASSERT, so the miss is recorded above and 0
        // is returned, far enough from -0.95 to fail the height checks as well.
        if (!f) return 0;
        const Stage& s = GetParam();
        // Both points go through the foot's transform, so the turns of thigh, shin and foot all
        // count, and the lower of the two is the contact point.
        return std::min(f->transform().transformPoint(glm::vec3(s.toe, 0)).y,
                        f->transform().transformPoint(glm::vec3(s.heel, 0)).y);
    }

    ScriptedInputSource input;
    CurlHttpClient http;
    RecordingLinkOpener links;
    FixedReachability reachability{false};
    // Declared after the services, so it is destroyed before them.
    std::unique_ptr<GameHost> host;
};

// With no player component nothing poses the rig, so this checks the rest pose and, with it, the
// toe and heel offsets that the other tests measure by.
TEST_P(HeroAnimation, TheRigStandsOnItsSoles) {
    Object& rig = body("");
    EXPECT_NEAR(sole(rig, "near"), -rootHeight, 0.01f);
    EXPECT_NEAR(sole(rig, "far"), -rootHeight, 0.01f);
}

// One animator goes through all the steps in order, and each step starts from the states and
// parameters the one before left behind. Speed set to 1 in "up again", for example, still holds in
// every step until "a fresh run". Moving or removing a step therefore changes what the later ones
// test.
TEST_P(HeroAnimation, TheStatesFollowTheMotorsParameters) {
    Animator& a = animated();
    // Each step sets what the motor or the collisions would, lets time pass, and names the states it leads to.
    struct Step {
        const char* what;
        std::function<void()> set;
        // Long enough to reach the named states and short enough not to pass them: "touching down"
        // looks after 0.05 seconds to catch Land, while "landing" waits 0.6 and finds the run
        // again.
        float seconds;
        const char* body;
        const char* upper;
        const char* eyes;
    };
    // The steps that set nothing let a one-shot state end by itself, which shows that it finds its
    // way back without another parameter.
    const Step steps[] = {
        {"standing", [] {}, 0.2f, "Idle", "IdleAttack", "Open"},
        {"running", [&] { a.setFloat("Speed", 1); }, 0.5f, "Run Tree", "IdleAttack", "Open"},
        {"wading", [&] { a.setFloat("Speed", 0.5f); }, 0.3f, "Run Tree", "IdleAttack", "Open"},
        {"crouching", [&] { a.setBool("Crouch", true); }, 0.3f, "CrouchRun", "IdleAttack", "Open"},
        {"up again",
         [&] {
             a.setFloat("Speed", 1);
             a.setBool("Crouch", false);
         },
         0.3f, "Run Tree", "IdleAttack", "Open"},
        {"a blink", [&] { a.setTrigger("Blink"); }, 0.05f, "Run Tree", "IdleAttack", "Blink"},
        {"a bite", [&] { a.setTrigger("Attack"); }, 0.2f, "Run Tree", "Attack", "Open"},
        {"the bite done", [] {}, 0.5f, "Run Tree", "IdleAttack", "Open"},
        {"a jump",
         [&] {
             // Leaving the ground takes the trigger and the parameters together here; "falling off
             // a ledge" further down reaches the same state with no Jump trigger.
             a.setTrigger("Jump");
             a.setBool("Ground", false);
             a.setFloat("vSpeed", 15);
         },
         0.3f, "JumpLand", "IdleAttack", "Open"},
        {"a bite in the air",
         [&] {
             // The layers are independent: the body stays in JumpLand while the upper layer bites.
             a.setTrigger("Attack");
             a.setFloat("vSpeed", -12);
         },
         0.1f, "JumpLand", "Attack", "Open"},
        {"touching down",
         [&] {
             // The bite is still on: 0.1 + 0.05 = 0.15 seconds have gone since its trigger, and
             // the step "a bite" found Attack after 0.2.
             a.setBool("Ground", true);
             a.setFloat("vSpeed", 0);
         },
         0.05f, "Land", "Attack", "Open"},
        {"running on", [] {}, 0.6f, "Run Tree", "IdleAttack", "Open"},
        {"a roar", [&] { a.setTrigger("Roar"); }, 0.3f, "Run Tree", "Roar", "Open"},
        {"the roar done", [] {}, 1.5f, "Run Tree", "IdleAttack", "Open"},
        {"hit", [&] { a.setTrigger("Hit1"); }, 0.1f, "Hurt", "IdleAttack", "Open"},
        {"over it", [] {}, 0.6f, "Run Tree", "IdleAttack", "Open"},
        {"knocked", [&] { a.setTrigger("Hit2"); }, 0.1f, "Knocked", "IdleAttack", "Open"},
        {"over that", [] {}, 1.4f, "Run Tree", "IdleAttack", "Open"},
        {"falling off a ledge",
         [&] {
             a.setBool("Ground", false);
             a.setFloat("vSpeed", -5);
         },
         0.2f, "JumpLand", "IdleAttack", "Open"},
        {"landing",
         [&] {
             a.setBool("Ground", true);
             a.setFloat("vSpeed", 0);
         },
         0.6f, "Run Tree", "IdleAttack", "Open"},
        {"dead", [&] { a.setBool("Death", true); }, 0.2f, "Death", "IdleAttack", "Open"},
        {"lying", [] {}, 1.2f, "Lying", "IdleAttack", "Open"},
        {"hit when dead",
         [&] {
             // Both hit triggers are set while Death is still true, and neither may lift him out
             // of Lying.
             a.setTrigger("Hit1");
             a.setTrigger("Hit2");
         },
         0.3f, "Lying", "IdleAttack", "Open"},
        {"a fresh run",
         [&] {
             // Death is cleared before the states are played by name on both layers. Idle must
             // still hold 0.3 seconds later, although the step before set both hit triggers.
             a.setBool("Death", false);
             a.setFloat("Speed", 0);
             a.play("Idle", 0);
             a.play("IdleAttack", 1);
         },
         0.3f, "Idle", "IdleAttack", "Open"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.set();
        run(step.seconds);
        // Layer 0 is the body, 1 the upper part and 2 the eyes, the same order as the last three
        // fields of a step.
        EXPECT_EQ(a.currentState(0), step.body);
        EXPECT_EQ(a.currentState(1), step.upper);
        EXPECT_EQ(a.currentState(2), step.eyes);
    }
}

// Samples both soles through one second of running. The bounds work both ways: a foot that sinks
// below -0.98 fails, and so does one whose lowest point stays above -0.92.
TEST_P(HeroAnimation, RunningEachFootStrikesTheGroundAndNoneSinksIntoIt) {
    Animator& a = animated();
    Object& rig = a.object();
    a.setFloat("Speed", 1);
    // Lets the change from standing to running finish, so that the samples hold nothing but the
    // run.
    run(1.0f);
    ASSERT_EQ(a.currentState(0), "Run Tree");
    // The lows start at the largest float and the high at the most negative one, so the first
    // sample replaces all three.
    float lowestNear = std::numeric_limits<float>::max(), lowestFar = lowestNear, highestNear = -lowestNear;
    for (int i = 0; i < 60; ++i) {
        host->frame(dt);
        const float n = sole(rig, "near"), f = sole(rig, "far");
        lowestNear = std::min(lowestNear, n);
        lowestFar = std::min(lowestFar, f);
        highestNear = std::max(highestNear, n);
    }
    EXPECT_NEAR(lowestNear, -rootHeight, 0.03f);
    EXPECT_NEAR(lowestFar, -rootHeight, 0.03f);
    // Without this, feet that slide along the ground would pass the two checks above. The near
    // foot has to rise above -0.87 at some point.
    EXPECT_GT(highestNear, -rootHeight + 0.08f) << "the feet lift between steps";
}

TEST_P(HeroAnimation, StandingLandingAndDyingTheFeetStayOnTheGround) {
    for (const char* clip : {"Idle", "Land", "Death"}) {
        SCOPED_TRACE(clip);
        // The clip plays on the rig directly, without the state machine, so no transition or other
        // layer mixes into the pose.
        Object& rig = body("<Animation clips=\"Animations/" + stageName() + "/" + clip + "\"/>");
        // 70 frames are about 1.17 seconds. Every frame is checked, because a foot that slips for
        // a moment would not show in the last pose.
        for (int i = 0; i < 70; ++i) {
            host->frame(dt);
            EXPECT_NEAR(sole(rig, "near"), -rootHeight, 0.03f) << "frame " << i;
            EXPECT_NEAR(sole(rig, "far"), -rootHeight, 0.03f) << "frame " << i;
        }
        // Taken away at once, so the next clip's body does not share the scene with this one.
        host->world().destroyImmediately(rig);
    }
}

TEST_P(HeroAnimation, TheClipsCallTheHerosSoundsAndAttackWindow) {
    // The calls each clip makes, in time order; an int argument of -1 stands for none.
    struct Call {
        const char* method;
        int argument;
    };
    struct Expected {
        const char* clip;
        std::vector<Call> calls;
    };
    // Bite opens the attack window with 1 and closes it with 0. AttackIdle sends a 0 of its own.
    const Expected table[] = {
        {"Run", {{"AnimatorStepSound", -1}, {"AnimatorStepSound", -1}}},
        {"CrouchRun", {{"AnimatorStepSound", -1}, {"AnimatorStepSound", -1}}},
        {"Wading", {{"AnimatorStepSwampSound", -1}, {"AnimatorStepSwampSound", -1}}},
        {"Land", {{"landEffect", -1}}},
        {"Roar", {{"AnimatorRoarSound", -1}}},
        {"Bite", {{"setIsAttack", 1}, {"setIsAttack", 0}}},
        {"AttackIdle", {{"setIsAttack", 0}}},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.clip);
        auto clip = host->assets().load<AnimationClip>("Animations/" + stageName() + "/" + e.clip);
        ASSERT_NE(clip, nullptr);
        // The counts must agree before the loop indexes both lists with the same i. Being an
        // ASSERT, it ends the whole test, so clips further down the table go unchecked.
        ASSERT_EQ(clip->events.size(), e.calls.size());
        for (size_t i = 0; i < e.calls.size(); ++i) {
            EXPECT_EQ(clip->events[i].method, e.calls[i].method);
            if (e.calls[i].argument < 0) {
                EXPECT_EQ(clip->events[i].args.size(), 0u);
            } else {
                ASSERT_EQ(clip->events[i].args.size(), 1u);
                // An argument stored as another type makes std::get throw, which also fails the
                // test.
                EXPECT_EQ(std::get<int>(clip->events[i].args.values[0]), e.calls[i].argument);
            }
        }
        // The count alone would take in Bite as well, whose two calls are no footsteps, so the
        // clip must also loop. In a cycle of 0.6 seconds the steps would have to lie 0.3 apart,
        // give or take 0.01.
        if (e.calls.size() == 2 && clip->loop) {
            // The two feet step on the beat: half a cycle apart.
            EXPECT_NEAR(clip->events[1].time - clip->events[0].time, clip->length / 2, 0.01f);
        }
    }
}

// Collects what each group of clips animates and demands that the two sets share nothing. Just the
// clips named here are compared, so a new body or upper clip has to be added to its list to be
// covered.
TEST_P(HeroAnimation, TheBiteAndTheRoarMoveOnlyWhatTheBodysStatesLeaveAlone) {
    // The upper layer (its snarl between bites and roars too) takes over what it animates from the first frame of
    // its cross-fade, from the rest pose: a piece that the running, jumping or standing body moves as well would jump
    // there, and again at the end.
    auto channels = [&](std::initializer_list<const char*> clips) {
        // The key is path and property together, so both layers may touch the same piece as long
        // as they drive different properties of it.
        std::set<std::pair<std::string, int>> out;
        for (const char* name : clips) {
            auto clip = host->assets().load<AnimationClip>("Animations/" + stageName() + "/" + name);
            // The lambda returns a value, so a missing clip is recorded and skipped instead of
            // ending the test.
            EXPECT_NE(clip, nullptr) << name;
            if (clip)
                for (const ClipCurve& c : clip->curves) out.insert({c.path, static_cast<int>(c.property)});
        }
        return out;
    };
    const auto upper = channels({"AttackIdle", "Bite", "Roar"});
    const auto body = channels({"Idle", "Run", "Wading", "CrouchRun", "Jump", "Fall", "Land"});
    // An empty set would let the loop below pass without comparing anything.
    EXPECT_FALSE(upper.empty());
    for (const auto& c : upper) EXPECT_EQ(body.count(c), 0u) << c.first << " is moved by both";
}

// The names may hold only letters, digits and underscores and must differ from each other, which
// the stage number ensures.
INSTANTIATE_TEST_SUITE_P(Stages, HeroAnimation, ::testing::ValuesIn(stages),
                         [](const auto& info) { return "Zarn" + std::to_string(info.param.number); });

}  // namespace
}  // namespace zarn
