/*
 * Checks the life of objects and components in a running world: the order of their hooks,
 * activation, destruction, handles, lookup, transforms and changes of scene. Small components act
 * inside their own hooks, and Recorder and Spawner write what happens to a shared journal that
 * tests compare with an expected list. SetUp empties the journal, and several tests empty it again
 * after the first frame, so that the hooks of creation and start do not mix with those under test.
 * Objects marked by destroy go at the end of a frame, so frames are run between the request and
 * its check.
 */
#include <fstream>

#include "SceneFixture.h"

namespace zarn::test {

/// Writes each hook it hears as "name:hook".
class Recorder : public Component {
public:
    std::string label = "?";
    Ref<Object> partner;
    static void describe(Schema<Recorder>& s) {
        s.field("label", &Recorder::label).field("partner", &Recorder::partner);
    }

private:
    void note(const char* hook) { journal().push_back(label + ":" + hook); }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    void onApplicationPause(bool paused) override { note(paused ? "paused" : "resumed"); }
};

/// Adds a copy of a template to the scene while its own hooks run.
class Spawner : public Component {
public:
    TemplateRef prefab;
    static void describe(Schema<Spawner>& s) { s.field("prefab", &Spawner::prefab); }

private:
    // The copy becomes a child of this object while the object is itself being enabled. The
    // journal entries on both sides of the call show whether the copy's hooks run inside
    // instantiate or later.
    void onEnable() override {
        journal().push_back("spawn");
        instantiate(*prefab.get(), &object());
        journal().push_back("spawned");
    }
};

class SceneModel : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        journal().clear();
        ComponentType::add<Recorder>("Recorder");
        ComponentType::add<Spawner>("Spawner");
    }
};

TEST_F(SceneModel, CreationRunsEveryOnCreateBeforeAnyOnEnableInFileOrder) {
    build(R"(<object name="A"><Recorder label="a"/>
               <object name="B"><Recorder label="b" enabled="false"/></object>
               <object name="C" active="false"><Recorder label="c"/></object>
               <object name="D"><Recorder label="d"/></object></object>)");
    // B is disabled: it is still created. C is inactive: it waits for its first activation.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:create", "b:create", "d:create", "a:enable", "d:enable"}));
    journal().clear();
    frames(1);
    // On its first frame a component is told that it is not paused and is then started, before the
    // next component has its turn. The frame hooks follow once both have started.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"a:resumed", "a:start", "d:resumed", "d:start", "a:frame", "d:frame"}));
}

TEST_F(SceneModel, InactiveObjectIsCreatedOnFirstActivationOnly) {
    Object& root = build(R"(<object name="A"><object name="C" active="false"><Recorder label="c"/></object></object>)");
    Object& c = *root.child("C");
    c.setActive(true);
    c.setActive(false);
    c.setActive(true);
    // Two activations give one create. No frame is run, so there is no start entry.
    EXPECT_EQ(journal(), (std::vector<std::string>{"c:create", "c:enable", "c:disable", "c:enable"}));
}

TEST_F(SceneModel, CopyMadeInsideAHookWakesAtOnceAndPointsIntoItself) {
    write("Things/Pair.xml", R"(<object name="Pair"><Recorder label="pair" partner="Other"/>
                                  <object name="Other"/></object>)");
    Object& root = build(R"(<object name="Root"><Spawner prefab="Things/Pair"/></object>)");
    EXPECT_EQ(journal(), (std::vector<std::string>{"spawn", "pair:create", "pair:enable", "spawned"}));
    Object* copy = root.child("Pair(Clone)");
    ASSERT_NE(copy, nullptr);
    // Copying has to turn the handle to the copy's own child; left as it was, it would lead into
    // the template.
    EXPECT_EQ(copy->get<Recorder>()->partner.get(), copy->child("Other"));
    // The template itself ran nothing and still points at its own child.
    Object* tmpl = world().assets().loadTemplate("things/pair");
    EXPECT_EQ(tmpl->get<Recorder>()->partner.get(), tmpl->child("Other"));
}

TEST_F(SceneModel, HandlesTurnEmptyWhenTheirTargetIsDestroyedAtTheEndOfTheFrame) {
    Object& root =
        build(R"(<object name="A"><Recorder label="a"/><object name="B"><Recorder label="b"/></object></object>)");
    Ref<Object> a = root.self();
    Ref<Recorder> b = root.child("B")->getComponent<Recorder>();
    frames(1);
    journal().clear();
    destroy(root);
    EXPECT_TRUE(a.alive()) << "destruction waits for the end of the frame";
    frames(1);
    EXPECT_FALSE(a.alive());
    EXPECT_FALSE(b.alive());
    EXPECT_THROW(b->label, DeadHandle);
    // Objects marked for destruction still get their frame hook. Both components are then
    // disabled, parent before child, before the first is destroyed, so onDisable of a parent still
    // finds its child's components in place.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"a:frame", "b:frame", "a:disable", "b:disable", "a:destroy", "b:destroy"}));
}

