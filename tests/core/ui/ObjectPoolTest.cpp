/*
 * Checks the life of pooled copies: Spawn() takes an idle copy or makes one, and Recycle()
 * deactivates it and puts it back under the pool object. The pool records the idle copies of a
 * template and the copies that are out, and the tests read both through the counting functions.
 * Whether a template has a pool decides much: copies of one without are not recorded and are
 * destroyed on recycling. Destruction takes effect at the end of a frame, so the tests step a
 * frame before asking whether a handle is alive.
 */
#include <glm/gtc/quaternion.hpp>

#include <stdexcept>
#include <vector>

#include "UiFixture.h"
#include "core/ui/ObjectPool.h"
#include "core/ui/ObjectPoolExtensions.h"
#include "platform/physics/Rigidbody.h"

namespace zarn::test {
namespace {

/// Notes whether its object counted as out of the pool when it woke.
class SpawnProbe final : public Component {
public:
    static void describe(Schema<SpawnProbe>&) {}
    bool spawnedWhenEnabled = false;
    int enables = 0;

private:
    void onEnable() override {
        ++enables;
        // Read during activation, so it stays false if the copy is activated before the pool has
        // recorded it.
        spawnedWhenEnabled = ObjectPool::IsSpawned(object().self());
    }
};

/// Gives a partner back to the pool when its own object goes idle, as a pattern gives back its pieces.
class RecyclesPartner final : public Component {
public:
    static void describe(Schema<RecyclesPartner>&) {}
    Ref<Object> partner;

private:
    void onDisable() override {
        if (partner) Recycle(partner);
    }
};

class ObjectPoolTest : public UiFixture {
protected:
    void content() override {
        // The templates name these components in their XML, so the names have to be known before
        // an object is built from it.
        ComponentType::add<SpawnProbe>("SpawnProbe");
        ComponentType::add<RecyclesPartner>("RecyclesPartner");
        write("Props/Stone.xml", R"(<object name="Stone"><Card/><SpawnProbe/><RecyclesPartner/></object>)");
        write("Props/Bush.xml", R"(<object name="Bush"><Card/></object>)");
        write("Props/Loose.xml", R"(<object name="Loose"><Card/></object>)");
        // Has the same object name as Props/Stone, which makes a lookup by name ambiguous.
        write("Other/Stone.xml", R"(<object name="Stone"/>)");
        write("Props/Cart.xml", R"(<object name="Cart">
            <object name="Wheel" at="1 0" rotation="30"><Rigidbody/><BoxCollider/><ResetRigidbody/></object>
        </object>)");
    }

    Object& prefab(std::string_view path) { return world().assets().requireTemplate(path); }

    /// The scene's pool with the usual startup list.
    ObjectPool& pool(std::string_view mode = "Awake") {
        // The size 0 entry still gives Bush a pool, so its copies are recorded although none wait
        // idle. The entry with an empty prefab makes nothing.
        Object& o = build(fmt::format(R"(<object name="Pool"><ObjectPool startupPoolMode="{}"><startupPools>
            <item size="3" prefab="Props/Stone"/>
            <item size="0" prefab="Props/Bush"/>
            <item size="2" prefab=""/>
            <item size="1" prefab="Other/Stone"/>
            <item size="1" prefab="Props/Cart"/>
        </startupPools></ObjectPool></object>)",
                                      mode));
        return *o.get<ObjectPool>();
    }
};

TEST_F(ObjectPoolTest, StartupPoolsHoldInactiveCopiesUnderThePoolAndAreMadeOnce) {
    ObjectPool& p = pool();
    EXPECT_EQ(&ObjectPool::instance(), &p);
    EXPECT_EQ(CountPooled(prefab("Props/Stone")), 3);
    EXPECT_EQ(CountPooled(prefab("Props/Bush")), 0);
    // Three stones, no bushes, one stone of the other template and one cart; the two asked for
    // without a prefab do not count.
    EXPECT_EQ(ObjectPool::CountAllPooled(), 5);
    for (const Ref<Object>& copy : GetPooled(prefab("Props/Stone"))) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), &p.object());
        EXPECT_EQ(copy->name(), "Stone(Clone)");
        EXPECT_EQ(copy->get<SpawnProbe>()->enables, 0) << "an idle copy has not woken";
    }
    EXPECT_TRUE(prefab("Props/Stone").activeSelf()) << "the template is active again";

    // A second call, or a second pool for the same template, adds nothing.
    ObjectPool::CreateStartupPools();
    CreatePool(prefab("Props/Stone"), 10);
    CreatePool(prefab("Props/Bush"), 4);
    EXPECT_EQ(CountPooled(prefab("Props/Stone")), 3);
    EXPECT_EQ(CountPooled(prefab("Props/Bush")), 0);
}

