/*
 * Writes small XML templates, builds objects from them and checks the parts, fields and handles
 * that come out, or the text of the error. Vent and Pool offer fields of several sorts to fill:
 * enum, number, vector, handle, list and list of records. SetUp registers Vent before a test runs,
 * since the XML refers to components by name. One test follows how long a loaded template stays in
 * memory.
 */
#include "SceneFixture.h"
#include "platform/content/ContentError.h"

namespace zarn::test {

enum class Kind { Water, Lava };
}  // namespace zarn::test

// Written outside zarn::test, because a specialization has to stand in a namespace that encloses
// its template. It comes before Vent, whose describe hands over a field of this enum.
template <>
const zarn::EnumNames<zarn::test::Kind> zarn::enumNames<zarn::test::Kind>{{"Water", zarn::test::Kind::Water},
                                                                          {"Lava", zarn::test::Kind::Lava}};

namespace zarn::test {

struct Pool {
    int size = 0;
    TemplateRef prefab;
    static void describe(Schema<Pool>& s) { s.field("size", &Pool::size).field("prefab", &Pool::prefab); }
};

class Vent : public Component {
public:
    Kind kind = Kind::Water;
    float power = 1;
    glm::vec2 size{1, 1};
    Ref<Object> jet;
    Ref<Vent> twin;
    std::vector<std::string> names;
    std::vector<Pool> pools;
    static void describe(Schema<Vent>& s) {
        s.field("kind", &Vent::kind).field("power", &Vent::power).field("size", &Vent::size).field("jet", &Vent::jet);
        s.field("twin", &Vent::twin).field("names", &Vent::names).field("pools", &Vent::pools);
    }
};

class Content : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ComponentType::add<Vent>("Vent");
    }
};

