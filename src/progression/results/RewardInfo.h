#pragma once

#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/Schema.h"
#include "progression/results/RewardNotice.h"

namespace zarn {

class SpriteRenderer;
class TextRenderer;

/// A notice of a reward with its icon and a count: the count in the text of the child "TitleText", the icon of its
/// kind (`Sprites`, in RewardType order) on the child "texture". It shows itself when it starts, fades like every
/// notice in one colour (its first text's) and then destroys its object.
class RewardInfo final : public RewardNotice {
public:
    enum class RewardType {
        MEAT = 0,
        DOUBLE_JUMP = 1,
        TOUGH_SKIN = 2,
        SLOW_MOTION = 3,
        INDESTRUCTIBILITY = 4,
        SUPER_POWER = 5,
        EXTRA_LIFE = 6,
        SUPRISEPACK = 7,
        ADDITIONAL_LIVES = 8,
        MEAT_MAGNET = 9,
        SCORE_BOOSTER = 10,
        EXTRA_POWER = 11,
        FEARLESS_KILLER = 12,
        UNBEATABLE_SPRINTER = 13,
        DISABLE_ADS = 14,
    };

    static void describe(Schema<RewardInfo>& s);

    int RewardCount() const { return rewardCount; }
    /// Stores the count and writes it into the count text.
    void setRewardCount(int count);
    RewardType TypeReward() const { return typeReward; }
    /// Stores the kind and shows its icon; a kind without an icon keeps the picture.
    void setTypeReward(RewardType type);

    Ref<TextRenderer> countText;
    Ref<SpriteRenderer> rewardSprite;
    std::vector<SpriteRef> Sprites;  ///< an icon per kind, in RewardType order
    RewardType typeReward = RewardType::MEAT;
    int rewardCount = 0;

private:
    void onCreate() override;
    void onStart() override;
    void finish() override;
    void showCount();
    void showKind();
};

template <>
inline const EnumNames<RewardInfo::RewardType> enumNames<RewardInfo::RewardType>{
    {"MEAT", RewardInfo::RewardType::MEAT},
    {"DOUBLE_JUMP", RewardInfo::RewardType::DOUBLE_JUMP},
    {"TOUGH_SKIN", RewardInfo::RewardType::TOUGH_SKIN},
    {"SLOW_MOTION", RewardInfo::RewardType::SLOW_MOTION},
    {"INDESTRUCTIBILITY", RewardInfo::RewardType::INDESTRUCTIBILITY},
    {"SUPER_POWER", RewardInfo::RewardType::SUPER_POWER},
    {"EXTRA_LIFE", RewardInfo::RewardType::EXTRA_LIFE},
    {"SUPRISEPACK", RewardInfo::RewardType::SUPRISEPACK},
    {"ADDITIONAL_LIVES", RewardInfo::RewardType::ADDITIONAL_LIVES},
    {"MEAT_MAGNET", RewardInfo::RewardType::MEAT_MAGNET},
    {"SCORE_BOOSTER", RewardInfo::RewardType::SCORE_BOOSTER},
    {"EXTRA_POWER", RewardInfo::RewardType::EXTRA_POWER},
    {"FEARLESS_KILLER", RewardInfo::RewardType::FEARLESS_KILLER},
    {"UNBEATABLE_SPRINTER", RewardInfo::RewardType::UNBEATABLE_SPRINTER},
    {"DISABLE_ADS", RewardInfo::RewardType::DISABLE_ADS}};

}  // namespace zarn
