/*
 * Builds the stage tiles from the table of game levels. The total of completed levels alone
 * decides the status and the counter of each stage, which relies on levels being completed in
 * order. loadStage fills `stages`, copies the tile template once per stage and then has the
 * LevelsWidgetScript on the same object make its tiles, even when the stage template is missing.
 */
#include "menus/main/WorldsWidgetScript.h"

#include <spdlog/spdlog.h>

#include <string>

#include "core/state/GameManagerScript.h"
#include "menus/main/LevelsWidgetScript.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace zarn {

void WorldsWidgetScript::describe(Schema<WorldsWidgetScript>& s) {
    s.field("stages_sprite", &WorldsWidgetScript::stages_sprite)
        .field("world", &WorldsWidgetScript::world)
        .field("padlock", &WorldsWidgetScript::padlock);
    s.method("loadStage", &WorldsWidgetScript::loadStage);
}

void WorldsWidgetScript::onStart() {
    if (Camera* camera = Camera::main(); camera && camera->aspect() > 1.8f) transform().setLocalScale(glm::vec3(0.8f));
}

// Needs a game manager. Tiles from an earlier call are not removed, so a second call would add
// another set.
void WorldsWidgetScript::loadStage() {
    const std::vector<GameLevel>& table = GameManagerScript::Instance()->gameLevels.gameLevelsArray;
    const int L = static_cast<int>(table.size());
    // Whole stages only: 63 levels give 7, and a rest of fewer than nine gets no tile.
    StagesCount = L / 9;
    stages.assign(static_cast<size_t>(StagesCount), GameStage{});
    StageLayout = object().child("StagesLayout");

    int C = 0;
    for (const GameLevel& entry : table) C += entry.LevelStatus == GameLevel::LevelStatuses::Completed;
    _completedLvl = C;
    // An empty table counts as completed too, since 0 equals 0.
    _isCompleted = C == L;

    const Object* tile = world.get();
    if (!tile) {
        spdlog::error("WorldsWidgetScript on {}: no stage tile template", object().path());
        if (auto* levelTiles = object().get<LevelsWidgetScript>()) levelTiles->loadLevels();
        return;
    }
    const int h = StagesCount > 0 ? L / StagesCount : 9;
    for (int i = 0; i < StagesCount; ++i) {
        const int k = i + 1;
        // Three tiles stand in the upper row at x = -3, 0 and 3. The rest form the lower row,
        // shifted by 1.3 to the left: -4.3, -1.3, 1.7 and 4.7 for the fourth to the seventh.
        const glm::vec3 at = i < 3 ? glm::vec3(3.0f * static_cast<float>(i - 1), 2.6f, 0.0f)
                                   : glm::vec3(3.0f * static_cast<float>(i - 4) - 1.3f, -0.2f, 0.0f);
        GameStage& stage = stages[static_cast<size_t>(i)];
        Object& copy = instantiate(*tile);
        copy.transform().setPosition(at);
        copy.setName("Stage_" + std::to_string(k));

        int counter = 0;
        // Example with 63 levels, so h = 9, and C = 10: stage 1 is Completed as 9 < 10, stage 2 is
        // Unlocked with 1/9, and stage 3 is Locked as 10 < 18. The comparison is strict: at C = 9
        // the first stage is still Unlocked, showing 9/9.
        if (k * h < C) {
            stage.StageStatus = StageStatuses::Completed;
            counter = 9;
        } else if (C < k * h - 9) {
            stage.StageStatus = StageStatuses::Locked;
        } else {
            stage.StageStatus = StageStatuses::Unlocked;
            counter = C - 9 * i;
        }
        TextRenderer* text = copy.getInChildren<TextRenderer>(true);
        if (text) text->text = std::to_string(counter) + "/9";
        std::vector<SpriteRenderer*> renderers;
        copy.getAllInChildren(renderers, true);
        if (!renderers.empty() && i < static_cast<int>(stages_sprite.size()) && stages_sprite[static_cast<size_t>(i)])
            renderers[0]->sprite = stages_sprite[static_cast<size_t>(i)];
        if (stage.StageStatus == StageStatuses::Locked) {
            if (!renderers.empty()) renderers[0]->color = Color{0.1f, 0.1f, 0.1f, 1.0f};
            if (text) text->text.clear();
            if (renderers.size() > 1) {
                renderers[1]->sprite = padlock;
                renderers[1]->transform().setLocalScale(glm::vec3(0.7f, 0.7f, 0.0f));
            }
        }
        // Without a "StagesLayout" child the tiles hang directly on this object.
        copy.setParent(StageLayout.tryGet() ? StageLayout.tryGet() : &object(), true);
    }
    if (auto* levelTiles = object().get<LevelsWidgetScript>()) levelTiles->loadLevels();
}

}  // namespace zarn