/// Takes a component with it when it is switched off: its neighbour on the same object, or one elsewhere.
class Unhook : public Component {
public:
    static void describe(Schema<Unhook>& s) { s.field("other", &Unhook::other); }
    Ref<Object> other;

private:
    void onDisable() override {
        // An empty other means the component's own object. The Recorder found there may already be
        // due to go with its object, which makes this a second request for the same component.
        Object& from = other ? *other : object();
        if (Recorder* r = from.get<Recorder>()) destroy(*r);
    }
};

TEST_F(SceneModel, AComponentDestroyedWhileItsObjectGoesIsFreedOnce) {
    ComponentType::add<Unhook>("Unhook");
    // The first object's component takes its own neighbour; the second's takes one on an object destroyed in the
    // same frame. Both neighbours go with their objects, once.
    Object& first = build(R"(<object name="A"><Unhook/><Recorder label="a"/></object>)");
    Object& pair = build(R"(<object name="Pair"><object name="B"><Unhook other="../C"/></object>
                              <object name="C"><Recorder label="c"/></object></object>)");
    frames(1);
    journal().clear();
    destroy(first);
    // B and C are destroyed by separate calls, so the Recorder on C is reached from two sides:
    // through onDisable on B, and with C itself.
    destroy(*pair.child("B"));
    destroy(*pair.child("C"));
    // The second frame leaves room for a destroy asked for during the first one's clean-up, so
    // that a repeated hook would show in the counts below.
    frames(2);
    EXPECT_EQ(world().find("A"), nullptr);
    EXPECT_EQ(world().find("C"), nullptr);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "a:destroy"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "c:destroy"), 1);
}

/// Follows a handle whose target is gone, every frame.
class Stale : public Component {
public:
    Ref<Object> target;
    int frames = 0;
    static void describe(Schema<Stale>&) {}

private:
    void onFrame() override {
        // Counted before the handle is followed, because the throw leaves the hook at the next
        // line and a later count would miss those frames.
        ++frames;
        (void)target->name();
    }
};

TEST_F(SceneModel, AStaleHandleThrowsAtTheHookAndTheLoopGoesOn) {
    ComponentType::add<Stale>("Stale");
    Object& root = build(R"(<object name="A"><Stale/><Recorder label="a"/></object>)");
    Object& doomed = world().createObject("Doomed");
    root.get<Stale>()->target = doomed.self();
    destroy(doomed);
    // doomed lives to the end of the first frame, so the hook throws in the second and third. A
    // count of 3 shows that a throw does not switch the component off.
    frames(3);
    EXPECT_EQ(root.get<Stale>()->frames, 3);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "a:frame"), 3) << "the other hooks still run";
}

TEST_F(SceneModel, ApplicationPauseIsHeardByEveryActiveComponent) {
    build(R"(<object name="A"><Recorder label="a"/></object>)");
    frames(1);
    journal().clear();
    world().pauseApplication(true);
    frames(2);  // no frame runs while paused
    world().pauseApplication(false);
    // The resumed entry comes from the call itself, as no frame is run after it. Without an
    // a:frame between the two entries, it is clear that the frame hooks rested.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a:paused", "a:resumed"}));
}

TEST_F(SceneModel, FindingSeesActiveObjectsByNameButChildPathsSeeAll) {
    Object& root = build(R"(<object name="A"><object name="Hidden" active="false" tag="Hero"/></object>)");
    EXPECT_EQ(world().find("Hidden"), nullptr);
    EXPECT_EQ(world().findWithTag("Hero"), nullptr);
    EXPECT_NE(root.child("Hidden"), nullptr);
    EXPECT_NE(world().findPath("A/Hidden"), nullptr);
    root.child("Hidden")->setActive(true);
    EXPECT_EQ(world().findWithTag("Hero"), root.child("Hidden"));
}

