#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "BakedOutput.h"

namespace zarn::baker::test {
namespace {

/// The object reached from `root` through the objects named by `path`, "body/leg/foot".
pugi::xml_node objectAt(pugi::xml_node root, const std::string& path) {
    pugi::xml_node node = root;
    std::size_t start = 0;
    while (node && start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        node = node.find_child_by_attribute("object", "name", path.substr(start, slash - start).c_str());
        start = slash + 1;
    }
    return node;
}

struct PieceCase {
    const char* path;  ///< Object path below the rig's root.
    const char* at;
    int order;
    bool active;
};

TEST(Rig, PlacesPiecesAtTheirPivotsUnderTheirParents) {
    const BakedOutput baked(fixture("rig.svg"), "Creatures/Wasp");
    const pugi::xml_document rig = baked.rig("Wasp");
    const pugi::xml_node root = rig.child("object");
    ASSERT_STREQ(root.attribute("name").value(), "Wasp");
    EXPECT_FALSE(root.attribute("at")) << "the root is placed by whoever uses the template";

    // y runs up in the world; positions are relative to the parent's pivot; the order is the sheet's, whatever the
    // nesting; a piece without data-pivot turns about the middle of what it draws.
    const PieceCase cases[] = {
        {"body", "0 0", 1, true},
        {"body/farWing", "-0.1 0.3", 0, true},
        {"body/eyeShut", "0.4 0.1", 2, false},
        {"body/leg", "-0.1 -0.4", 3, true},
        {"body/leg/foot", "0.05 -0.25", 4, true},
    };
    for (const PieceCase& piece : cases) {
        SCOPED_TRACE(piece.path);
        const pugi::xml_node object = objectAt(root, piece.path);
        ASSERT_TRUE(object);
        EXPECT_STREQ(object.attribute("at").value(), piece.at);
        EXPECT_EQ(object.attribute("active").as_bool(true), piece.active);
        const pugi::xml_node renderer = object.child("SpriteRenderer");
        EXPECT_EQ(renderer.attribute("order").as_int(-1), piece.order);
        const std::string id = "wasp." + std::string(object.attribute("name").value());
        EXPECT_EQ(std::string(renderer.attribute("sprite").value()), "Creatures/Wasp/" + id);
    }
    EXPECT_EQ(std::distance(root.children("object").begin(), root.children("object").end()), 1)
        << "only body hangs from the root";
    EXPECT_STREQ(objectAt(root, "body").child("object").attribute("name").value(), "farWing")
        << "children follow the sheet's order";
}

TEST(Rig, SpritePivotIsThePiecePivot) {
    const BakedOutput baked(fixture("rig.svg"), "Creatures/Wasp");
    // The eye's pivot (240 290) is the middle of its 235..245 x 285..295 square.
    const pugi::xml_node eye = baked.sprite("wasp.eyeShut");
    EXPECT_EQ(eye.attribute("w").as_int(), 10);
    EXPECT_DOUBLE_EQ(eye.attribute("pivotX").as_double(), 5);
    EXPECT_DOUBLE_EQ(eye.attribute("pivotY").as_double(), 5);
    const pugi::xml_node leg = baked.sprite("wasp.leg");
    // The leg draws 180..200 x 320..360 and has no pivot: its middle.
    EXPECT_EQ(leg.attribute("w").as_int(), 20);
    EXPECT_EQ(leg.attribute("h").as_int(), 40);
    EXPECT_DOUBLE_EQ(leg.attribute("pivotX").as_double(), 10);
    EXPECT_DOUBLE_EQ(leg.attribute("pivotY").as_double(), 20);
    // The body's pivot is the ellipse's centre, 60 and 30 units in from its box.
    const pugi::xml_node body = baked.sprite("wasp.body");
    EXPECT_EQ(body.attribute("w").as_int(), 120);
    EXPECT_EQ(body.attribute("h").as_int(), 60);
    EXPECT_NEAR(body.attribute("pivotX").as_double(), 60, 0.01);
    EXPECT_NEAR(body.attribute("pivotY").as_double(), 30, 0.01);
}

TEST(Rig, NamesTheTemplateByItsPathAndKeepsEachPieceScale) {
    const BakedOutput baked(fixture("rig.svg"), "Creatures/Wasp");
    const pugi::xml_document moth = baked.rig("Critters/Moth");
    const pugi::xml_node body = moth.child("object").child("object");
    EXPECT_STREQ(moth.child("object").attribute("name").value(), "Moth");
    EXPECT_STREQ(body.attribute("at").value(), "0.1 0.1");
    EXPECT_EQ(body.child("SpriteRenderer").attribute("order").as_int(-1), 0);
    const pugi::xml_node sprite = baked.sprite("moth.body");
    EXPECT_EQ(sprite.attribute("ppu").as_double(), 50);
    EXPECT_EQ(sprite.attribute("w").as_int(), 20);
    // Sprites outside rigs and inside <defs> make no template and, for <defs>, no sprite.
    EXPECT_TRUE(baked.sprite("loose"));
    EXPECT_FALSE(baked.atlas.child("atlas").find_child_by_attribute("sprite", "name", "shared"));
}

}  // namespace
}  // namespace zarn::baker::test
