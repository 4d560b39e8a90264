#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

struct GameLevels;

/// The level tiles of the main menu's play panel: the 63 tiles "Level_<stage>_<level>" (Level_2_14), made from
/// `level` in one 3 x 3 grid per stage, all in the same place under the child "LevelsLayout" and all hidden; the
/// menu controller shows one stage's nine. A tile shows its number, the canines of its best score and a padlock
/// when locked. Making them also opens the level after the last completed one when it is still locked.
///
/// The grid step `space` is a seventh of the view's width, enlarged by 1.11, so the grid fills the view's height
/// on any screen.
class LevelsWidgetScript final : public Component {
public:
    static void describe(Schema<LevelsWidgetScript>& s);

    /// Makes the level tiles, hidden; `WorldsWidgetScript::loadStage` calls it. Once per visit of the menu.
    void loadLevels();
    std::map<std::string, Ref<Object>>& getLevels() { return _levels; }

    int LevelsCount = 0;
    int levelsInStage = 9;
    int StagesCount = 0;
    /// The level tile: its own sprite renderer, then three canine renderers and the padlock's (in child order),
    /// and a text for the number.
    TemplateRef level;
    std::vector<SpriteRef> fangs;  ///< 0: an earned canine; k (1..7): the empty canine of stage k
    Ref<Object> LevelsLayout;
    float space = 0;                     ///< world units
    std::vector<SpriteRef> levelSprite;  ///< the tile picture of each stage's levels, index = stage - 1
    GameLevels* levels = nullptr;        ///< the game manager's level table
    SpriteRef padlock;
    std::map<std::string, Ref<Object>> _levels;
};

}  // namespace zarn