TEST_F(SceneModel, MirroringByScaleAndByHalfTurnBothFlipX) {
    Object& root = build(R"(<object name="A" at="2 0"><object name="Eye" at="1 1"/></object>)");
    Object& eye = *root.child("Eye");
    // The eye sits 1 to the right of a root at x = 2, so it starts at 3 and, once mirrored, comes
    // to 2 - 1 = 1. The half turn gives the same x, and y stays at 1 because the turn is about the
    // y axis.
    EXPECT_NEAR(eye.transform().position().x, 3.0f, 1e-5);
    root.transform().setLocalScale({-1, 1, 1});
    EXPECT_NEAR(eye.transform().position().x, 1.0f, 1e-5);
    root.transform().setLocalScale({1, 1, 1});
    root.transform().setLocalEulerAngles({0, 180, 0});
    EXPECT_NEAR(eye.transform().position().x, 1.0f, 1e-5);
    EXPECT_NEAR(eye.transform().position().y, 1.0f, 1e-5);
}

TEST_F(SceneModel, KeptObjectsSurviveASceneChange) {
    write("Scenes/Next.xml", R"(<scene><object name="Fresh"><Recorder label="fresh"/></object></scene>)");
    Object& kept = build(R"(<object name="Manager"><Recorder label="kept"/></object>)");
    build(R"(<object name="Local"><Recorder label="local"/></object>)");
    world().keepAcrossScenes(kept);
    frames(1);
    journal().clear();
    // The file is Next.xml: the name finds it in another case, and the scene then goes by the
    // spelling given here.
    world().loadScene("next");
    frames(1);
    EXPECT_NE(world().find("Manager"), nullptr);
    EXPECT_EQ(world().find("Local"), nullptr);
    EXPECT_NE(world().find("Fresh"), nullptr);
    EXPECT_EQ(world().activeScene().name(), "next");
    EXPECT_NE(std::find(journal().begin(), journal().end(), "local:destroy"), journal().end());
    EXPECT_EQ(std::find(journal().begin(), journal().end(), "kept:destroy"), journal().end());
}

/// Lays out pieces of its own when its template is edited, as a level block does.
class Block : public Component {
public:
    int length = 1;
    static void describe(Schema<Block>& s) { s.field("length", &Block::length); }

private:
    // Runs while the world is not playing, as the first line checks. The pieces are made children
    // of the block's object so that they belong to the template and are copied with it.
    void onEdit() override {
        EXPECT_FALSE(World::current().isPlaying());
        for (int i = 0; i < length; ++i) {
            Object& piece = object().scene()->create("Piece" + std::to_string(i));
            piece.setParent(&object());
        }
    }
};

TEST_F(SceneModel, ATemplateIsEditedOnceAsItLoadsAndItsCopiesKeepWhatItMade) {
    ComponentType::add<Block>("Block");
    write("Blocks/Row.xml", R"(<object name="Row"><Block length="3"/></object>)");
    Object& root = build(
        R"(<object name="Root"><object name="A" from="Blocks/Row"/><object name="B" from="Blocks/Row"/></object>)");
    EXPECT_TRUE(world().isPlaying());
    // If the copies ran onEdit as well, they would hold 3 + 3 = 6 children.
    EXPECT_EQ(root.child("A")->children().size(), 3u);
    EXPECT_EQ(root.child("B")->children().size(), 3u) << "the template was edited once, its copies hold the pieces";
    EXPECT_NE(root.child("B/Piece2"), nullptr);
}

TEST_F(SceneModel, ASceneLoadedInTheBackgroundWaitsUntilItMayStart) {
    write("Scenes/Next.xml", R"(<scene><object name="Fresh"><Recorder label="fresh"/></object></scene>)");
    build(R"(<object name="Old"><Recorder label="old"/></object>)");
    auto load = world().loadSceneInBackground("Next");
    // Set before a frame is run, since a later frame could otherwise switch scenes at once. While
    // it is false, progress goes past half but done stays false.
    load->allowActivation = false;
    frames(3);
    EXPECT_FALSE(load->done);
    EXPECT_GT(load->progress, 0.5f);
    EXPECT_NE(world().find("Old"), nullptr) << "the old scene plays on meanwhile";
    load->allowActivation = true;
    frames(1);
    EXPECT_TRUE(load->done);
    EXPECT_EQ(world().find("Old"), nullptr);
    EXPECT_NE(world().find("Fresh"), nullptr);
}

TEST_F(SceneModel, ABackgroundLoadOfABadSceneFailsAndKeepsTheOldOne) {
    write("Scenes/Broken.xml", R"(<scene><object name="X"><Nothing/></object></scene>)");
    build(R"(<object name="Old"/>)");
    auto load = world().loadSceneInBackground("Broken");
    frames(2);
    // The unknown component is reported by this flag and not by an exception, neither from the
    // call nor from the frames, so a caller has to look at it.
    EXPECT_TRUE(load->failed);
    EXPECT_NE(world().find("Old"), nullptr);
}

}  // namespace zarn::test
