/*
 * Reads sprites, text and particle systems from XML and checks what arrives: the values set, the
 * errors for bad content, and the state of an atlas's texture at its first use. Errors are held to
 * both a position in the file and a cause. The last test reopens the assets and the world over a
 * broken picture, then changes the texture quality between building an object and the first use of
 * its texture.
 */
#include "RenderFixture.h"
#include "platform/content/ContentError.h"
#include "platform/render/Atlas.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace zarn::test {

using RenderContent = RenderFixture;

TEST_F(RenderContent, BadPictureContentIsALocatedError) {
    struct Case {
        const char* element;
        const char* says;
    };
    const Case cases[] = {
        {R"(<SpriteRenderer sprite="Test/Props/nope"/>)", R"(the atlas "Test/Props" has no "nope")"},
        {R"(<SpriteRenderer sprite="Test/Nothing/red"/>)", R"(there is no atlas "Test/Nothing")"},
        {R"(<SpriteRenderer sprite="red"/>)", R"(a sprite is named "Sheet/id")"},
        {R"(<SpriteRenderer sprite="Test/Props/red" sortingLayer="Front"/>)", R"(no sorting layer "Front")"},
        {R"(<SpriteRenderer color="#ff00"/>)", R"("#ff00" is not a valid color)"},
        {R"(<SpriteRenderer color="1 0 red"/>)", R"("1 0 red" is not a valid color)"},
        {R"(<SpriteRenderer drawMode="Tiled"/>)", R"("Tiled" is not a valid drawMode)"},
        {R"(<TextRenderer font="Comic Serif"/>)", R"(the font "Comic Serif" is not installed)"},
        {R"(<ParticleSystem sprite="Test/Other/nope"/>)", R"(the atlas "Test/Other" has no "nope")"},
    };
    for (const Case& c : cases) {
        // The element stands on the second line of the document, so a correct error carries
        // test.xml:2 besides its cause.
        const std::string error = errorOf(fmt::format("<object name=\"A\">\n  {}\n</object>", c.element));
        EXPECT_NE(error.find("test.xml:2: "), std::string::npos) << c.element << " gave: " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.element << " gave: " << error;
    }
}

TEST_F(RenderContent, ColoursAreWrittenInHexOrAsChannels) {
    struct Case {
        const char* text;
        Color color;
    };
    // Six hex digits or three channels leave the alpha at 1; eight digits or four channels give
    // it. The 80 that ends the second text is 128 in decimal, an alpha of 128/255.
    const Case cases[] = {
        {"#ff8000", {1, 128 / 255.0f, 0, 1}},
        {"#2B141880", Color::bytes(0x2b, 0x14, 0x18, 0x80)},
        {"0.39 0.14 0.03", {0.39f, 0.14f, 0.03f, 1}},
        {" 1 1 0 0.4 ", {1, 1, 0, 0.4f}},
    };
    for (const Case& c : cases) {
        auto parsed = Color::parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_TRUE(near(*parsed, c.color, 1e-6f)) << c.text;
        // 0.39 is 99.45 of 255, so printing through whole bytes could not give back the same
        // colour; the comparison here is exact.
        EXPECT_EQ(Color::parse(Codec<Color>::print(*parsed)), parsed) << "printing loses nothing";
    }
    // Wrong lengths, digits that are not hex, and two or five channels yield no colour rather than
    // a partly read one.
    for (const char* bad : {"", "#12345", "#gg0000", "red", "1 2", "1 2 3 4 5", "#ff0000ff00"})
        EXPECT_FALSE(Color::parse(bad)) << bad;
}

TEST_F(RenderContent, AComponentsPicturesAndSettingsComeFromContent) {
    Object& o = build(R"(<object name="A">
        <SpriteRenderer sprite="Test/Props/frame" color="#ff000080" flipY="true" drawMode="Sliced" size="2 1"
                        sortingLayer="UI" order="7" fill="0.5 1" fillOrigin="TopRight" blend="Additive"/>
        <object name="B"><TextRenderer text="128" font="Reggae One" size="0.6" align="Left" verticalAlign="Top"
                                       outlineWidth="0.05" wrapWidth="4"/></object>
        <object name="C"><ParticleSystem sprite="Test/Props/red" space="World" startSize="0.1 0.3">
            <bursts><item time="0" count="12"/><item time="0.5" count="3"/></bursts></ParticleSystem></object>
        </object>)");
    auto& s = *o.get<SpriteRenderer>();
    EXPECT_EQ(s.sprite->name(), "Test/Props/frame");
    EXPECT_TRUE(s.sprite->slice().any());
    EXPECT_EQ(s.sortingLayer.name(), "UI");
    EXPECT_EQ(s.order, 7);
    EXPECT_EQ(s.drawMode, DrawMode::Sliced);
    EXPECT_EQ(s.fillOrigin, FillOrigin::TopRight);
    EXPECT_EQ(s.blend, Blend::Additive);
    EXPECT_TRUE(s.flipY);
    auto& t = *o.child("B")->get<TextRenderer>();
    // Compares addresses: the name in the content leads to the same shared font object as
    // Font::titles().
    EXPECT_EQ(t.font, &Font::titles());
    EXPECT_EQ(t.align, TextAlign::Left);
    auto& p = *o.child("C")->get<ParticleSystem>();
    ASSERT_EQ(p.bursts.size(), 2u);
    EXPECT_EQ(p.bursts[1].count, 3);
    EXPECT_EQ(p.startSize, glm::vec2(0.1f, 0.3f));

    Object& copy = instantiate(o);
    EXPECT_EQ(copy.get<SpriteRenderer>()->sprite, s.sprite) << "a copy shares the sprite";
    EXPECT_EQ(copy.get<SpriteRenderer>()->sortingLayer, s.sortingLayer);
}

TEST_F(RenderContent, PicturesReadWhileDrawingAreDecodedBesideTheBuildAndWholeAtTheirFirstUse) {
    // A sheet whose picture is no PNG: only its own sprites stay blank.
    write("atlases/Test/Broken.xml", R"(<atlas width="4" height="4" image="Broken.png">
  <sprite name="dot" x="0" y="0" w="4" h="4" ppu="4"/></atlas>)");
    write("atlases/Test/Broken.png", "not a picture");
    // The world was made from a reference to the assets, so it goes before they are replaced and
    // is made again after.
    world_.reset();  // the content is indexed as it opens
    assets_ = std::make_unique<Assets>(std::vector<std::filesystem::path>{root_, ZARN_RENDER_ART});
    world_ = std::make_unique<World>(*assets_);
    draw();
    camera();
    Object& o = build(R"(<object name="Pair"><SpriteRenderer sprite="Test/Props/red"/>
                           <object name="Broken" at="1 0"><SpriteRenderer sprite="Test/Broken/dot"/></object></object>)");
    const Atlas& props = o.get<SpriteRenderer>()->sprite->atlas();
    const Atlas& broken = o.child("Broken")->get<SpriteRenderer>()->sprite->atlas();
    EXPECT_TRUE(near(colorAt({0.25f, 0}), red));
    ASSERT_NE(props.texture(), nullptr);
    EXPECT_EQ(props.texture()->size(), props.size());
    // The failed picture leaves its atlas without a texture, and the red sprite from the other
    // atlas was drawn all the same.
    EXPECT_EQ(broken.texture(), nullptr);
    // From here on, props and broken must not be used: once the pair is gone, freeUnused may free
    // their atlases. The next object then starts with a texture that has not been used yet.
    destroy(o);
    frames(1);
    assets_->freeUnused();

    // A change of quality before the first use is not lost on a picture decoded at the old one.
    Object& again = build(R"(<object name="S"><SpriteRenderer sprite="Test/Props/red"/></object>)");
    Texture::setQuality(TextureQuality::Half);
    const Atlas& half = again.get<SpriteRenderer>()->sprite->atlas();
    ASSERT_NE(half.texture(), nullptr);
    // Half sizes round up: 5 pixels become 3.
    EXPECT_EQ(half.texture()->size(), (half.size() + 1) / 2);
    // The quality is a static setting, not part of this world, so it is put back for later loads.
    Texture::setQuality(TextureQuality::Full);
}

}  // namespace zarn::test
