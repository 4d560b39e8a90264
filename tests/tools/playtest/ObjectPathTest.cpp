/*
 * Checks which object of a world an ObjectPath picks: by name, by the end of its path or by tag.
 * The fixture builds a scene where several objects compete for one name or tag, and found() turns
 * a lookup into a string that a table can be compared with. The later tests change the scene
 * first, or try paths with an empty part.
 */
#include "ObjectPath.h"
#include "SceneFixture.h"
#include "ScriptError.h"

namespace zarn::playtest {
namespace {

class ObjectPathTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        write("Scenes/Empty.xml", "<scene/>");
        write("Pickups/Coin.xml", R"(<object name="Coin"><object name="Shine"/></object>)");
        // The order matters: the inactive PauseDialog stands before the active one, and Deep,
        // tagged Hero, before the real Hero, so a lookup that took the first match would fail on
        // both. Deep is itself active and counts as inactive through its parent.
        build(R"(<object name="Canvas">
                   <object name="GUI">
                     <object name="PauseDialog" active="false"><object name="Resume"/></object>
                     <object name="Score" tag="Hud"/>
                   </object>
                   <object name="PauseDialog" tag="Dialog"/>
                   <object name="Hidden" active="false"><object name="Deep" tag="Hero"/></object>
                 </object>)");
        build(R"(<object name="Hero" tag="Hero" at="1 2"/>)");
        Object& coin = world().assets().requireTemplate("Pickups/Coin");
        instantiate(coin);
        // Relies on the copy just made being the last of the roots.
        instantiate(*world().activeScene().roots().back());  // Coin(Clone)(Clone)
    }
    std::string found(const std::string& path) {
        Object* o = ObjectPath(path).find(world());
        return o ? o->path() + (o->activeInHierarchy() ? "" : " (inactive)") : "none";
    }
};

TEST_F(ObjectPathTest, FindsByNameOrEndOfPathPreferringActiveOnes) {
    struct Case {
        const char* path;
        const char* found;
    } cases[] = {
        {"PauseDialog", "Canvas/PauseDialog"},  // the active one, though the inactive one comes first
        {"GUI/PauseDialog", "Canvas/GUI/PauseDialog (inactive)"},
        {"Canvas/GUI/PauseDialog", "Canvas/GUI/PauseDialog (inactive)"},
        {"PauseDialog/Resume", "Canvas/GUI/PauseDialog/Resume (inactive)"},
        {"UI/PauseDialog", "none"},  // parts match whole names
        {"Canvas/PauseDialog/Resume", "none"},
        {"Resume", "Canvas/GUI/PauseDialog/Resume (inactive)"},
        {"Deep", "Canvas/Hidden/Deep (inactive)"},
        {"Hero", "Hero"},
        {"tag:Hero", "Hero"},  // the active one of the two
        {"tag:Dialog", "Canvas/PauseDialog"},
        {"tag:Nobody", "none"},
        {"Coin", "Coin(Clone)"},  // the copy in the scene, never the template
        {"Coin(Clone)", "Coin(Clone)"},
        {"Coin(Clone)(Clone)", "Coin(Clone)(Clone)"},
        {"Coin/Shine", "Coin(Clone)/Shine"},
        {"Clone", "none"},
        {"hero", "none"},  // names keep their case
    };
    for (const Case& c : cases) EXPECT_EQ(found(c.path), c.found) << c.path;
}

TEST_F(ObjectPathTest, SkipsObjectsBeingDestroyedAndSeesTheKeptScene) {
    Object* active = ObjectPath("PauseDialog").find(world());
    ASSERT_NE(active, nullptr);
    // No frame runs between this and the next lookup, so the search itself has to pass over the
    // object.
    destroy(*active);
    EXPECT_EQ(found("PauseDialog"), "Canvas/GUI/PauseDialog (inactive)");

    // Deep goes with the old scene, so after the load the tag can lead to the kept Hero alone.
    world().keepAcrossScenes(*ObjectPath("Hero").find(world()));
    world().loadSceneNow("Empty");
    EXPECT_EQ(found("tag:Hero"), "Hero");
    EXPECT_EQ(found("Canvas"), "none");
}

TEST_F(ObjectPathTest, EmptyNamesAreScriptErrors) {
    // Each has an empty part: nothing at all, nothing after the prefix, or nothing beside a slash.
    // The constructor throws, before a world is involved.
    for (const char* bad : {"", "tag:", "GUI//Play", "/Play", "Play/"})
        EXPECT_THROW(ObjectPath{bad}, ScriptError) << bad;
}

}  // namespace
}  // namespace zarn::playtest
