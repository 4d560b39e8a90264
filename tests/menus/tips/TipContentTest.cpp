// The game's own eighteen tips: each loads, says one or two lines in the sentences' font, and keeps its sentence
// inside its slab at every shape of screen.

#include <gtest/gtest.h>

#include <vector>

#include "TipsFixture.h"
#include "platform/render/Font.h"
#include "platform/render/SpriteRenderer.h"

namespace zarn::test {

namespace {

class TipContent : public TipsFixture {};

TEST_F(TipContent, EachTipSaysOneOrTwoReadableLinesInsideItsSlab) {
    open(true);
    measure();
    for (int n = 1; n <= TipGenerator::tipsCount; ++n) {
        const std::string path = std::string(TipGenerator::tipPath) + std::to_string(n);
        SCOPED_TRACE(path);
        Object& tip = instantiate(world().assets().requireTemplate(path));
        Object* text = tip.child("Text");
        ASSERT_NE(text, nullptr);
        std::vector<TextRenderer*> sentences;
        text->getAllInChildren(sentences, true);
        ASSERT_FALSE(sentences.empty());
        const TextRenderer& sentence = *sentences.front();
        EXPECT_GE(sentence.text.size(), 20u) << "a whole sentence";
        EXPECT_TRUE(sentence.font == nullptr || sentence.font == &Font::sentences()) << "in Dosis ExtraBold";
        EXPECT_GE(sentence.size, 0.55f) << "large enough to read at a glance";

        const glm::vec2 size = sentence.preferredSize();
        const float line = sentence.size * 1.6f;
        EXPECT_LE(size.y, 2 * line) << "one line or two: " << sentence.text;
        const Rect slab = tip.child("Panel")->get<SpriteRenderer>()->bounds();
        const Rect block = sentence.bounds();
        EXPECT_GE(block.min.x, slab.min.x + 0.3f) << sentence.text;
        EXPECT_LE(block.max.x, slab.max.x - 0.3f) << sentence.text;
        EXPECT_GE(block.min.y, slab.min.y + 0.2f) << sentence.text;
        // The slab, lowered over a chapter's ground, stays inside the 4:3 view (13.9 x 10.4 world units).
        EXPECT_LE(slab.size().x, 13.9f - 1.0f);
        EXPECT_GE(slab.min.y - 0.38f, -5.2f);
        EXPECT_LE(slab.max.y, 5.2f);

        TipGenerator::SetTextColor(*text, TipGenerator::textColor);
        for (const TextRenderer* t : sentences) EXPECT_EQ(t->color, Color(1, 1, 0, 1));
        destroy(tip);
        frames(1);
    }
}

}  // namespace
}  // namespace zarn::test
