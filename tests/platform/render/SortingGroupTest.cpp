/*
 * Checks how sorting groups change the back-to-front order of sprites, and what that does to the
 * picture and the number of draw calls. The first test needs no drawing: it builds small trees
 * from XML and compares the names that DrawOrder collects with an expected string. The other two
 * use a real renderer, one reading back a pixel where two sprites overlap, the other counting draw
 * calls for sprites from different atlases. Trees are destroyed between cases so that one does not
 * sort among the next.
 */
#include <fmt/ranges.h>

#include "RenderFixture.h"
#include "platform/render/DrawOrder.h"
#include "platform/render/Drawable.h"
#include "platform/render/SortingGroup.h"

namespace zarn::test {

class SortingGroups : public RenderFixture {
protected:
    /// The names of the objects whose drawables a frame would draw, back to front.
    std::string drawOrder() {
        std::vector<std::string> names;
        for (Drawable* d : order_.collect(world())) names.push_back(d->object().name());
        return fmt::format("{}", fmt::join(names, " "));
    }

    // Kept across the cases of a test, so each collect() has to reflect the present tree and hold
    // nothing from one already destroyed.
    DrawOrder order_;
};

/// An object named `name` with a sprite: `place` gives its layer and order as attributes.
std::string piece(const char* name, const char* place, const char* sprite = "Test/Props/red") {
    return fmt::format(R"(<object name="{}"><SpriteRenderer sprite="{}" {}/></object>)", name, sprite, place);
}

TEST_F(SortingGroups, AGroupSortsAsOneAmongTheRestAndHoldsItsOwnOrderInside) {
    struct Case {
        const char* what;
        std::string tree;  // the children of one root
        const char* order;
    };
    // In the first case the group stands at Background 0 and floor at Background 5, so b9 stays
    // under floor although its own order is 9; hero comes last because its layer outranks its
    // order of -100. In the nested case Inner and q both have order 0 inside Outer, so the tree
    // decides and i1 and i2 precede q, with p at 1 after them. Where Inner asks for the UI layer,
    // it rises above o but stays below top, because Outer itself is only in Default.
    const Case cases[] = {
        {"the members do not mix with what lies between their orders outside",
         R"(<object name="Back"><SortingGroup sortingLayer="Background"/>)" + piece("b0", R"(order="0")") +
             piece("b9", R"(order="9")") + "</object>" + piece("hero", R"(order="-100")") +
             piece("floor", R"(sortingLayer="Background" order="5")"),
         "b0 b9 floor hero"},
        {"inside, layers and orders as always, however far they reach outside",
         R"(<object name="G">)" + std::string(R"(<SortingGroup/>)") + piece("ui", R"(sortingLayer="UI")") +
             piece("high", R"(order="5")") + piece("highToo", R"(order="5")") +
             piece("back", R"(sortingLayer="Background" order="100")") + "</object>" +
             piece("front", R"(sortingLayer="Foreground" order="-3")") +
             piece("behind", R"(sortingLayer="Background" order="-3")"),
         "behind back high highToo ui front"},
        {"a tie with a drawable outside goes by the group's place in the tree",
         piece("before", "") + R"(<object name="G"><SortingGroup/>)" + piece("g", R"(order="7")") + "</object>" +
             piece("after", ""),
         "before g after"},
        {"a drawable on the group's own object belongs to it",
         R"(<object name="G"><SortingGroup/><SpriteRenderer sprite="Test/Props/red" order="10"/>)" +
             piece("child", "") + "</object>" + piece("outside", R"(order="5")"),
         "child G outside"},
        {"a group in a group is one within it",
         piece("late", R"(order="-1")") + R"(<object name="Outer"><SortingGroup/>)" + piece("p", R"(order="1")") +
             R"(<object name="Inner"><SortingGroup/>)" + piece("i1", R"(order="9")") + piece("i2", R"(order="10")") +
             "</object>" + piece("q", R"(order="0")") + "</object>",
         "late i1 i2 q p"},
        {"the inner group's place counts only inside the outer one",
         R"(<object name="Outer"><SortingGroup order="1"/>)" + piece("o", R"(order="3")") +
             R"(<object name="Inner"><SortingGroup sortingLayer="UI"/>)" + piece("i", "") + "</object></object>" +
             piece("top", R"(sortingLayer="Foreground")") + piece("low", ""),
         "low o i top"},
        {"a disabled group groups nothing",
         R"(<object name="G"><SortingGroup sortingLayer="Background" enabled="false"/>)" + piece("g", R"(order="2")") +
             "</object>" + piece("x", R"(order="1")"),
         "x g"},
        {"inactive members and disabled drawables are left out",
         R"(<object name="G"><SortingGroup/>)" + piece("on", "") +
             R"(<object name="off" active="false"><SpriteRenderer sprite="Test/Props/red"/></object>)" +
             R"(<object name="disabled"><SpriteRenderer sprite="Test/Props/red" enabled="false"/></object>)" +
             "</object>",
         "on"},
    };
    drawNothing();
    for (const Case& c : cases) {
        Object& root = build(R"(<object name="Root">)" + c.tree + "</object>");
        // The order is read straight after building, with no frame stepped in between.
        EXPECT_EQ(drawOrder(), c.order) << c.what;
        destroy(root);
        frames(1);
    }
}

// Sky and body overlap at the origin. By order alone sky, at 50, would cover body, at 0; the
// layers of their groups decide instead, Background below Default.
TEST_F(SortingGroups, ARigInAGroupStandsInFrontOfABackdropWithHigherOrders) {
    draw();
    camera();
    build(R"(<object name="Scene">
        <object name="Backdrop"><SortingGroup sortingLayer="Background"/>
            <object name="sky"><SpriteRenderer sprite="Test/Other/blue" order="50"/></object></object>
        <object name="Rig"><SortingGroup/>
            <object name="body"><SpriteRenderer sprite="Test/Props/red" order="0"/></object></object>
        </object>)");
    EXPECT_TRUE(near(colorAt({0, 0}), red));
    // Only the group's layer changes, not that of the sprite inside it. Each colorAt() makes a
    // fresh drawing, so the new place must count without a frame in between.
    world().find("Backdrop")->get<SortingGroup>()->sortingLayer = "UI";
    EXPECT_TRUE(near(colorAt({0, 0}), blue)) << "a group's place may change at any time";
}

TEST_F(SortingGroups, AGroupOfOneAtlasIsOneDrawCall) {
    // Two rigs whose pieces count their orders from 0 take turns, atlas by atlas, unless each is a group.
    struct Case {
        const char* what;
        const char* front;  // the second rig's group
        const char* back;   // the first rig's group
        int calls;
    };
    // Neighbouring sprites of one atlas share a call. Ungrouped, both rigs have orders 0 to 4 and
    // ties go by the tree, giving Back0, Front0, Back1, Front1 and so on: 10 changes of atlas.
    // With only Front grouped, it stands at order 0 just after Back0, so the runs are Back0, all
    // of Front, then Back1 to Back4: 3 calls.
    const Case cases[] = {
        {"without groups the pieces of both rigs alternate", "", "", 10},
        {"each rig a group", "<SortingGroup/>", R"(<SortingGroup sortingLayer="Background"/>)", 2},
        {"one rig a group: it sits among the other rig's pieces by its order", "<SortingGroup/>", "", 3},
    };
    draw();
    camera();
    for (const Case& c : cases) {
        auto rig = [](const char* name, const char* group, const char* sprite) {
            std::string xml = fmt::format(R"(<object name="{}">{})", name, group);
            // The pieces sit at x from -0.6 to 0.6, well inside the view, which is 3.2 units wide.
            for (int i = 0; i < 5; ++i)
                xml += fmt::format(R"(<object name="{}{}" at="{} 0"><SpriteRenderer sprite="{}" order="{}"/></object>)",
                                   name, i, i * 0.3f - 0.6f, sprite, i);
            return xml + "</object>";
        };
        // Back has to come first in the tree, since that settles every tie of equal orders between
        // the rigs.
        Object& set = build(R"(<object name="Set">)" + rig("Back", c.back, "Test/Other/blue") +
                            rig("Front", c.front, "Test/Props/red") + "</object>");
        frames(1);
        // The count covers the latest frame and does not add up over the cases.
        EXPECT_EQ(renderer_->drawCalls(), c.calls) << c.what;
        destroy(set);
    }

    // Inner, at order 1, is drawn before a, at 3, giving c, b, a. Group borders and different
    // sprites must not split the batch while the atlas stays the same.
    build(R"(<object name="Nest"><SortingGroup/>)"
          R"(<object name="a"><SpriteRenderer sprite="Test/Props/red" order="3"/></object>)"
          R"(<object name="Inner"><SortingGroup order="1"/>)"
          R"(<object name="b"><SpriteRenderer sprite="Test/Props/white" order="9"/></object>)"
          R"(<object name="c"><SpriteRenderer sprite="Test/Props/bar"/></object></object></object>)");
    frames(1);
    EXPECT_EQ(renderer_->drawCalls(), 1) << "nested groups of one atlas";
}

}  // namespace zarn::test
