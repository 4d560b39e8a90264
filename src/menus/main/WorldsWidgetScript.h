#pragma once

#include <vector>

#include "menus/main/GameStage.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

/// The stage tiles of the main menu's play panel ("MenuPlay"): once each time the menu opens it makes the tiles
/// "Stage_1" .. "Stage_7" from `world`, each with its land's picture, a counter of completed levels ("4/9") and a
/// padlock on the stages not reached yet, under the child "StagesLayout", and then has the level tiles made
/// (LevelsWidgetScript on the same object). A stage is Completed once a level past it is, Unlocked once the levels
/// before it are, Locked otherwise. On a screen wider than 1.8:1 the whole panel is drawn at 0.8.
class WorldsWidgetScript final : public Component {
public:
    static void describe(Schema<WorldsWidgetScript>& s);

    /// Makes the stage tiles, then the level tiles. Once per visit of the menu.
    void loadStage();
    const std::vector<GameStage>& getStages() const { return stages; }
    int completedLevel() const { return _completedLvl; }
    bool isCompleted() const { return _isCompleted; }

    int StagesCount = 0;
    std::vector<SpriteRef> stages_sprite;  ///< the tile picture of each stage, index = stage - 1
    /// The stage tile: a sprite renderer of its own, a padlock renderer (its second, in child order) and a text.
    TemplateRef world;
    float screenWidth = 0;
    float screenHeight = 0;
    Ref<Object> StageLayout;
    std::vector<GameStage> stages;
    SpriteRef padlock;
    int _completedLvl = 0;  ///< levels whose status is Completed, anywhere in the table
    bool _isCompleted = false;

private:
    void onStart() override;
};

}  // namespace zarn
