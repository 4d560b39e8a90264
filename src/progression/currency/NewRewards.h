#pragma once

#include <string>

#include "core/scenes/GUIController.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The daily reward of the main menu: a diamond a day. Its claim button, the child "DailyReward", shows while
/// today (by the day of the year) has not been rewarded; a press pays, hides the button and shows the pooled
/// diamond notice "RewardCrystalInfo" with 1. The button reports to this panel, not to the menu.
class NewRewards final : public GUIController {
public:
    static void describe(Schema<NewRewards>& s);

    /// "DailyReward" claims the day's reward; other names do nothing.
    void ButtonClick(std::string name) override;

    Ref<Object> DailyReward;

private:
    void onCreate() override;
    void onEnable() override;
    /// Not the base's: the panel never takes the scene's receiver, so hiding it (with the start panel) leaves the
    /// receiver alone.
    void onDisable() override;
    void claim();
};

}  // namespace zarn
