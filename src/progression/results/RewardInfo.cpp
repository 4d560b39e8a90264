/*
 * Shows a reward's count and picture, plays the notice and destroys the object afterwards.
 * onCreate finds the two renderers, the setters store a value and redraw it, and onStart begins
 * the notice with one colour for all texts.
 */
#include "progression/results/RewardInfo.h"

#include <spdlog/spdlog.h>

#include <string>

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace zarn {

void RewardInfo::describe(Schema<RewardInfo>& s) {
    s.field("Sprites", &RewardInfo::Sprites)
        .field("typeReward", &RewardInfo::typeReward)
        .field("rewardCount", &RewardInfo::rewardCount);
}

void RewardInfo::onCreate() {
    if (Object* title = object().child("TitleText")) countText = Ref<TextRenderer>(title->get<TextRenderer>());
    if (Object* texture = object().child("texture")) rewardSprite = Ref<SpriteRenderer>(texture->get<SpriteRenderer>());
    spdlog::debug("Tworze sie");
    // A kind and a count given as content show from the start, as those set later do.
    showCount();
    showKind();
}

// Before onCreate has found the text nothing is drawn, but the stored count is shown once it has.
void RewardInfo::setRewardCount(int count) {
    rewardCount = count;
    showCount();
}

void RewardInfo::setTypeReward(RewardType type) {
    typeReward = type;
    spdlog::debug("setter");
    showKind();
}

void RewardInfo::showCount() {
    if (TextRenderer* text = countText.tryGet()) text->text = std::to_string(rewardCount);
}

void RewardInfo::showKind() {
    // An index past the list keeps the picture as it was: with 3 sprites, 0 to 2 are drawn and 3
    // changes nothing.
    const auto index = static_cast<std::size_t>(typeReward);
    if (SpriteRenderer* sprite = rewardSprite.tryGet(); sprite && index < Sprites.size())
        sprite->sprite = Sprites[index];
}

void RewardInfo::onStart() {
    // One colour for every text: the first text's.
    std::vector<TextRenderer*> texts;
    object().getAllInChildren(texts, true);
    // Without a text there is no colour to take, and front() on an empty vector is undefined.
    if (texts.empty()) {
        start("notice", play(object()));
        return;
    }
    const Color colour = texts.front()->color;
    start("notice", play(object(), colour));
}

void RewardInfo::finish() { destroy(object()); }

}  // namespace zarn
