/*
 * Builds the grid of level tiles from the game manager's level table. loadLevels sizes the grid
 * from the camera, then makes one copy of the tile template per level, dresses it by the level's
 * status and files it, inactive, in _levels under its name. It also writes to the table: the level
 * after the last completed one is unlocked on the way. The game manager must exist before the
 * call.
 */
#include "menus/main/LevelsWidgetScript.h"

#include <spdlog/spdlog.h>

#include "core/state/GameManagerScript.h"
#include "menus/main/WorldsWidgetScript.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace zarn {

void LevelsWidgetScript::describe(Schema<LevelsWidgetScript>& s) {
    s.field("levelsInStage", &LevelsWidgetScript::levelsInStage)
        .field("level", &LevelsWidgetScript::level)
        .field("fangs", &LevelsWidgetScript::fangs)
        .field("levelSprite", &LevelsWidgetScript::levelSprite)
        .field("padlock", &LevelsWidgetScript::padlock);
    s.method("loadLevels", &LevelsWidgetScript::loadLevels);
}

void LevelsWidgetScript::loadLevels() {
    Camera* camera = Camera::main();
    const float size = camera ? camera->size : 5.2f;
    const float aspect = camera ? camera->aspect() : 16.0f / 9.0f;
    // A seventh of the view's width, enlarged by 11%. With the fallback camera values: 5.2 * 16/9
    // * 2 / 7 * 1.11, about 2.93 units, which puts columns and rows 1.2 * 2.93, about 3.52, apart.
    space = size * aspect * 2.0f / 7.0f * 1.11f;
    levels = &GameManagerScript::Instance()->gameLevels;
    std::vector<GameLevel>& table = levels->gameLevelsArray;
    const int count = static_cast<int>(table.size());
    // Whole stages of nine: 27 levels give 3.
    StagesCount = count / 9;
    LevelsLayout = object().child("LevelsLayout");
    Object* parent = LevelsLayout.tryGet() ? LevelsLayout.tryGet() : &object();

    // The panel's scale of this moment enters the origin as plain numbers, as the grid has always been laid out.
    const glm::vec3 scale = transform().localScale();
    const float y0 = scale.y + 2.16f * space;
    const float x0 = scale.x - 1.52f * space;
    const WorldsWidgetScript* stagesWidget = object().get<WorldsWidgetScript>();
    const int C = stagesWidget ? stagesWidget->completedLevel() : 0;

    const Object* tile = level.get();
    if (!tile) {
        spdlog::error("LevelsWidgetScript on {}: no level tile template", object().path());
        return;
    }
    // n numbers the levels across all stages, while j restarts in each one. Every stage is
    // therefore laid out over the same places, three tiles to a row: j = 4 is column 1, row 1.
    int n = 1;
    for (int k = 1; k <= StagesCount; ++k) {
        for (int j = 0; j < levelsInStage && n <= count; ++j, ++n) {
            const int c = j % 3;
            const int r = j / 3;
            Object& copy = instantiate(*tile);
            copy.transform().setPosition(glm::vec3(x0 + 1.2f * space * static_cast<float>(c),
                                                   y0 - 1.2f * space * static_cast<float>(r + 1), 0.0f));
            copy.setName("Level_" + std::to_string(k) + "_" + std::to_string(n));
            // Half the view's width over 10.24, about 0.9 with the fallback values.
            copy.transform().setLocalScale(copy.transform().localScale() * (aspect * size / 10.24f));

            std::vector<SpriteRenderer*> renderers;
            copy.getAllInChildren(renderers, true);
            if (!renderers.empty() && k - 1 < static_cast<int>(levelSprite.size()) &&
                levelSprite[static_cast<size_t>(k - 1)])
                renderers[0]->sprite = levelSprite[static_cast<size_t>(k - 1)];

            // The level after the last completed one opens; a level already completed stays completed (C counts
            // completed levels anywhere in the table, so that one may lie ahead of a gap).
            if (n == C && C < count && table[static_cast<size_t>(C)].LevelStatus == GameLevel::LevelStatuses::Locked)
                table[static_cast<size_t>(C)].LevelStatus = GameLevel::LevelStatuses::Unlocked;

            // Read after the unlocking above. With C = 4, the pass for level 4 opens table[4], so
            // level 5 is already unlocked when its own tile is dressed.
            const GameLevel& entry = table[static_cast<size_t>(n - 1)];
            TextRenderer* text = copy.getInChildren<TextRenderer>(true);
            switch (entry.LevelStatus) {
                case GameLevel::LevelStatuses::Locked:
                    if (!renderers.empty()) renderers[0]->color = Color{0.1f, 0.1f, 0.1f, 1.0f};
                    // The template's renderer order matters: 0 is the tile's picture, 1 to 3 the
                    // fangs, and 4 takes the padlock.
                    if (renderers.size() > 4) {
                        renderers[4]->sprite = padlock;
                        renderers[4]->transform().setLocalScale(glm::vec3(0.7f, 0.7f, 0.0f));
                    }
                    break;
                case GameLevel::LevelStatuses::Unlocked:
                    if (text) text->text = std::to_string(n);
                    break;
                case GameLevel::LevelStatuses::Completed: {
                    if (text) text->text = std::to_string(n);
                    const int earned = static_cast<int>(entry.levelProgress);
                    // fangs[0] is the earned fang and the later entries are the empty ones, one
                    // per stage: levels 1 to 9 give 1, level 10 gives 2. With two earned on level
                    // 10, renderers 1 and 2 get fangs[0] and renderer 3 gets fangs[2].
                    const size_t empty = static_cast<size_t>((n + 8) / 9);
                    for (int f = 1; f <= 3 && f < static_cast<int>(renderers.size()); ++f) {
                        const size_t which = f <= earned ? 0 : empty;
                        if (which < fangs.size()) renderers[static_cast<size_t>(f)]->sprite = fangs[which];
                    }
                    break;
                }
            }
            copy.setParent(parent, true);
            copy.setActive(false);
            // Names hold n, so no two tiles of one pass share a key.
            _levels[copy.name()] = copy.self();
        }
    }
}

}  // namespace zarn
