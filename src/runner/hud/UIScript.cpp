/*
 * Keeps the run's display in step with the hero state. RestartUI finds the parts once, restarts a
 * routine that lays the display out for Model::GAME_STATE on the next frame, and sees that a timed
 * loop is calling RefreshView. RefreshView copies the bar value from the hero, and rewrites the
 * meat count and the hearts only when they differ from the last values shown. The parts are held
 * as references tested before use, so a display that lacks some of them still works for the rest.
 */
#include "runner/hud/UIScript.h"

#include <cmath>
#include <string>

#include "core/state/GameManagerScript.h"
#include "core/state/Model.h"
#include "core/ui/BarScript.h"
#include "core/ui/ScreenRelativePosition.h"
#include "core/ui/Slider.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"
#include "runner/hud/HeartLifePoint.h"

namespace zarn {

using GameStates = Model::GameStates;

void UIScript::describe(Schema<UIScript>& s) {
    s.method("RestartUI", &UIScript::RestartUI)
        .method("RefreshView", &UIScript::RefreshView)
        .method("ActiveUI", &UIScript::ActiveUI)
        .method("ResetLifePoint", &UIScript::ResetLifePoint);
}

void UIScript::onStart() { findParts(); }

void UIScript::findParts() {
    // The search runs once, from whichever caller comes first, so the parts must already be in the
    // hierarchy by then.
    if (found_) return;
    found_ = true;
    // hero points into the manager and does not own the state, so it is valid only while the
    // manager lives.
    if (GameManagerScript* manager = GameManagerScript::Instance()) hero = &manager->heroGameState;
    barScript = Ref<BarScript>(object().getInChildren<BarScript>(true));
    sliderScript = Ref<Slider>(object().getInChildren<Slider>(true));
    // Found at any depth: a bar that trembles sits under the object that keeps it at its edge of the view.
    barShake = Ref<Object>(object().descendant("RageBar"));
    sliderShake = Ref<Object>(object().descendant("SliderRunner"));
    scoreText = Ref<TextRenderer>(object().getInChildren<TextRenderer>(true));
    distanceObject = Ref<Object>(object().child("Canvas/DistanceObject"));
    if (Object* distance = distanceObject.tryGet())
        if (Object* value = distance->child("DistanceValue"))
            distanceValue = Ref<TextRenderer>(value->get<TextRenderer>());
    LifePoints = Ref<Object>(object().descendant("LifePoints"));
}

void UIScript::shake(const Ref<Object>& bar, bool on) {
    if (Object* o = bar.tryGet()) o->send("ShakeActive", on);
}

bool UIScript::dayLevel() {
    // The level spawner belongs to the level; read its flag by name so the display stands without it.
    const ComponentType* spawner = ComponentType::find("SpawnerManager");
    // A missing type, schema, field or printer counts as night.
    if (!spawner || !spawner->schema) return false;
    const FieldInfo* day = spawner->schema->field("day");
    if (!day || !day->print) return false;
    // The first live spawner decides; its flag is compared as printed text, which spares the
    // display the spawner's header.
    for (Component* c : world().liveComponents())
        if (c && c->type() == spawner) return day->print(c) == "true";
    return false;
}

void UIScript::RestartUI() {
    findParts();
    // A restart still waiting for its frame is dropped, so only the newest one lays out the
    // display. The refresh loop is left running if there is one, since a second would only repeat
    // its work.
    stop("RestartUI");
    start("RestartUI", restartRoutine());
    if (!isRunning("RefreshView")) start("RefreshView", refreshLoop());
}

Routine UIScript::restartRoutine() {
    lastMeatValue = -1;
    lastPointsValue = -1;
    co_await nextFrame();
    // Hidden here whatever the mode, and shown again in the endless case.
    if (Object* distance = distanceObject.tryGet()) distance->setActive(false);
    BarScript* rage = barScript.tryGet();
    Slider* run = sliderScript.tryGet();
    switch (Model::GAME_STATE) {
        case GameStates::State_Standard:
            if (rage) {
                rage->object().setActive(true);
                if (hero) rage->setCurrentValue(hero->rageBarValue);
            }
            if (run) run->object().setActive(false);
            shake(barShake, true);
            shake(sliderShake, false);
            break;
        case GameStates::State_VS:
        case GameStates::State_Chase:
        case GameStates::State_Escape:
        case GameStates::State_Inactive:
            if (rage) rage->object().setActive(false);
            if (run) {
                run->object().setActive(true);
                if (hero) run->SetCurrentValue(hero->runBarValue);
                // The start marker goes to x 4.77 for a chase and -4.77 for an escape; the other
                // two modes leave it where it is.
                if (Object* marker = run->object().child("SliderStart")) {
                    if (Model::GAME_STATE == GameStates::State_Chase)
                        marker->transform().setLocalPosition(glm::vec3(4.77f, 0.0f, 0.0f));
                    else if (Model::GAME_STATE == GameStates::State_Escape)
                        marker->transform().setLocalPosition(glm::vec3(-4.77f, 0.0f, 0.0f));
                }
            }
            shake(barShake, false);
            shake(sliderShake, true);
            break;
        // Endless play shows neither bar and leaves both shakers as they were.
        case GameStates::State_Endless:
            if (Object* distance = distanceObject.tryGet()) distance->setActive(true);
            if (rage) rage->object().setActive(false);
            if (run) run->object().setActive(false);
            break;
    }
    // Switches the hearts' objects off; ShowLifePoints switches on only as many as the hero has
    // points.
    ResetLifePoint();
    if (TextRenderer* meat = scoreText.tryGet()) {
        // Brown on a cream rim under a day sky, white on a dark rim under a night one: the rim always stands
        // against the fill, so the count reads over either sky.
        const bool day = dayLevel();
        meat->color = day ? Color{0.39f, 0.14f, 0.03f, 1.0f} : Color::white();
        meat->outlineColor = day ? Color::bytes(0xff, 0xf6, 0xe0) : Color::bytes(0x2b, 0x14, 0x18);
    }
    // Laid out once: the display need not follow the camera every frame.
    if (auto* placement = object().get<ScreenRelativePosition>()) placement->enabledWhilePlaying = false;
}

Routine UIScript::refreshLoop() {
    for (;;) {
        co_await seconds(refreshInterval);
        RefreshView();
    }
}

void UIScript::ActiveUI(bool value) {
    findParts();
    if (Model::GAME_STATE == GameStates::State_Standard)
        shake(barShake, value);
    else
        shake(sliderShake, value);
}

// Halving, rounding and doubling gives even numbers: under the default rounding mode 7 becomes
// 3.5, then 4, then 8, while 5 becomes 2.5, then 2, then 4.
int UIScript::shownDistance(float distance) { return static_cast<int>(std::nearbyint(distance * 0.5f)) * 2; }

void UIScript::RefreshView() {
    findParts();
    if (!hero) return;
    const GameStates mode = Model::GAME_STATE;
    if (mode != GameStates::State_Standard && mode != GameStates::State_Endless) {
        if (Slider* run = sliderScript.tryGet()) run->SetCurrentValue(hero->runBarValue);
    } else if (BarScript* rage = barScript.tryGet()) {
        // The rage bar is kept current in endless mode too, although restartRoutine hides it
        // there.
        rage->setCurrentValue(hero->rageBarValue);
    }
    ShowMeatsValue();
    // Only a change reaches the hearts, since Show plays the idle clip on every call.
    if (hero->currentLifePoints != lastPointsValue) ShowLifePoints();
    if (mode == GameStates::State_Endless)
        if (TextRenderer* text = distanceValue.tryGet())
            text->text = std::to_string(shownDistance(hero->currentDistance));
}

void UIScript::ShowMeatsValue() {
    if (!hero || hero->levelMeatsCollected == lastMeatValue) return;
    lastMeatValue = hero->levelMeatsCollected;
    if (TextRenderer* text = scoreText.tryGet()) text->text = std::to_string(lastMeatValue);
}

void UIScript::ShowLifePoints() {
    if (!hero) return;
    lastPointsValue = hero->currentLifePoints;
    Object* hearts = LifePoints.tryGet();
    if (!hearts) return;
    int counter = hero->currentLifePoints;
    // The counter runs down over the hearts in child order: with 2 points and 4 hearts it is 2, 1,
    // 0, -1, so the first two show and the others break. Children without a HeartLifePoint use up
    // no point.
    for (const auto& child : hearts->children()) {
        HeartLifePoint* heart = child->get<HeartLifePoint>();
        if (!heart) continue;
        if (counter > 0) {
            child->setActive(true);
            heart->Show();
        } else {
            heart->Hide(true);
        }
        --counter;
    }
}

void UIScript::ResetLifePoint() {
    findParts();
    if (Object* hearts = LifePoints.tryGet())
        for (const auto& child : hearts->children())
            if (HeartLifePoint* heart = child->get<HeartLifePoint>()) heart->Hide(false);
}

}  // namespace zarn
