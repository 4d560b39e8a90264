/*
 * Checks that the sorting components copy their layer and order onto renderers, and when they do
 * so. OrderInLayer is watched across frames, as it has to wait for its renderer and follow later
 * changes. The particle and text scripts are checked for reach: the whole tree when recursively is
 * set, otherwise their own object.
 */
#include "UiFixture.h"
#include "core/ui/BitmapTextSortingLayerScript.h"
#include "core/ui/OrderInLayer.h"
#include "core/ui/ParticleSystemSortingLayerScript.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextRenderer.h"

namespace zarn::test {
namespace {

using SortingTest = UiFixture;

TEST_F(SortingTest, OrderInLayerWaitsForItsRendererToBeOn) {
    // The two orders differ in each case, so an order that was never applied cannot pass by
    // chance.
    struct Case {
        int wanted;
        int contentOrder;
    };
    // The second case wants the order the component starts from: it must still be applied.
    for (Case c : {Case{7, 0}, Case{0, 5}}) {
        SCOPED_TRACE(c.wanted);
        Object& o = build(fmt::format(R"(<object name="Sign"><Card enabled="false" order="{}"/>
            <OrderInLayer orderInLayer="{}"/></object>)",
                                      c.contentOrder, c.wanted));
        auto& card = *o.get<Card>();
        // Two frames with the card off leave time for a premature write to show.
        frames(2);
        EXPECT_EQ(card.order, c.contentOrder) << "not while the renderer is off";
        card.setEnabled(true);
        frames(1);
        EXPECT_EQ(card.order, c.wanted);
        // The component keeps the order it last applied, which must match the card's once the wait
        // is over.
        EXPECT_EQ(o.get<OrderInLayer>()->oldOrderInLayer, c.wanted);

        // A plain field write, with no call to announce it; the component has to notice the change
        // by itself during the frame.
        o.get<OrderInLayer>()->orderInLayer = 3;
        frames(1);
        EXPECT_EQ(card.order, 3) << "a later change is applied in its frame";
        destroy(o);
    }
}

TEST_F(SortingTest, ParticleLayersAreSetOnTheWholeTreeOrOnTheObjectOnly) {
    // Embers is inactive and lies two levels down, so the walk must go deeper than direct children
    // and must not skip inactive objects. Plain has a renderer of another kind, which has to keep
    // its layer.
    Object& effect = build(R"(<object name="Burst">
        <object name="Sparks"><ParticleSystem playOnAwake="false"/>
            <object name="Embers" active="false"><ParticleSystem playOnAwake="false"/></object>
        </object>
        <object name="Plain"><Card/></object>
        <ParticleSystemSortingLayerScript LayerName="Foreground" SortingOrder="4" recursively="true"/>
    </object>)");
    frames(1);
    for (const char* path : {"Sparks", "Sparks/Embers"}) {
        SCOPED_TRACE(path);
        const auto* ps = effect.child(path)->get<ParticleSystem>();
        EXPECT_EQ(ps->sortingLayer.name(), "Foreground");
        EXPECT_EQ(ps->order, 4);
    }
    EXPECT_EQ(effect.child("Plain")->get<Card>()->sortingLayer.name(), "Default") << "only particle systems";

    // Added by code and applied again: the object's own system only.
    Object& own = build(R"(<object name="Dust"><ParticleSystem playOnAwake="false"/>
        <object name="Below"><ParticleSystem playOnAwake="false"/></object></object>)");
    // The script is already on the object when its fields are set, so UpdateSortingLayer is called
    // to apply them; no frame runs in between. Since recursively is left at its default, Below
    // keeps its layer.
    auto& script = own.add<ParticleSystemSortingLayerScript>();
    script.LayerName = "UI";
    script.SortingOrder = 2;
    script.UpdateSortingLayer();
    EXPECT_EQ(own.get<ParticleSystem>()->sortingLayer.name(), "UI");
    EXPECT_EQ(own.get<ParticleSystem>()->order, 2);
    EXPECT_EQ(own.child("Below")->get<ParticleSystem>()->sortingLayer.name(), "Default");
}

TEST_F(SortingTest, TextLayersAreSetEachTimeTheScriptIsEnabled) {
    Object& label = build(R"(<object name="Label"><TextRenderer text="12"/>
        <object name="Shadow" active="false"><TextRenderer text="12"/></object>
        <BitmapTextSortingLayerScript LayerName="UI" order="9" recursively="true"/></object>)");
    auto* own = label.get<TextRenderer>();
    auto* shadow = label.child("Shadow")->get<TextRenderer>();
    // No frame has run since build, so the layers must have been set while the object was being
    // created.
    EXPECT_EQ(own->sortingLayer.name(), "UI");
    EXPECT_EQ(shadow->order, 9);

    // Overwritten by hand so that the 9 expected below can only come from the script being enabled
    // again.
    own->order = 0;
    auto* script = label.get<BitmapTextSortingLayerScript>();
    script->setEnabled(false);
    script->setEnabled(true);
    EXPECT_EQ(own->order, 9);

    // Without recursively, the child's text must stay on the Default layer.
    Object& single = build(R"(<object name="Single"><TextRenderer text="a"/>
        <object name="Child"><TextRenderer text="b"/></object>
        <BitmapTextSortingLayerScript LayerName="Foreground" order="1"/></object>)");
    EXPECT_EQ(single.get<TextRenderer>()->sortingLayer.name(), "Foreground");
    EXPECT_EQ(single.child("Child")->get<TextRenderer>()->sortingLayer.name(), "Default");
}

}  // namespace
}  // namespace zarn::test