TEST_F(Content, TemplatesBuildOnTemplatesAndChangeTheirParts) {
    write("Hazards/Vent.xml", R"(<object name="Vent">
  <Vent kind="Water" power="2" jet="Jet" names="a, b"/>
  <object name="Jet" at="0 1"><object name="Tip"/></object>
</object>)");
    // Jet/Tip is a path to a part that came with the base, so that element moves the part to y =
    // 3. Spray has a from of its own and becomes a new child.
    write("Hazards/Geiser.xml", R"(<object from="Hazards/Vent" name="Geiser" tag="Geiser">
  <Vent kind="Lava"/>
  <object name="Jet/Tip" at="0 3"/>
  <object name="Spray" from="Hazards/Vent" at="1 0"/>
</object>)");
    Object& g = build(R"(<object name="G" from="Hazards/Geiser"/>)");
    Vent& v = *g.get<Vent>();
    EXPECT_EQ(v.kind, Kind::Lava);
    EXPECT_EQ(v.power, 2.0f) << "kept from the base";
    EXPECT_EQ(v.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(v.jet.get(), g.child("Jet")) << "points into the copy";
    EXPECT_EQ(g.tag(), "Geiser");
    EXPECT_NEAR(g.child("Jet/Tip")->transform().localPosition().y, 3.0f, 1e-6);
    ASSERT_NE(g.child("Spray"), nullptr);
    // Spray is a second copy of the vent inside the first, so its jet has to find Spray/Jet and
    // not the outer Jet.
    EXPECT_EQ(g.child("Spray")->get<Vent>()->jet.get(), g.child("Spray/Jet"));
}

TEST_F(Content, ListsOfRecordsAndComponentHandles) {
    write("Pickups/Meat.xml", R"(<object name="Meat"/>)");
    // The handle to B is written before B itself, so it can be resolved only once the children are
    // built. It names an object but is typed as a Vent, so it lands on the component there.
    Object& o = build(
        R"(<object name="A"><Vent twin="B"><pools><item size="3" prefab="Pickups/Meat"/><item size="1"/></pools></Vent>
                          <object name="B"><Vent/></object></object>)");
    Vent& v = *o.get<Vent>();
    ASSERT_EQ(v.pools.size(), 2u);
    EXPECT_EQ(v.pools[0].size, 3);
    EXPECT_EQ(v.pools[0].prefab.get()->name(), "Meat");
    EXPECT_FALSE(v.pools[1].prefab);
    EXPECT_EQ(v.twin.get(), o.child("B")->get<Vent>());
}

TEST_F(Content, BadContentIsALocatedError) {
    struct Case {
        const char* xml;
        const char* error;
    };
    // The breaks inside the XML set the line the error must give: two of them before the Vent make
    // it test.xml:3. An object without a name goes by "Object" in the message.
    const Case cases[] = {
        {"<object>\n<Nothing/></object>", "test.xml:2: no component named <Nothing>"},
        {"<object>\n\n<Vent speed=\"1\"/></object>", "test.xml:3: <Vent> has no field \"speed\""},
        {"<object><Vent power=\"fast\"/></object>", "test.xml:1: \"fast\" is not a valid power of <Vent>"},
        {"<object><Vent power=\"1.5x\"/></object>", "\"1.5x\" is not a valid power"},
        {"<object><Vent kind=\"Steam\"/></object>", "\"Steam\" is not a valid kind"},
        {"<object>\n<Vent jet=\"Nowhere\"/></object>", "test.xml:2: \"Nowhere\" finds no object from \"Object\""},
        {"<object><Vent twin=\".\"/><object name=\"B\"/></object>", ""},
        {"<object><object name=\"B\" from=\"Missing/Thing\"/></object>", "no template \"Missing/Thing\""},
        {"<object at=\"1\"/>", "\"1\" is not a position"},
        {"<object><Vent/>\n<object name=\"C\"><Vent twin=\"..\"/></object></object>", ""},
        {"<object>\n<Vent><pools><item size=\"x\"/></pools></Vent></object>", "test.xml:2: \"x\" is not a valid size"},
        {"<object><oops</object>", "test.xml:1:"},
    };
    for (const Case& c : cases) {
        std::string error = errorOf(c.xml);
        // An empty text means the XML must load without an error. It needs its own check, because
        // find would report an empty string in whatever message came back.
        if (std::string(c.error).empty())
            EXPECT_EQ(error, "") << c.xml;
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << c.xml << "\n gave: " << error;
    }
}

TEST_F(Content, ATemplateThatBuildsOnItselfIsAnError) {
    write("Loop/A.xml", R"(<object from="Loop/B"/>)");
    write("Loop/B.xml", R"(<object from="Loop/A"/>)");
    std::string error = errorOf(R"(<object from="Loop/A"/>)");
    EXPECT_NE(error.find("cannot build on itself"), std::string::npos) << error;
}

TEST_F(Content, ResourcePathsIgnoreCase) {
    write("Levels/Level1.xml", R"(<object name="Level1"/>)");
    EXPECT_NE(world().assets().loadTemplate("levels/LEVEL1"), nullptr);
    EXPECT_EQ(world().assets().loadTemplate("levels/level2"), nullptr);
    // A listing gives the path as the file is spelled, without its extension, whatever case was
    // asked for.
    EXPECT_EQ(world().assets().list("LEVELS", ".xml"), (std::vector<std::string>{"Levels/Level1"}));
}

TEST_F(Content, TemplatesThatNothingHoldsAreFreedWithWhatOnlyTheyHeld) {
    write("Pickups/Meat.xml", R"(<object name="Meat"/>)");
    write("Pickups/Bone.xml", R"(<object name="Bone"/>)");
    // Its handles into itself do not hold it; its pool holds the bone.
    write("Hazards/Vent.xml", R"(<object name="Vent">
  <Vent jet="Jet" twin="."><pools><item prefab="Pickups/Bone"/></pools></Vent><object name="Jet"/>
</object>)");
    Assets& assets = world().assets();
    // Gives a weak pointer, so the test does not itself hold the template it watches.
    auto anchorOf = [&](const char* path) { return std::weak_ptr<Anchor>(assets.loadTemplate(path)->anchor()); };
    // Counts as gone when the anchor has been freed, or when it is still there but no longer
    // points at a target.
    auto gone = [](const std::weak_ptr<Anchor>& a) { return a.expired() || !a.lock()->target; };
    Object& live = build(R"(<object name="Geiser"><Vent><pools><item prefab="Pickups/Meat"/></pools></Vent></object>)");
    const auto vent = anchorOf("Hazards/Vent");
    const auto bone = anchorOf("Pickups/Bone");
    const auto meat = anchorOf("Pickups/Meat");

    assets.sceneReplaced();  // what was looked up is held until a change of scene
    EXPECT_EQ(assets.freeUnused(), 2u);
    EXPECT_TRUE(gone(vent));
    EXPECT_TRUE(gone(bone)) << "held by the vent alone";
    EXPECT_FALSE(gone(meat)) << "held by the live geiser";

    Object& again = *assets.loadTemplate("Hazards/Vent");
    EXPECT_EQ(again.get<Vent>()->jet.get(), again.child("Jet")) << "read again whole";
    const Ref<Object> kept = again.self();
    destroy(live);
    // destroy takes effect at the end of a frame; without one the geiser would still hold the
    // meat.
    frames(1);
    assets.sceneReplaced();
    // The one freed is the meat, whose last holder went with the live geiser. The vent stays
    // because of kept, and its bone stays with it.
    EXPECT_EQ(assets.freeUnused(), 1u);
    EXPECT_TRUE(gone(meat));
    EXPECT_TRUE(kept.alive()) << "a handle in the game's code holds it";
}

}  // namespace zarn::test