// Idle copies of the size 3 stone pool expected right after the pool object is built and again one
// frame later.
struct ModeCase {
    const char* mode;
    int afterCreation, afterFirstFrame;
};

class StartupModeTest : public ObjectPoolTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(StartupModeTest, DecidesWhenTheStartupPoolsAreMade) {
    const ModeCase c = GetParam();
    pool(c.mode);
    EXPECT_EQ(CountPooled(prefab("Props/Stone")), c.afterCreation);
    frames(1);
    EXPECT_EQ(CountPooled(prefab("Props/Stone")), c.afterFirstFrame);
    // Fills the pools in the manual mode and adds nothing in the other two, so all three end at 3.
    ObjectPool::CreateStartupPools();
    EXPECT_EQ(CountPooled(prefab("Props/Stone")), 3);
}

INSTANTIATE_TEST_SUITE_P(Modes, StartupModeTest,
                         ::testing::Values(ModeCase{"Awake", 3, 3}, ModeCase{"Start", 0, 3},
                                           ModeCase{"CallManually", 0, 0}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(ObjectPoolTest, InstanceFindsOrMakesAPool) {
    ObjectPool& made = ObjectPool::instance();
    EXPECT_EQ(made.object().name(), "ObjectPool");
    EXPECT_EQ(made.object().parent(), nullptr);
    EXPECT_EQ(&ObjectPool::instance(), &made);
    // A pool created later (the next scene's) takes over.
    ObjectPool& scenes = pool();
    EXPECT_EQ(&ObjectPool::instance(), &scenes);
    destroy(scenes.object());
    frames(1);
    EXPECT_EQ(&ObjectPool::instance(), &made) << "the one left in the scene is found";
}

TEST_F(ObjectPoolTest, SpawnTakesAnIdleCopyAndRecycleGivesItBack) {
    ObjectPool& p = pool();
    Object& stone = prefab("Props/Stone");
    Object& row = build(R"(<object name="Row" at="5 0"/>)");
    // Kept before spawning, because Spawn() takes the copy out of the idle list.
    const Ref<Object> idleFirst = GetPooled(stone).front();
    const glm::quat turn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));

    Object& copy = Spawn(stone, &row, glm::vec3(1, 2, 0), turn);
    EXPECT_EQ(copy.self(), idleFirst) << "idle copies are taken from the front";
    EXPECT_TRUE(copy.activeInHierarchy());
    EXPECT_EQ(copy.parent(), &row);
    EXPECT_EQ(copy.transform().localPosition(), glm::vec3(1, 2, 0));
    EXPECT_NEAR(copy.transform().localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_TRUE(ObjectPool::IsSpawned(copy));
    EXPECT_TRUE(copy.get<SpawnProbe>()->spawnedWhenEnabled) << "recorded before it woke";
    EXPECT_EQ(CountPooled(stone), 2);
    EXPECT_EQ(CountSpawned(stone), 1);
    EXPECT_EQ(GetSpawned(stone), std::vector<Ref<Object>>{copy.self()});

    Recycle(copy);
    EXPECT_FALSE(ObjectPool::IsSpawned(copy));
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(copy.parent(), &p.object());
    EXPECT_EQ(CountPooled(stone), 3);
    EXPECT_EQ(CountSpawned(stone), 0);
    std::vector<Ref<Object>> list{row.self()};
    EXPECT_EQ(ObjectPool::GetPooled(stone, list, true).size(), 4u) << "appended to what the list held";

    // Drained, the pool makes new copies, as active as the template, and records them.
    for (int i = 0; i < 3; ++i) Spawn(stone);
    Object& fresh = Spawn(stone, glm::vec3(0, 7, 0));
    EXPECT_EQ(fresh.name(), "Stone(Clone)");
    EXPECT_TRUE(fresh.activeSelf());
    EXPECT_EQ(fresh.parent(), nullptr);
    EXPECT_EQ(fresh.transform().position(), glm::vec3(0, 7, 0));
    EXPECT_TRUE(fresh.get<SpawnProbe>()->spawnedWhenEnabled);
    EXPECT_EQ(fresh.get<SpawnProbe>()->enables, 1);
    EXPECT_EQ(CountSpawned(stone), 4);
    EXPECT_TRUE(stone.activeSelf());
}

TEST_F(ObjectPoolTest, SpawnDropsIdleCopiesThatWereDestroyed) {
    pool();
    Object& stone = prefab("Props/Stone");
    // The handles are held in a list of the test's own, so they can still be compared after their
    // objects are gone.
    const std::vector<Ref<Object>> idle = GetPooled(stone);
    for (const Ref<Object>& copy : idle) destroy(copy);
    frames(1);

    Object& copy = Spawn(stone);
    for (const Ref<Object>& dead : idle) EXPECT_NE(copy.self(), dead);
    EXPECT_TRUE(ObjectPool::IsSpawned(copy));
    EXPECT_EQ(CountSpawned(stone), 1);
    EXPECT_EQ(CountPooled(stone), 0);
}

TEST_F(ObjectPoolTest, ACopyRecycledTwiceIsDestroyedAndNeverHandedOutAgain) {
    pool();
    Object& bush = prefab("Props/Bush");
    Object& copy = Spawn(bush);
    // The handle outlives the object, so alive() can be asked once the reference copy no longer
    // refers to anything.
    const Ref<Object> handle = copy.self();
    Recycle(copy);
    Recycle(copy);  // not out any more: destroyed at the end of the frame, its idle entry left behind
    EXPECT_EQ(CountPooled(bush), 0);
    // Within the same frame it is still there, but on its way out: a new copy is made instead.
    Object& next = Spawn(bush);
    EXPECT_NE(next.self(), handle);
    frames(1);
    EXPECT_FALSE(handle.alive());
    EXPECT_TRUE(next.self().alive());
    EXPECT_TRUE(ObjectPool::IsSpawned(next));
}

TEST_F(ObjectPoolTest, ACopyOfAnUnpooledTemplateIsPlainAndRecyclingDestroysIt) {
    pool();
    Object& loose = prefab("Props/Loose");
    Object& copy = Spawn(loose, glm::vec3(2, 0, 0));
    const Ref<Object> handle = copy.self();
    EXPECT_TRUE(copy.activeSelf());
    EXPECT_EQ(copy.transform().position(), glm::vec3(2, 0, 0));
    EXPECT_FALSE(ObjectPool::IsSpawned(copy));
    EXPECT_EQ(CountSpawned(loose), 0);
    EXPECT_EQ(CountPooled(loose), 0);
    EXPECT_TRUE(GetPooled(loose).empty());

    Recycle(copy);
    frames(1);
    EXPECT_FALSE(handle.alive());
    EXPECT_NO_THROW(Recycle(nullptr));
    // The object behind this handle is already gone, and recycling it is accepted just as null is.
    EXPECT_NO_THROW(Recycle(handle));
    EXPECT_THROW(Spawn(nullptr), std::invalid_argument);
    // Naming the template asks for its pool directly, and this one has none.
    EXPECT_THROW(ObjectPool::Recycle(Spawn(loose), loose), std::logic_error);
}

TEST_F(ObjectPoolTest, TemplatesAreFoundByNameAmongThePooledOnes) {
    pool();
    const Ref<Object> stone = prefab("Props/Stone").self();
    struct Case {
        const char* name;
        Ref<Object> found;
        const char* logged;  ///< the error, when none is found
    };
    // A name containing "(Clone)" loses its last seven characters before the search.
    // "Stone(Clone)(Clone)" therefore becomes "Stone(Clone)", which no template is called, and the
    // twelve characters of "(Clone)Stone" shrink to "(Clon".
    const Case cases[] = {
        {"Stone", stone, nullptr},  // the earlier of two pools of that name
        {"Stone(Clone)", stone, nullptr},
        {"Bush(Clone)", prefab("Props/Bush").self(), nullptr},
        {"stone", nullptr, "Cannot Find Prefab with name: stone"},
        {"Stone(Clone)(Clone)", nullptr, "Cannot Find Prefab with name: Stone(Clone)"},
        {"(Clone)Stone", nullptr, "Cannot Find Prefab with name: (Clon"},  // the last seven go, whatever they are
        {"Loose", nullptr, "Cannot Find Prefab with name: Loose"},         // not pooled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ObjectPool::findPrefabByName(c.name), c.found);
        if (c.logged) {
            EXPECT_TRUE(logged(spdlog::level::err, c.logged));
        }
    }

    // The x delimiter is needed because the name ends in a parenthesis followed by a quote, which
    // would close a plain raw string.
    Object& placeholder = build(R"x(<object name="Bush(Clone)"/>)x");
    EXPECT_EQ(ObjectPool::findPrefabByName(placeholder), prefab("Props/Bush").self());
    Object& stranger = build(R"(<object name="Tree"/>)");
    // Given an object instead of a name, a failed search returns that object with a warning, where
    // the name version returns null with an error.
    EXPECT_EQ(ObjectPool::findPrefabByName(stranger), stranger.self());
    EXPECT_TRUE(logged(spdlog::level::warn, "Object Pool Cannot Find Prefab with name: Tree"));
}

TEST_F(ObjectPoolTest, RecycleAllGivesBackEveryCopyOfEveryTemplate) {
    pool();
    Object& stone = prefab("Props/Stone");
    Object& bush = prefab("Props/Bush");
    Object& first = Spawn(stone);
    Spawn(stone);
    std::vector<Ref<Object>> bushes;
    // The bushes are children of the first stone, so recycling has to cope with one spawned copy
    // inside another.
    for (int i = 0; i < 3; ++i) bushes.push_back(Spawn(bush, &first).self());
    // The first stone gives back a bush of its own as it goes idle; that bush must not then count as "not out".
    first.get<RecyclesPartner>()->partner = bushes[2];
    // A spawned copy that was destroyed elsewhere must be dropped, not returned: the bush pool
    // ends with 3 idle copies, not 4.
    Object& gone = Spawn(bush);
    destroy(gone);
    frames(1);

    ObjectPool::RecycleAll();
    EXPECT_EQ(CountSpawned(stone), 0);
    EXPECT_EQ(CountSpawned(bush), 0);
    EXPECT_EQ(CountPooled(stone), 3);
    EXPECT_EQ(CountPooled(bush), 3);
    EXPECT_TRUE(ObjectPool::tempList().empty());
    // A bush recycled twice would have been marked for destruction, and this frame would carry it
    // out.
    frames(1);
    for (const Ref<Object>& b : bushes) EXPECT_TRUE(b.alive());

    // One template's copies only.
    Object& s = Spawn(stone);
    Object& b = Spawn(bush);
    RecycleAll(stone);
    EXPECT_FALSE(ObjectPool::IsSpawned(s));
    EXPECT_TRUE(ObjectPool::IsSpawned(b));
    EXPECT_TRUE(ObjectPool::tempList().empty());
}

TEST_F(ObjectPoolTest, DestroyAllLeavesAnEmptyPoolThatStillRecords) {
    pool();
    Object& stone = prefab("Props/Stone");
    const Ref<Object> out = Spawn(stone).self();
    const std::vector<Ref<Object>> idle = GetPooled(stone);

    DestroyAll(stone);
    // The counts are zero at once, before the frame in which the objects are destroyed has ended.
    EXPECT_EQ(CountPooled(stone), 0);
    EXPECT_EQ(CountSpawned(stone), 0);
    frames(1);
    EXPECT_FALSE(out.alive());
    for (const Ref<Object>& copy : idle) EXPECT_FALSE(copy.alive());

    Object& again = Spawn(stone);
    EXPECT_TRUE(ObjectPool::IsSpawned(again));
    EXPECT_EQ(CountSpawned(stone), 1);
    // The copy becomes idle instead of being destroyed, which shows the pool itself survived
    // DestroyAll().
    Recycle(again);
    EXPECT_EQ(CountPooled(stone), 1);
}

TEST_F(ObjectPoolTest, APartThatFlewOffComesBackInPlaceAndAtRest) {
    pool();
    Object& cart = prefab("Props/Cart");
    Object& copy = Spawn(cart, glm::vec3(0, 10, 0));
    Object& wheel = *copy.child("Wheel");
    auto& body = *wheel.get<Rigidbody>();
    // Spin and fall together leave the wheel with a changed position, rotation and velocity; the
    // cart's root has no body, so it stays where it was spawned.
    body.setAngularVelocity(200.0f);
    frames(30);
    ASSERT_LT(wheel.transform().localPosition().y, -0.5f) << "the wheel fell";
    ASSERT_LT(body.velocity().y, -1.0f);

    Recycle(copy);
    Object& again = Spawn(cart, glm::vec3(4, 10, 0));
    // The cart pool holds one copy, so the same object returns, and the references wheel and body
    // taken earlier still point into it.
    ASSERT_EQ(&again, &copy);
    EXPECT_EQ(wheel.transform().localPosition(), glm::vec3(1, 0, 0));
    EXPECT_NEAR(wheel.transform().localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_EQ(body.velocity(), glm::vec2(0.0f));
    EXPECT_EQ(body.angularVelocity(), 0.0f);
    EXPECT_EQ(again.transform().position(), glm::vec3(4, 10, 0)) << "the copy itself goes where it is spawned";
    // One frame of falling gives far less speed than the half second before; a kept velocity would
    // still be below -1.
    frames(1);
    EXPECT_GT(body.velocity().y, -0.5f) << "it starts falling afresh";
}

}  // namespace
}  // namespace zarn::test
