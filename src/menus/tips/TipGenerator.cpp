#include "menus/tips/TipGenerator.h"

#include <spdlog/spdlog.h>

#include <vector>

#include "core/CoreServices.h"
#include "core/scenes/GUIController.h"
#include "core/state/Constants.h"
#include "core/state/LiveGame.h"
#include "platform/content/Assets.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/World.h"
#include "platform/system/SystemServices.h"

namespace zarn {

namespace {

/// The scenes whose ground is a chapter's: a change into or out of one of them shows the chapter.
bool isChapterScene(const std::string& scene) {
    return scene == Constants::GAME_SCENE_RUN || scene == Constants::GAME_SCENE_VS;
}

}  // namespace

void TipGenerator::describe(Schema<TipGenerator>& s) { s.field("tip", &TipGenerator::tip); }

const char* TipGenerator::chapterName(GameManagerScript::ChapterName chapter) {
    using C = GameManagerScript::ChapterName;
    switch (chapter) {
        case C::Maroko: return "Maroko";
        case C::Nigeria: return "Nigeria";
        case C::Sahara: return "Sahara";
        case C::Algieria: return "Algieria";
        case C::Chad: return "Chad";
        case C::Sudan: return "Sudan";
        case C::Sawanna: return "Sawanna";
    }
    return "Sawanna";
}

TipGenerator::Backdrop TipGenerator::backdropFor(const std::string& next, const std::string& previous,
                                                 GameManagerScript::ChapterName chapter) {
    if (isChapterScene(next) || isChapterScene(previous))
        return {std::string(chapterBackgroundPath) + chapterName(chapter), chapterPosition, true};
    return {savannaBackgroundPath, savannaPosition, false};
}

void TipGenerator::SetTextColor(Object& container, Color color) {
    // A text here has one colour for its whole quad, so setting it colours all four corners alike.
    std::vector<TextRenderer*> texts;
    container.getAllInChildren(texts, true);
    for (TextRenderer* text : texts) text->color = color;
}

void TipGenerator::onCreate() {
    // The loader may be the first scene of all (a start straight into a scene): the blackboard must exist.
    GUIController::ensureGameManager();
    GameManagerScript& game = liveManager();
    Assets& assets = World::current().assets();

    // Which tip shows is presentation, like a particle: drawn from the effects' stream, so that the game's own
    // draws (the levels' patterns, the bonuses, the fights) are the same however often the loader has run.
    const int n = CoreServices::current().system.particleRandom.range(1, tipsCount + 1);
    Object& shown = instantiate(assets.requireTemplate(tipPath + std::to_string(n)), &object());

    const Backdrop backdrop = backdropFor(game.nextLoadedScene(), game.previouslyLoadedScene, game.GetCurrentChapter());
    if (backdrop.chapter) spdlog::info("bgPath: {}", backdrop.path);
    if (const Object* background = assets.loadTemplate(backdrop.path))
        instantiate(*background);
    else
        // Missing art, not a broken game: the tip still shows on the loader's own dark screen.
        spdlog::warn("TipGenerator: no background \"{}\"", backdrop.path);
    transform().setPosition(backdrop.position);

    if (Object* text = shown.child("Text"))
        SetTextColor(*text, textColor);
    else
        spdlog::error("TipGenerator: the tip \"{}{}\" has no child \"Text\"", tipPath, n);
}

}  // namespace zarn
